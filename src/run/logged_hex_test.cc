/*
 * Checks the fields' text and order, and that a fractional diagonal is kept.
 */
#include "run/logged_hex.h"

#include <gtest/gtest.h>

namespace hexwend {

namespace {

TEST(LoggedHexTest, BothKindsOfCoordinatesAsTheRefereeTypesThem) {
  EXPECT_EQ(hex_fields({82, 45}).dump(),
            R"({"map_column":"D4","map_diagonal":86,"column":82,"diagonal":45})");
  // 131 is 5 * 26 + 1: first letter, sixth zone.
  EXPECT_EQ(hex_fields({131, 1})["map_column"], "A6");
  EXPECT_EQ(hex_fields({52, 0.5f})["diagonal"], 0.5) << "a hand-edited position as it stands";
}

}  // namespace

}  // namespace hexwend
