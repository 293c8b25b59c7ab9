#ifndef HEXWEND_DRAW_MAP_ANALYSIS_H_
#define HEXWEND_DRAW_MAP_ANALYSIS_H_

#include <string>
#include <vector>

#include "world/hex_map.h"
#include "world/terrain_record.h"
#include "run/route.h"

namespace hexwend {

// What a drawing needs to know of a world, worked out once: the kind of
// terrain of every hex, how far each sea hex lies from land, where rivers
// run, and the landings and marked places. Knows nothing of pictures.
class MapAnalysis {
 public:
  MapAnalysis(const HexMap& map, const std::vector<TerrainRecord>& records);

  // Every hex on the map, from the west edge to the east, north to south.
  const std::vector<HexPosition>& hexes() const { return hexes_; }

  int code_of(HexPosition hex) const { return map_.cell(hex.column, hex.diagonal); }
  // The hex's record, or null for a code the terrain file lacks.
  const TerrainRecord* record_of(HexPosition hex) const;
  // The index of the hex's kind in terrain_classes(); one past the last kind
  // for a code without a record.
  size_t class_of(HexPosition hex) const { return class_of_[cell_index(hex)]; }
  bool is_sea(HexPosition hex) const;
  bool is_water(HexPosition hex) const;  // sea or lake
  bool is_river(HexPosition hex) const;
  bool is_landing(HexPosition hex) const;
  // 0 beside the coast, 1 two or three hexes out, 2 in open water.
  size_t sea_shade(HexPosition hex) const;

  // A stretch of river from the centre of one hex the share of the way to
  // the next; a lone river hex with no water beside it has a stretch to itself.
  struct RiverReach {
    HexPosition from;
    HexPosition to;
    double share;
  };
  const std::vector<RiverReach>& river_reaches() const { return river_reaches_; }

  // A hex whose record links on: marked, and special when the record the
  // special-hex rule reads links on again (a job offer waits there).
  struct Place {
    HexPosition hex;
    bool special;
    bool marked;  // the hex's own record links on (not only its continuation)
    std::string description;
    std::string name;  // the label beside it; empty when the description has none short enough
  };
  const std::vector<Place>& places() const { return places_; }

 private:
  static size_t cell_index(HexPosition hex);
  void classify(const std::vector<TerrainRecord>& records);
  void measure_sea();
  void find_rivers();
  void find_places();

  const HexMap& map_;
  const std::vector<TerrainRecord>& records_;
  std::vector<HexPosition> hexes_;
  std::vector<bool> code_river_;   // by code - 1
  std::vector<size_t> class_of_;   // by cell_index
  std::vector<int> sea_distance_;  // by cell_index; steps from the nearest hex not sea
  std::vector<RiverReach> river_reaches_;
  std::vector<Place> places_;
};

// The name of a place for its label: the description up to its first comma
// or colon, when that is short enough to stand beside a hex.
std::string place_name(const std::string& description);

}  // namespace hexwend

#endif  // HEXWEND_DRAW_MAP_ANALYSIS_H_
