#ifndef HEXWEND_DRAW_SVG_MAP_H_
#define HEXWEND_DRAW_SVG_MAP_H_

#include <optional>
#include <string>
#include <vector>

#include "console/files.h"
#include "world/hex_map.h"
#include "world/terrain_record.h"
#include "run/journey_record.h"
#include "run/route.h"

namespace hexwend {

// The colour of the page the map is drawn on; every terrain colour must
// stand apart from it.
inline constexpr const char* kPageColour = "#fbf8f1";

// What is drawn over the terrain: the party's journey and where it stands.
struct MapOverlay {
  std::vector<HexPosition> route;     // the days of a transcript
  std::optional<HexPosition> party;
  const JourneyRecord* journey = nullptr;  // a journey log: days, marks and jumps
  // The players' map: only the hexes the party stood in or saw around it
  // are drawn, and nothing the referee alone knows.
  bool explored_only = false;
  // The referee's map is framed to the land, the places and what the
  // overlay draws; this draws the whole map, the open sea around included.
  bool whole_map = false;
};

// The world as an SVG picture: one hex per map cell in the true arrangement
// (column 1 at the east edge, odd columns half a hex further north), coloured
// by terrain, rivers, marked and special places and landings picked out, the
// column labels and map diagonals along the edges, the latitude zones, and a
// legend. A code without a record is drawn in a colour of its own.
std::string draw_map_svg(const HexMap& map, const std::vector<TerrainRecord>& records,
                         const MapOverlay& overlay, const std::string& title);
// The same picture written to `out`, so that its size costs no memory: the
// map, whose frame is known only once it is drawn, is set aside in
// `scratch` as it is drawn, and written on after the frame.
void draw_map_svg(const HexMap& map, const std::vector<TerrainRecord>& records,
                  const MapOverlay& overlay, const std::string& title, OutputChannel& out,
                  ScratchFile& scratch);

}  // namespace hexwend

#endif  // HEXWEND_DRAW_SVG_MAP_H_
