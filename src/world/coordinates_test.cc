/*
 * Pins down how map positions are named. A column becomes a letter that runs from A to Z and a
 * number that goes up after each Z; a diagonal is moved on by half the column. The first tests
 * take these two rules apart, and the last checks them joined in the printed coordinates.
 */
#include "world/coordinates.h"

#include <gtest/gtest.h>

#include <string>

namespace hexwend {


namespace {

TEST(ColumnLabel, LetterSpaceAndCycle) {
  static const struct {
    double column;
    const char* label;
  } cases[] = {{1, "A 1"},  {2, "B 1"},   {26, "Z 1"},  {27, "A 2"},  {52, "Z 2"},  {53, "A 3"},
               {82, "D 4"}, {104, "Z 4"}, {130, "Z 5"}, {131, "A 6"}, {146, "P 6"}, {147, "Q 6"}};
  for (const auto& c : cases) EXPECT_EQ(column_label_for(c.column), c.label) << c.column;
}

TEST(ColumnLabel, EveryColumnRunsThroughTheAlphabetOncePerCycle) {
  for (int column = 1; column <= 147; ++column) {
    std::string label = column_label_for(column);
    // Columns count from 1, so 1 is taken off first: column 26 gives 25 % 26 = 25, a Z, and 25 /
    // 26 + 1 = 1, still the first cycle.
    EXPECT_EQ(label[0], 'A' + (column - 1) % 26) << column;
    EXPECT_EQ(label.substr(1), " " + std::to_string((column - 1) / 26 + 1)) << column;
  }
}

TEST(MapDiagonal, IsHalfTheColumnRoundedDownPlusTheDiagonal) {
  // Column 147 halves to 73, and 73 + 98 = 171.
  static const struct {
    float column, diagonal;
    double map_diagonal;
  } cases[] = {{1, 1, 1}, {2, 1, 2}, {3, 1, 2}, {82, 45, 86}, {147, 98, 171}, {146, 97, 170}};
  for (const auto& c : cases) {
    EXPECT_EQ(map_diagonal(PartyPosition{c.column, c.diagonal}), c.map_diagonal)
        << c.column << "/" << c.diagonal;
  }
}

TEST(RefereeCoordinatesTest, NamesTheColumnLabelAndMapDiagonal) {
  const struct {
    int column;
    int diagonal;
    const char* name;
  } cases[] = {{1, 1, "A 1 1"},
               {82, 45, "D 4 86"},
               {26, 5, "Z 1 18"},
               {147, 98, "Q 6 171"},
               {2, 97, "B 1 98"}};
  for (const auto& c : cases) {
    EXPECT_EQ(referee_coordinates(HexPosition{c.column, c.diagonal}), c.name)
        << c.column << ", " << c.diagonal;
  }
  EXPECT_EQ(referee_coordinates(HexPosition{82, 45}, " / "), "D 4 / 86");
  EXPECT_EQ(typed_coordinates({82, 45}), "D4 86");
  EXPECT_EQ(typed_coordinates({30, 68}), "D2 83");
  EXPECT_EQ(typed_coordinates({147, 98}), "Q6 171");
  // 3e38 is a finite float but beyond any int, so the diagonal must stop at 32767.
  EXPECT_EQ(referee_coordinates(PartyPosition{1, 3e38f}), "A 1 32767") << "far off the map";
}

}  // namespace

}  // namespace hexwend
