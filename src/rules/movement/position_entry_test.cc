/*
 * Checks the way a hex position is shown and typed: column numbers turned into labels, typed
 * labels turned back into columns, and map diagonals turned into a column's own diagonals.
 */
#include "rules/movement/position_entry.h"

#include <gtest/gtest.h>

namespace hexwend {

namespace {

TEST(PositionEntryTest, ColumnLabelOfTheParty) {
  GameState state;
  state.position.column = 82;
  make_column_label(state);
  EXPECT_EQ(state.column_label, "D 4");
  state.position.column = 26;
  make_column_label(state);
  EXPECT_EQ(state.column_label, "Z 1");
}

// A letter gives 1 to 26 and the cycle digit adds 26 for each step past 1, so "D4" is 4 + 26 * 3 =
// 82.
TEST(PositionEntryTest, TypedLabelsNameColumns) {
  struct Case {
    std::string label;
    int column;
  } cases[] = {
      {"A", 1},   {"D4", 82}, {"D1", 4}, {"D0", 4}, {"DX", 4}, {"Q6", 147}, {"Z6", 156},
      {"D7", 0},  {"AB1", 0}, {"4", 0},  {"1A", 0}, {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(column_for_label(c.label), c.column) << c.label;
}

// Half the column, rounded down, comes off the typed value: 86 in column 82 is 86 - 41 = 45.
TEST(PositionEntryTest, TypedDiagonalsNameHexesOfTheColumn) {
  struct Case {
    float column;
    double typed;
    bool on_map;
    float diagonal;  // when on the map
  } cases[] = {
      {82, 86, true, 45}, {1, 86.9, true, 86}, {2, 98, true, 97}, {147, 170, true, 97},
      {2, 0, false, 0},   {2, 171, false, 0},  {2, 99, false, 0}, {147, 171, false, 0},
  };
  for (const Case& c : cases) {
    GameState s;
    s.position.column = c.column;
    EXPECT_EQ(take_typed_diagonal(s, c.typed), c.on_map) << c.column << " " << c.typed;
    // Checked for refused values too, since the heading is set before the range test.
    EXPECT_EQ(s.direction.code(), static_cast<int>(c.typed)) << "the typed diagonal is kept";
    if (c.on_map) {
      EXPECT_EQ(s.position.diagonal, c.diagonal) << c.column << " " << c.typed;
    }
  }
}

}  // namespace

}  // namespace hexwend
