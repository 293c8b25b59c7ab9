#ifndef HEXWEND_RUN_ROUTE_H_
#define HEXWEND_RUN_ROUTE_H_

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/hex_position.h"
#include "world/source_error.h"

namespace hexwend {

struct RouteRead {
  std::vector<HexPosition> positions;  // one per position line, in order
  SourceErrors errors;
  SourceErrors warnings;  // torn lines left out
};

// The party's position of every day of a transcript, from its position lines
// ("Vertical:A 1  Diagonal: 45  Numeric Vertical= 1  Horizontal= 45 ").
// A line whose numbers are missing or off the map is refused, and so is a
// transcript without a whole position line. A line cut short before the
// space that ends its diagonal is a write torn by a fault (the game goes on
// on a fresh line after one), and is left out with a warning.
RouteRead read_transcript_route(std::string_view text, const std::string& file_name);

struct SavedPosition {
  std::optional<HexPosition> position;
  SourceErrors errors;
};

// The party's position in a saved game: its first two items, the column and
// the diagonal.
SavedPosition read_saved_position(std::string_view text, const std::string& file_name);

// The six neighbours of a hex, as the moves and the report find them:
// north, south, north-east, south-east, north-west, south-west. Some may lie
// off the map.
std::array<HexPosition, 6> neighbours_of(HexPosition hex);

// Whether two hexes touch: a step north, south, north-east, south-east,
// north-west or south-west leads from one to the other.
bool are_neighbours(HexPosition a, HexPosition b);

}  // namespace hexwend

#endif  // HEXWEND_RUN_ROUTE_H_
