#ifndef HEXWEND_DRAW_SVG_LAYOUT_H_
#define HEXWEND_DRAW_SVG_LAYOUT_H_

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "run/route.h"
#include "world/hex_map.h"

namespace hexwend {

// Where the hexes of the map stand in the drawn picture. The hexes are
// flat-topped: a column is a stack of hexes, and the next column east or west
// is three quarters of a hex width away. Column 1 is the east edge, on the
// right, and odd columns sit half a hex further north than even ones.
inline constexpr double kHexRadius = 8;
inline constexpr double kColumnStep = 1.5 * kHexRadius;
inline const double kHexHeight = std::sqrt(3.0) * kHexRadius;
// The map's top left corner in the picture, leaving room for the labels.
inline constexpr double kMapLeft = 46;
inline constexpr double kMapTop = 46;

double centre_x(int column);
double centre_y(int column, int diagonal);

// The map diagonals run from 1 at the north-east corner to this one at the
// south-west corner.
inline constexpr int kMapDiagonalCount = kMapDiagonals + kMapColumns / 2;

// The part of the map a picture shows: a block of whole columns and rows
// (column 1 is the east edge, diagonal 1 the north), the whole map unless
// narrowed.
struct MapWindow {
  int east_column = 1;
  int west_column = kMapColumns;
  int north_diagonal = 1;
  int south_diagonal = kMapDiagonals;

  bool holds(HexPosition hex) const;
  bool whole() const;
};

// The hexes where map diagonal k meets the edges of the window: its
// north-west end and its south-east end; {0, 0} for both when the diagonal
// does not cross the window.
std::pair<HexPosition, HexPosition> diagonal_ends(int k, const MapWindow& window = {});

// A coordinate with one decimal, as the picture writes it.
std::string svg_number(double value);
// A count or a distance for people to read: one decimal, none when it is 0
// ("12.5", "10").
std::string short_number(double value);

// About how wide a line of bold sans-serif text is drawn: nothing measures
// text in the picture, so room for it is kept by this reckoning.
double text_width(std::string_view text, double font_size);

// Text safe inside XML: the markup characters as entities, UTF-8 as it
// stands, other bytes past ASCII as the Latin-1 characters they most likely
// are, a line end as a character reference (a hover title keeps its lines),
// other control bytes as '?'.
std::string xml_escape(std::string_view text);

}  // namespace hexwend

#endif  // HEXWEND_DRAW_SVG_LAYOUT_H_
