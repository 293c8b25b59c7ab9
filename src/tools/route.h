#ifndef HEXWEND_TOOLS_ROUTE_H_
#define HEXWEND_TOOLS_ROUTE_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/source_error.h"

struct HexPosition {
  int column = 0;
  int diagonal = 0;
  bool operator==(const HexPosition&) const = default;
};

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

// Whether two hexes touch: a step north, south, north-east, south-east,
// north-west or south-west leads from one to the other.
bool are_neighbours(HexPosition a, HexPosition b);

#endif  // HEXWEND_TOOLS_ROUTE_H_
