/*
 * Holds the calendar table to a second copy of its cells, then checks the order the look-up builds
 * on: an unbounded row at the front and rising bounds after it. The look-up itself is run at both
 * ends of the 16-bit range and over the 365 days of a year.
 */
#include "world/calendar.h"

#include <gtest/gtest.h>

namespace hexwend {

namespace {

// Every cell of the calendar, as the world's almanac lists it.
TEST(CalendarRangesTest, EveryCellOfTheTable) {
  static const struct {
    int after_day;  // -1: the first row, which has no bound
    const char* label;
    const char* season;
    int profile;
  } rows[] = {
      {-1, "Kindlemoot", "Winter", 1}, {7, "Rimewane", "Winter", 1},
      {35, "Thawgate", "Winter", 2},   {63, "Sleetmere", "Winter", 3},
      {91, "Budmoot", "Spring", 4},    {98, "Verdwane", "Spring", 4},
      {126, "Lambrise", "Spring", 5},  {154, "Blazemere", "Spring", 6},
      {182, "Midmoot", "Summer", 7},   {189, "Sheafwane", "Summer", 7},
      {217, "Ambermere", "Summer", 8}, {245, "Gleanmoot", "Summer", 9},
      {252, "Cidertide", "Fall", 10},  {280, "Leafwane", "Fall", 10},
      {308, "Hoarmere", "Fall", 11},   {336, "Darkwane", "Fall", 12},
  };
  ASSERT_EQ(calendar_ranges.size(), std::size(rows));
  for (size_t i = 0; i < std::size(rows); ++i) {
    const CalendarRange& range = calendar_ranges[i];
    // A missing bound is read as -1, which no row of the table uses, so a real bound in the first
    // row would fail here.
    EXPECT_EQ(range.after_day.value_or(-1), rows[i].after_day) << "row " << i + 1;
    EXPECT_EQ(range.label, rows[i].label) << "row " << i + 1;
    EXPECT_EQ(range.season, rows[i].season) << "row " << i + 1;
    EXPECT_EQ(range.profile, rows[i].profile) << "row " << i + 1;
  }
}

TEST(CalendarRangesTest, RowsRunInDayOrderFromAFirstRowWithoutBound) {
  EXPECT_FALSE(calendar_ranges.front().after_day.has_value());
  // Starting from 0 also asks the first bound to be above zero.
  int previous = 0;
  for (size_t i = 1; i < calendar_ranges.size(); ++i) {
    ASSERT_TRUE(calendar_ranges[i].after_day.has_value()) << "row " << i + 1;
    EXPECT_GT(*calendar_ranges[i].after_day, previous) << "row " << i + 1;
    previous = *calendar_ranges[i].after_day;
  }
  EXPECT_EQ(previous, 336);
}

TEST(LookupCalendarTest, TakesEverySixteenBitDay) {
  CalendarDay lowest = lookup_calendar(-32768);
  // Rows are compared by address: the look-up must point into the shared table, not at an equal
  // row elsewhere.
  EXPECT_EQ(lowest.range, &calendar_ranges.front());
  EXPECT_EQ(lowest.day_of_month, -32768);
  CalendarDay highest = lookup_calendar(32767);
  EXPECT_EQ(highest.range, &calendar_ranges.back());
  EXPECT_EQ(highest.day_of_month, 32767 - 336);
}

TEST(LookupCalendarTest, EveryDayOfTheYearHasAMonthOrWeekOfAtMost29Days) {
  for (int16_t day = 1; day <= 365; ++day) {
    CalendarDay found = lookup_calendar(day);
    EXPECT_GE(found.day_of_month, 1) << "day " << day;
    // Only day 365 needs the 29, being 365 - 336; the rows before the last are 7 or 28 days long.
    EXPECT_LE(found.day_of_month, 29) << "day " << day;
  }
}

}  // namespace

}  // namespace hexwend
