#include "draw/svg_journey_overlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hexwend {

namespace {

TEST(DayRanges, RunsOfDaysShortenToTheirEnds) {
  struct Case {
    std::vector<int> days;
    std::string text;
  } cases[] = {
      {{}, ""},
      {{4}, "4"},
      {{1, 2}, "1-2"},
      {{1, 2, 3, 7}, "1-3, 7"},
      {{2, 4, 6}, "2, 4, 6"},
      {{1, 2, 4, 5, 9, 10, 11}, "1-2, 4-5, 9-11"},
      // A game loaded back to an earlier day comes to the hex again.
      {{3, 4, 3, 4}, "3-4, 3-4"},
      {{5, 5}, "5, 5"},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (int day : c.days) shown += std::to_string(day) + " ";
    EXPECT_EQ(day_ranges(c.days), c.text) << shown;
  }
}

}  // namespace

}  // namespace hexwend
