#include "weather/calendar.h"

#include <gtest/gtest.h>

#include "game/game_state.h"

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
    EXPECT_EQ(range.after_day.value_or(-1), rows[i].after_day) << "row " << i + 1;
    EXPECT_EQ(range.label, rows[i].label) << "row " << i + 1;
    EXPECT_EQ(range.season, rows[i].season) << "row " << i + 1;
    EXPECT_EQ(range.profile, rows[i].profile) << "row " << i + 1;
  }
}

TEST(CalendarRangesTest, RowsRunInDayOrderFromAFirstRowWithoutBound) {
  EXPECT_FALSE(calendar_ranges.front().after_day.has_value());
  int previous = 0;
  for (size_t i = 1; i < calendar_ranges.size(); ++i) {
    ASSERT_TRUE(calendar_ranges[i].after_day.has_value()) << "row " << i + 1;
    EXPECT_GT(*calendar_ranges[i].after_day, previous) << "row " << i + 1;
    previous = *calendar_ranges[i].after_day;
  }
  EXPECT_EQ(previous, 336);
}

TEST(CalendarStepTest, BoundariesOfTheYear) {
  static const struct {
    int16_t julian_day;
    const char* label;
    int16_t day_of_month;
    const char* season;
    int profile;
    int16_t julian_day_after;
    int16_t year_after;
  } cases[] = {
      {0, "Kindlemoot", 0, "Winter", 1, 0, 585},
      {-5, "Kindlemoot", -5, "Winter", 1, -5, 585},
      {7, "Kindlemoot", 7, "Winter", 1, 7, 585},
      {8, "Rimewane", 1, "Winter", 1, 8, 585},
      {36, "Thawgate", 1, "Winter", 2, 36, 585},
      {91, "Sleetmere", 28, "Winter", 3, 91, 585},
      {92, "Budmoot", 1, "Spring", 4, 92, 585},
      {98, "Budmoot", 7, "Spring", 4, 98, 585},
      {252, "Gleanmoot", 7, "Summer", 9, 252, 585},
      {253, "Cidertide", 1, "Fall", 10, 253, 585},
      {364, "Darkwane", 28, "Fall", 12, 364, 585},
      // Past the year's end: the labels are the old year's, then the rollover.
      {365, "Darkwane", 29, "Fall", 12, 1, 586},
      {400, "Darkwane", 64, "Fall", 12, 1, 586},
  };
  for (const auto& c : cases) {
    GameState state;
    state.julian_day = c.julian_day;
    int profile = calendar_step(state);
    EXPECT_EQ(state.month_name, c.label) << "day " << c.julian_day;
    EXPECT_EQ(state.day_of_month, c.day_of_month) << "day " << c.julian_day;
    EXPECT_EQ(state.season, c.season) << "day " << c.julian_day;
    EXPECT_EQ(profile, c.profile) << "day " << c.julian_day;
    EXPECT_EQ(state.julian_day, c.julian_day_after) << "day " << c.julian_day;
    EXPECT_EQ(state.year, c.year_after) << "day " << c.julian_day;
  }
}

TEST(CalendarStepTest, RolloverStopsAtTheLastYear) {
  GameState state;
  state.julian_day = 365;
  state.year = 32767;
  calendar_step(state);
  EXPECT_EQ(state.julian_day, 1);
  EXPECT_EQ(state.year, 32767);
}

TEST(LookupCalendarTest, TakesEverySixteenBitDay) {
  CalendarDay lowest = lookup_calendar(-32768);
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
    EXPECT_LE(found.day_of_month, 29) << "day " << day;
  }
}

}  // namespace

namespace {

// A world's own labels change only the words: the row, the day of month and
// the climate profile of each day stay the calendar's.
TEST(CalendarStepTest, AWorldsOwnLabelsNameTheRowsWithoutMovingThem) {
  CalendarLabels labels = standard_calendar_labels();
  labels[4] = {"Thaw Week", "Mud"};
  labels[15] = {"Longnight", "Dark"};
  struct Case {
    int16_t day;
    const char* label;
    const char* season;
    int day_of_month;
    int profile;
  };
  for (Case c : std::initializer_list<Case>{{91, "Sleetmere", "Winter", 28, 3},
                                            {92, "Thaw Week", "Mud", 1, 4},
                                            {98, "Thaw Week", "Mud", 7, 4},
                                            {99, "Verdwane", "Spring", 1, 4},
                                            {365, "Longnight", "Dark", 29, 12}}) {
    GameState state;
    state.julian_day = c.day;
    int profile = calendar_step(state, labels);
    EXPECT_EQ(state.month_name, c.label) << c.day;
    EXPECT_EQ(state.season, c.season) << c.day;
    EXPECT_EQ(state.day_of_month, c.day_of_month) << c.day;
    EXPECT_EQ(profile, c.profile) << c.day;
  }
}

}  // namespace
