#include "draw/svg_base_map.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <string>

#include "world/coordinates.h"
#include "world/terrain_record.h"
#include "draw/players_text.h"
#include "draw/svg_layout.h"
#include "draw/svg_shapes.h"
#include "draw/terrain_classes.h"

namespace hexwend {


namespace {

std::string fill_of(const MapCanvas& canvas, HexPosition hex) {
  size_t kind = canvas.analysis.class_of(hex);
  if (kind >= terrain_classes().size()) return kNoRecordColour;
  // The players' map does not shade the sea by land they have not seen.
  if (is_sea_class(kind)) return kSeaShades[canvas.players() ? 1 : canvas.analysis.sea_shade(hex)];
  return terrain_classes()[kind].colour;
}

std::string hex_title(const MapCanvas& canvas, HexPosition hex) {
  const TerrainRecord* record = canvas.analysis.record_of(hex);
  std::string description = record ? trim_right(record->description) : "no record";
  std::string name = typed_coordinates(hex);
  if (canvas.players()) return name + ": " + sentence_case(description);
  return name + " (column " + std::to_string(hex.column) + ", diagonal " +
         std::to_string(hex.diagonal) + "), code " + std::to_string(canvas.analysis.code_of(hex)) +
         ": " + description;
}

// The latitude zones change between diagonals 23 and 24 and between 74
// and 75; the line follows the hex edges. On the players' map it runs only
// where a hex beside it is drawn, so it never leaves the hexes they saw.
void draw_zone_lines(MapCanvas& canvas) {
  canvas.out.open("g", {{"stroke", "#222"},
                        {"stroke-opacity", "0.7"},
                        {"stroke-width", "1.3"},
                        {"stroke-dasharray", "6 4"},
                        {"fill", "none"}});
  for (int last_of_zone : {23, 74}) {
    std::string points;
    auto end_line = [&] {
      if (!points.empty()) {
        canvas.out.element("polyline", {{"points", points}});
        canvas.zone_lines = true;
      }
      points.clear();
    };
    for (int column = kMapColumns; column >= 1; --column) {
      if (!canvas.shown({column, last_of_zone}) && !canvas.shown({column, last_of_zone + 1})) {
        end_line();
        continue;
      }
      double x = centre_x(column);
      double y = centre_y(column, last_of_zone) + kHexHeight / 2;
      points += n(x - kHexRadius / 2) + "," + n(y) + " " + n(x + kHexRadius / 2) + "," + n(y) + " ";
    }
    end_line();
  }
  canvas.out.close();
}

// One group of bare hexes at the positions given, each with its title.
template <typename Title>
void hex_group(MapCanvas& canvas, SvgWriter::Attributes look, const std::set<HexPosition>& hexes,
               Title title) {
  canvas.out.open("g", look);
  for (HexPosition hex : hexes) {
    canvas.out.titled("use", {{"xlink:href", "#hex"}, {"x", n(x_of(hex))}, {"y", n(y_of(hex))}},
                      title(hex));
  }
  canvas.out.close();
}

// The players' three states over the terrain: a veil on the hexes only
// seen, a rim on those stood in, and a fog over the ring of unknown hexes
// around them, which tells where knowledge ends rather than leaving it to
// the page colour. The unknown hexes say nothing of their terrain.
void draw_players_states(MapCanvas& canvas) {
  std::set<HexPosition> seen_only;
  for (const auto& hex : canvas.explored) {
    if (canvas.stood.count(hex) == 0) seen_only.insert(hex);
  }
  auto seen_title = [&](HexPosition hex) { return hex_title(canvas, hex) + " (seen)"; };
  hex_group(canvas,
            {{"id", "seen"}, {"fill", kSeenVeilColour}, {"fill-opacity", kSeenVeilOpacity}, {"stroke", "none"}},
            seen_only, seen_title);
  auto stood_title = [&](HexPosition hex) { return hex_title(canvas, hex) + " (stood in)"; };
  hex_group(canvas,
            {{"id", "stood"}, {"fill", "none"}, {"stroke", kStoodRimColour}, {"stroke-width", kStoodRimWidth}},
            canvas.stood, stood_title);
  auto unknown_title = [](HexPosition hex) { return typed_coordinates(hex) + ": unknown"; };
  hex_group(canvas,
            {{"id", "unknown"}, {"fill", kUnknownColour}, {"stroke", "#000"}, {"stroke-opacity", "0.2"},
             {"stroke-width", "0.5"}},
            canvas.unknown, unknown_title);
  for (const auto& [column, diagonal] : canvas.unknown) {
    HexPosition hex{column, diagonal};
    canvas.drawn.take(x_of(hex) - kHexRadius, y_of(hex) - kHexHeight / 2, x_of(hex) + kHexRadius,
                      y_of(hex) + kHexHeight / 2);
  }
}

}  // namespace

void draw_hexes(MapCanvas& canvas) {
  std::map<std::string, SvgWriter> by_fill;
  for (HexPosition hex : canvas.analysis.hexes()) {
    if (!canvas.shown(hex)) continue;
    by_fill[fill_of(canvas, hex)].titled(
        "use", {{"xlink:href", "#hex"}, {"x", n(x_of(hex))}, {"y", n(y_of(hex))}},
        hex_title(canvas, hex));
    canvas.drawn.take(x_of(hex) - kHexRadius, y_of(hex) - kHexHeight / 2, x_of(hex) + kHexRadius,
                      y_of(hex) + kHexHeight / 2);
    ++canvas.class_count[canvas.analysis.class_of(hex)];
  }
  canvas.out.open(
      "g",
      {{"id", "hexes"}, {"stroke", "#000"}, {"stroke-opacity", "0.15"}, {"stroke-width", "0.5"}});
  for (auto& [fill, uses] : by_fill) {
    canvas.out.open("g", {{"fill", fill}});
    canvas.out.append(uses.finish());
    canvas.out.close();
  }
  canvas.out.close();
  if (canvas.players()) draw_players_states(canvas);
}

// Faint guides for reading coordinates: every tenth map diagonal, and the
// boundaries between the cycles of column letters.
void draw_grid_lines(MapCanvas& canvas) {
  if (canvas.players()) return draw_zone_lines(canvas);
  canvas.out.open("g", {{"stroke", "#1f4e9a"},
                        {"stroke-opacity", "0.35"},
                        {"stroke-width", "0.7"},
                        {"fill", "none"}});
  for (int k = 10; k < kMapDiagonalCount; k += 10) {
    auto [north_west, south_east] = diagonal_ends(k, canvas.window);
    if (north_west.column == 0) continue;  // outside the window
    canvas.out.element("line", {{"x1", n(x_of(north_west))},
                                {"y1", n(y_of(north_west))},
                                {"x2", n(x_of(south_east))},
                                {"y2", n(y_of(south_east))},
                                {"stroke-dasharray", "2 3"}});
  }
  // A cycle ends between its last column and the next one west; the line
  // is drawn where the window holds both.
  Extent hexes = extent_of(canvas.window);
  for (int column = 26; column < kMapColumns; column += 26) {
    if (column < canvas.window.east_column || column + 1 > canvas.window.west_column) continue;
    std::string x = n(centre_x(column) - kColumnStep / 2);
    canvas.out.element("line", {{"x1", x}, {"y1", n(hexes.top)}, {"x2", x}, {"y2", n(hexes.bottom)}});
  }
  canvas.out.close();
  draw_zone_lines(canvas);
}

void draw_rivers(MapCanvas& canvas) {
  canvas.out.open("g", {{"stroke", "#2766ad"},
                        {"stroke-width", "2.2"},
                        {"stroke-linecap", "round"},
                        {"fill", "#2766ad"}});
  for (const MapAnalysis::RiverReach& reach : canvas.analysis.river_reaches()) {
    if (!canvas.shown(reach.from) || !canvas.shown(reach.to)) continue;
    ++canvas.rivers;
    double x1 = x_of(reach.from);
    double y1 = y_of(reach.from);
    if (reach.from == reach.to) {
      canvas.out.element("circle", {{"cx", n(x1)}, {"cy", n(y1)}, {"r", "2"}});
      continue;
    }
    canvas.out.element("line", {{"x1", n(x1)},
                                {"y1", n(y1)},
                                {"x2", n(x1 + (x_of(reach.to) - x1) * reach.share)},
                                {"y2", n(y1 + (y_of(reach.to) - y1) * reach.share)}});
  }
  canvas.out.close();
}

void draw_landings(MapCanvas& canvas) {
  canvas.out.open("g", {{"id", "landings"}, {"fill", "#1b2f57"}});
  for (HexPosition hex : canvas.analysis.hexes()) {
    if (!canvas.analysis.is_landing(hex) || !canvas.shown(hex)) continue;
    ++canvas.landings;
    canvas.out.element("path", {{"d", diamond_path(x_of(hex), y_of(hex), 3.2)}});
  }
  canvas.out.close();
}

void draw_place_markers(MapCanvas& canvas) {
  canvas.out.open("g", {{"id", "places"},
                        {"stroke", "#1a1a1a"},
                        {"stroke-width", short_number(1.3 * canvas.sign_scale)}});
  std::string radius = short_number(4.6 * canvas.sign_scale);
  for (const MapAnalysis::Place& place : canvas.analysis.places()) {
    if (!canvas.shown(place.hex)) continue;
    // Which places offer work is the referee's to know.
    bool special = place.special && !canvas.players();
    (special ? canvas.special_places : canvas.marked_places)++;
    std::string title = typed_coordinates(place.hex) + ": " +
                        (canvas.players() ? sentence_case(place.description) : place.description);
    if (place.marked || canvas.players()) {
      canvas.out.titled("circle",
                        {{"cx", n(x_of(place.hex))},
                         {"cy", n(y_of(place.hex))},
                         {"r", radius},
                         {"fill", special ? "#f5c230" : "#ffffff"}},
                        title);
    } else {
      canvas.out.titled("circle",
                        {{"cx", n(x_of(place.hex))},
                         {"cy", n(y_of(place.hex))},
                         {"r", radius},
                         {"fill", special ? "#f5c230" : "#ffffff"},
                         {"stroke-dasharray", "2 1.5"}},
                        title);
    }
  }
  canvas.out.close();
}

void draw_place_labels(MapCanvas& canvas) {
  double size = 9.5 * canvas.sign_scale;
  canvas.out.open("g", {{"font-size", short_number(size)},
                        {"font-weight", "bold"},
                        {"fill", "#1a1a1a"},
                        {"stroke", kPageColour},
                        {"stroke-width", short_number(2.6 * canvas.sign_scale)},
                        {"paint-order", "stroke"},
                        {"stroke-linejoin", "round"}});
  for (const MapAnalysis::Place& place : canvas.analysis.places()) {
    if (place.name.empty() || !canvas.shown(place.hex)) continue;
    double x = x_of(place.hex) + 6.5;
    double y = y_of(place.hex) + 3.2 * canvas.sign_scale;
    canvas.out.element("text", {{"x", n(x)}, {"y", n(y)}},
                       canvas.players() ? sentence_case(place.name) : place.name);
    canvas.drawn.take(x, y - size, x + text_width(place.name, size) + 2, y + 3);
  }
  canvas.out.close();
}

void draw_edges(MapCanvas& canvas) {
  const MapWindow& window = canvas.window;
  Extent hexes = extent_of(window);
  // Column labels above and below the map, read from the bottom up, as the
  // referee types them (D4).
  canvas.out.open("g", {{"id", "column-labels"}, {"font-size", "10"}, {"fill", "#222"}});
  for (int column = window.east_column; column <= window.west_column; ++column) {
    std::string label = typed_coordinates({column, 1});
    label = label.substr(0, label.find(' '));
    double x = centre_x(column) + 3.4;
    canvas.rotated_text(x, hexes.top - 14, "start", -90, label);
    canvas.rotated_text(x, hexes.bottom + 14, "end", -90, label);
  }
  canvas.out.close();
  // Each map diagonal the window crosses is numbered at both of its ends:
  // the north-west end on the north or west edge, the south-east end on the
  // east or south edge.
  canvas.out.open("g", {{"id", "diagonal-labels"}, {"font-size", "9"}, {"fill", "#1f4e9a"}});
  for (int k = 1; k <= kMapDiagonalCount; ++k) {
    auto [north_west, south_east] = diagonal_ends(k, window);
    if (north_west.column == 0) continue;
    std::string label = std::to_string(k);
    if (north_west.diagonal == window.north_diagonal) {
      canvas.text(x_of(north_west), y_of(north_west) - kHexHeight / 2 - 3, "middle", label);
    } else {
      canvas.text(x_of(north_west) - kHexRadius - 2, y_of(north_west) + 3.2, "end", label);
    }
    if (south_east.column == window.east_column) {
      canvas.text(x_of(south_east) + kHexRadius + 2, y_of(south_east) + 3.2, "start", label);
    } else {
      canvas.text(x_of(south_east), y_of(south_east) + kHexHeight / 2 + 10, "middle", label);
    }
  }
  canvas.out.close();
  // The latitude zones the window reaches, named in the east margin; a
  // stretch too short for the name takes a shorter one, or none.
  canvas.out.open("g", {{"font-size", "10"}, {"fill", "#333"}, {"font-style", "italic"}});
  struct Zone {
    const char* name;
    const char* short_name;
    int first;
    int last;
  };
  for (Zone zone : {Zone{"Northern Zone", "Northern", 1, 23},
                    Zone{"Temperate Zone", "Temperate", 24, 74},
                    Zone{"Southern Zone", "Southern", 75, kMapDiagonals}}) {
    int first = std::max(zone.first, window.north_diagonal);
    int last = std::min(zone.last, window.south_diagonal);
    if (first > last) continue;
    double room = (last - first + 1) * kHexHeight;
    std::string name = zone.name;
    if (text_width(name, 10) > room) name = zone.short_name;
    if (text_width(name, 10) > room) continue;
    double y = kMapTop + (first - 1 + (last - first + 1) / 2.0) * kHexHeight;
    canvas.rotated_text(hexes.right + 36, y, "middle", 90, name);
  }
  canvas.out.close();
}

}  // namespace hexwend
