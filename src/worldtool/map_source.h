#ifndef HEXWEND_WORLDTOOL_MAP_SOURCE_H_
#define HEXWEND_WORLDTOOL_MAP_SOURCE_H_

#include <optional>
#include <string>
#include <string_view>

#include "world/hex_map.h"
#include "world/source_error.h"

namespace hexwend {

// The readable form of a map: a legend of one-character symbols, a grid that
// looks like the referee's map, and a list of places.
//
//   legend
//   ~ 1 fathomless ocean        symbol, terrain code, a name for the reader
//   . 10 plains
//   grid
//   ...98 rows of 147 symbols: row r is diagonal r (north at the top), the
//   ...first symbol is column 147 (the west edge), the last column 1 (east)
//   places
//   D4 86 52 Marrowick          column label, map diagonal, terrain code
//
// A place sets one hex to its own code over the grid's symbol; it is named
// by the coordinates the referee types into the game. Lines beginning with
// '#' are comments, except inside the grid, whose 98 lines are all rows.
// Every symbol of the grid is needed, also in row 98 of even columns, a cell
// that is no hex but is stored in the map file all the same.
//
// A smaller map draws only its land:
//
//   fill ~                      the symbol of every hex the grid leaves out
//   offset 10 40                the grid starts 10 columns east of the west
//                               edge and 40 rows south of the north edge
//   grid 6                      a grid of 6 rows, each as long as the first
//
// The fill and the offset may stand anywhere outside the grid.

// Where a source's grid lies on the map.
struct GridPlacement {
  int columns = 0;
  int rows = 0;
  int west_column = kMapColumns;  // the column of each row's first symbol
  int north_diagonal = 1;         // the diagonal of the first row
  bool filled = false;            // a fill symbol covers the rest of the map
};

struct MapCompile {
  HexMap map;
  GridPlacement grid;
  SourceErrors errors;  // every refused line; the map is not to be used then
};

MapCompile compile_map_source(std::string_view text, const std::string& file_name);

// Whether a source's first line that is neither blank nor a comment opens a
// map source (legend, grid or places) rather than a terrain source.
bool looks_like_map_source(std::string_view text);

// The map file's text: one line per column from column 1, its 98 codes from
// diagonal 1 separated by commas, lines ending in carriage return and line
// feed like every text file of the game.
std::string map_file_text(const HexMap& map);

// Whether a text reads as a compiled map file: its first bytes hold only
// numbers and their separators.
bool looks_like_map_file(std::string_view text);

// The source of a map: a legend giving each code a symbol, in the order the
// grid first meets them, and the whole grid. Compiling it gives the map back.
// Nothing when the map uses more codes than there are symbols.
std::optional<std::string> dump_map_source(const HexMap& map);

}  // namespace hexwend

#endif  // HEXWEND_WORLDTOOL_MAP_SOURCE_H_
