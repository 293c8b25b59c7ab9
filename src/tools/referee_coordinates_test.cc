/*
 * Checks both forms of a hex's name against fixed examples.
 */
#include "tools/referee_coordinates.h"

#include <gtest/gtest.h>

TEST(RefereeCoordinatesTest, NamesTheColumnLabelAndMapDiagonal) {
  // The last number is the diagonal plus half the column, rounded down: 45 + 41 = 86 and 98 + 73 =
  // 171.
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
    EXPECT_EQ(referee_coordinates(c.column, c.diagonal), c.name) << c.column << ", " << c.diagonal;
  }
  // The separator replaces only the space before the diagonal, not the one in the label.
  EXPECT_EQ(referee_coordinates(82, 45, " / "), "D 4 / 86");
  EXPECT_EQ(typed_coordinates(82, 45), "D4 86");
  EXPECT_EQ(typed_coordinates(30, 68), "D2 83");
  EXPECT_EQ(typed_coordinates(147, 98), "Q6 171");
}
