/*
 * Checks the map's geometry, the ends of its diagonals and the text helpers. Each case compares a
 * function's result with values worked out beforehand or with the spacing that hexes of one size
 * must have.
 */
#include "draw/svg_layout.h"

#include <gtest/gtest.h>

#include "world/hex_map.h"

namespace hexwend {

namespace {

TEST(SvgLayoutTest, NeighboursAreTheHexesThatTouch) {
  // One odd and one even column, since the half-hex shift between them gives each its own set of
  // neighbours.
  for (HexPosition hex : {HexPosition{5, 10}, HexPosition{4, 10}}) {
    std::array<HexPosition, 6> around = neighbours_of(hex);
    for (HexPosition next : around) {
      EXPECT_TRUE(are_neighbours(hex, next)) << hex.column << "," << hex.diagonal << " to "
                                             << next.column << "," << next.diagonal;
      // Touching hexes stand one hex height apart, centre to centre.
      double distance = std::hypot(centre_x(next.column) - centre_x(hex.column),
                                   centre_y(next.column, next.diagonal) -
                                       centre_y(hex.column, hex.diagonal));
      EXPECT_NEAR(distance, kHexHeight, 1e-9) << next.column << "," << next.diagonal;
    }
  }
}

// Going west, the diagonal number falls by one for every two columns: from {1, 86} to column 147
// is 146 columns, so 86 - 73 = 13.
TEST(SvgLayoutTest, MapDiagonalsEndOnTheEdges) {
  const struct {
    int k;
    HexPosition north_west;
    HexPosition south_east;
  } cases[] = {
      {1, {1, 1}, {1, 1}},
      {86, {147, 13}, {1, 86}},
      {98, {147, 25}, {1, 98}},
      {99, {147, 26}, {3, 98}},
      {171, {147, 98}, {147, 98}},
  };
  for (const auto& c : cases) {
    auto [north_west, south_east] = diagonal_ends(c.k);
    EXPECT_EQ(north_west, c.north_west) << c.k;
    EXPECT_EQ(south_east, c.south_east) << c.k;
  }
}

TEST(SvgLayoutTest, EscapesTextForXml) {
  EXPECT_EQ(xml_escape("Fish & \"chips\" <here>"), "Fish &amp; &quot;chips&quot; &lt;here&gt;");
  // Byte E9 is 233 in decimal, hence the reference; the tab becomes '?'.
  EXPECT_EQ(xml_escape("caf\xE9\t!"), "caf&#233;?!");
  EXPECT_EQ(xml_escape("Day 1\nDay 2"), "Day 1&#10;Day 2");
  EXPECT_EQ(svg_number(13.856), "13.9");
  EXPECT_EQ(short_number(12.5), "12.5");
  EXPECT_EQ(short_number(10), "10");
  EXPECT_EQ(short_number(1.5), "1.5");
}

}  // namespace

}  // namespace hexwend
