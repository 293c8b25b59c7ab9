/*
 * Works out from the hex map and its terrain records what a drawing of the map needs: the terrain
 * class of each hex, how far each sea hex lies from land, the river courses and the places. The
 * constructor does all of it once, in a fixed order: the sea and river steps read the classes and
 * river flags that the first step fills in. The queries afterwards only look up those results.
 * Hexes are visited in one common order, which is also the order of the rivers and places found.
 */
#include "draw/map_analysis.h"

#include <deque>
#include <string_view>

#include "rules/movement/hex_lookup.h"
#include "draw/svg_layout.h"
#include "draw/terrain_classes.h"
#include "draw/terrain_keywords.h"

namespace hexwend {

namespace {

// The highest column comes first, and within a column the diagonals go upwards. Positions that
// fall off the map are left out, so loops over this list need no check of their own.
std::vector<HexPosition> map_hexes() {
  std::vector<HexPosition> hexes;
  for (int column = kMapColumns; column >= 1; --column) {
    for (int diagonal = 1; diagonal <= kMapDiagonals; ++diagonal) {
      if (!is_off_map(column, diagonal)) hexes.push_back({column, diagonal});
    }
  }
  return hexes;
}

bool on_map(HexPosition hex) { return !is_off_map(hex); }

}  // namespace

// Takes the text before the first comma or colon: "Ashford, a mill town" gives "Ashford". Without
// such a mark, with one at the very start, or with more than 24 characters before it, there is no
// name and the result is empty.
std::string place_name(const std::string& description) {
  size_t end = description.find_first_of(",:");
  if (end == std::string::npos || end == 0 || end > 24) return "";
  return description.substr(0, end);
}

MapAnalysis::MapAnalysis(const HexMap& map, const std::vector<TerrainRecord>& records)
    : map_(map), records_(records), hexes_(map_hexes()) {
  classify(records);
  measure_sea();
  find_rivers();
  find_places();
}

// Each column takes one more cell than it has diagonals, because diagonals count from 1; cell 0 of
// each column and the whole of column 0 stay unused. The position must be on the map, as nothing
// here checks it.
size_t MapAnalysis::cell_index(HexPosition hex) {
  return static_cast<size_t>(hex.column) * (kMapDiagonals + 1) + static_cast<size_t>(hex.diagonal);
}

// Codes count from 1, so code 1 is the first record. A code outside the records gives null, which
// callers have to check.
const TerrainRecord* MapAnalysis::record_of(HexPosition hex) const {
  int code = code_of(hex);
  if (code < 1 || code > static_cast<int>(records_.size())) return nullptr;
  return &records_[code - 1];
}

void MapAnalysis::classify(const std::vector<TerrainRecord>& records) {
  // Each record is classified once and its result shared by all hexes with that code, so the text
  // is not searched again for every hex.
  std::vector<size_t> code_class;
  for (const TerrainRecord& record : records) {
    code_class.push_back(classify_terrain(record.description));
    code_river_.push_back(has_keyword(record.description, "RIVE"));
  }
  // The index of the first cell of the column after the last is the number of cells needed. Each
  // cell starts with a value one past the last class, meaning no class, and keeps it when the
  // hex's code has no record.
  class_of_.assign(cell_index({kMapColumns + 1, 0}), terrain_classes().size());
  for (HexPosition hex : hexes_) {
    int code = code_of(hex);
    if (code >= 1 && code <= static_cast<int>(records.size())) {
      class_of_[cell_index(hex)] = code_class[code - 1];
    }
  }
}

bool MapAnalysis::is_sea(HexPosition hex) const { return is_sea_class(class_of(hex)); }

bool MapAnalysis::is_water(HexPosition hex) const {
  size_t kind = class_of(hex);
  // The bound is tested before the name is read, because a hex without a class holds a value that
  // is no valid index.
  return is_sea_class(kind) || (kind < terrain_classes().size() &&
                                std::string_view(terrain_classes()[kind].name) == "Lake");
}

bool MapAnalysis::is_river(HexPosition hex) const {
  int code = code_of(hex);
  return code >= 1 && code <= static_cast<int>(records_.size()) && code_river_[code - 1];
}

bool MapAnalysis::is_landing(HexPosition hex) const { return is_landing_code(code_of(hex)); }

// A search outwards from every hex that is not sea gives each sea hex its
// steps from land.
void MapAnalysis::measure_sea() {
  // -1 means not reached yet; it also serves as the mark that keeps a hex from being queued twice.
  sea_distance_.assign(class_of_.size(), -1);
  std::deque<HexPosition> queue;
  for (HexPosition hex : hexes_) {
    if (!is_sea(hex)) {
      sea_distance_[cell_index(hex)] = 0;
      queue.push_back(hex);
    }
  }
  while (!queue.empty()) {
    HexPosition hex = queue.front();
    queue.pop_front();
    int distance = sea_distance_[cell_index(hex)];
    for (HexPosition next : neighbours_of(hex)) {
      // The map check must come first, since an off-map neighbour has no cell. Hexes are taken in
      // the order they were queued, so the first distance a sea hex gets is its shortest: 1 beside
      // land, 2 behind that.
      if (!on_map(next) || sea_distance_[cell_index(next)] >= 0) continue;
      sea_distance_[cell_index(next)] = distance + 1;
      queue.push_back(next);
    }
  }
}

// Distances 0 and 1 give shade 0, 2 and 3 give shade 1, and 4 or more give shade 2. The distance
// is still -1 only if no land hex started the search.
size_t MapAnalysis::sea_shade(HexPosition hex) const {
  int distance = sea_distance_[cell_index(hex)];
  if (distance < 0) distance = 99;  // a map that is all sea
  return distance <= 1 ? 0 : distance <= 3 ? 1 : 2;
}

// A river runs through the centres of neighbouring river hexes; where it
// ends beside a sea or lake it runs on into the water.
void MapAnalysis::find_rivers() {
  for (HexPosition hex : hexes_) {
    if (!is_river(hex)) continue;
    int joined = 0;
    for (HexPosition next : neighbours_of(hex)) {
      if (!on_map(next) || !is_river(next)) continue;
      ++joined;
      // Both hexes of a pair meet each other in this loop; storing the reach only from the lower
      // one keeps it from being listed twice.
      if (next > hex) {
        river_reaches_.push_back({hex, next, 1.0});
      }
    }
    // With two or more river neighbours the hex is not an end, so it gets no reach into water even
    // when it lies on a shore.
    if (joined > 1) continue;
    bool reached_water = false;
    for (HexPosition next : neighbours_of(hex)) {
      if (!on_map(next) || !is_water(next)) continue;
      river_reaches_.push_back({hex, next, 0.6});
      reached_water = true;
      // One outlet is enough: the first water hex in neighbour order is taken and the others are
      // ignored.
      break;
    }
    // A river hex with no river or water beside it would otherwise be missing from the list, so it
    // gets a reach from itself to itself. An end with one river neighbour is already part of that
    // pair's reach.
    if (!reached_water && joined == 0) river_reaches_.push_back({hex, hex, 0.0});
  }
}

void MapAnalysis::find_places() {
  for (HexPosition hex : hexes_) {
    const TerrainRecord* record = record_of(hex);
    // A record counts as a place when its next record is not 0. A negative value passes too, but
    // has no continuation to look up.
    if (record == nullptr || record->next_record == 0) continue;
    const TerrainRecord* continuation = nullptr;
    if (record->next_record > 0 && record->next_record <= static_cast<int>(records_.size())) {
      continuation = &records_[record->next_record - 1];
    }
    bool special = is_special_place(*record, continuation);
    std::string description = trim_right(record->description);
    places_.push_back({hex, special, record->next_record > 0, description, place_name(description)});
  }
}

}  // namespace hexwend
