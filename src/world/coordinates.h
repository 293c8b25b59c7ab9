#ifndef HEXWEND_WORLD_COORDINATES_H_
#define HEXWEND_WORLD_COORDINATES_H_

#include <string>
#include <string_view>

#include "world/hex_position.h"

namespace hexwend {

// The referee's map names a hex by a column label (a letter and a cycle
// number: columns 1-26 are A1-Z1, column 27 is A2, column 147 is Q6) and a
// map diagonal, INT(column / 2) + diagonal, which runs from north-west to
// south-east across the columns.

// The letters of the column labels, used again in each cycle.
inline constexpr std::string_view kColumnAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The printable label of a column: the letter, a space, the cycle's digits
// ("D 4" for column 82).
std::string column_label_for(double column, std::string_view alphabet = kColumnAlphabet);
// The same label held in place, for the look-ups a day makes, which would
// otherwise make a string each time.
struct ColumnLabel {
  char text[16];
  size_t size = 0;
  std::string_view view() const { return {text, size}; }
};
ColumnLabel column_label_text(double column, std::string_view alphabet = kColumnAlphabet);

// The highest map diagonal of a hex, that of column 147's last diagonal.
inline constexpr int kHighestMapDiagonal = 170;

// INT(column / 2 + diagonal), the number printed on the referee's map.
double map_diagonal(PartyPosition position);
inline double map_diagonal(HexPosition hex) { return map_diagonal(party_position(hex)); }

// A hex as the referee's map names it: the column label and the map
// diagonal with the separator between them ("D 4 86" for column 82,
// diagonal 45, with a space). A position far off the map (from a hand-edited
// saved game) shows a diagonal stopped at the 16-bit bounds.
std::string referee_coordinates(PartyPosition position, std::string_view separator = " ");
std::string referee_coordinates(HexPosition hex, std::string_view separator = " ");

// A hex as the referee types it: the column without its space, a space, and
// the map diagonal ("D4 86" for column 82, diagonal 45).
std::string typed_coordinates(HexPosition hex);

}  // namespace hexwend

#endif  // HEXWEND_WORLD_COORDINATES_H_
