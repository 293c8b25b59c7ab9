/*
 * Runs calendar_step on single days and checks the words, day of month and climate profile it
 * gives, and the date it leaves behind. The cases sit on the edges of the calendar's rows and of
 * the year, where a shift by one day would show. Own labels are then laid over two rows to show
 * that only the words change.
 */
#include "rules/weather/calendar_step.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace hexwend {

namespace {

TEST(CalendarStepTest, BoundariesOfTheYear) {
  // Days before 1 fall in the first row and keep their number as the day of month. In the last row
  // day 364 is the 28th, so day 365 counts on to 29 and day 400 to 64.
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
    // A new state for each case starts again from the default year, 585, so one case's rollover
    // cannot reach the next.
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
  // The largest int16_t: the day still goes back to 1, but the year stays where it is instead of
  // wrapping to a negative number.
  state.year = 32767;
  calendar_step(state);
  EXPECT_EQ(state.julian_day, 1);
  EXPECT_EQ(state.year, 32767);
}

// A world's own labels change only the words: the row, the day of month and
// the climate profile of each day stay the calendar's.
TEST(CalendarStepTest, AWorldsOwnLabelsNameTheRowsWithoutMovingThem) {
  CalendarLabels labels = standard_calendar_labels();
  // Row 4 is the one that starts on day 92, and row 15 is the last of the year. Days 91 and 99 lie
  // just outside row 4 and must keep the standard words.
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

}  // namespace hexwend
