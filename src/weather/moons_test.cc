#include "weather/moons.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Moons, TheDayNumberCountsYearsOf365DaysFromDayOneOfYearOne) {
  EXPECT_EQ(sky_day_number(1, 1), 0);
  EXPECT_EQ(sky_day_number(1, 365), 364);
  EXPECT_EQ(sky_day_number(2, 1), 365);
  EXPECT_EQ(sky_day_number(585, 1), 584L * 365);
  EXPECT_EQ(sky_day_number(0, 365), -1);
  EXPECT_EQ(sky_day_number(-1, 1), -730);
}

TEST(Moons, EachDayHasTheAgeAndThePhaseOfItsEighth) {
  struct Case {
    double cycle, age_on_day_one;
    int year, julian_day;
    double age;
    std::string phase;
  } cases[] = {
      {28, 0, 1, 1, 0, "new"},
      {28, 0, 1, 4, 3, "waxing crescent"},
      {28, 0, 1, 8, 7, "first quarter"},
      {28, 0, 1, 12, 11, "waxing gibbous"},
      {28, 0, 1, 15, 14, "full"},
      {28, 0, 1, 19, 18, "waning gibbous"},
      {28, 0, 1, 22, 21, "last quarter"},
      {28, 0, 1, 26, 25, "waning crescent"},
      {28, 0, 1, 28, 27, "new"},  // nearer the next new moon than the last crescent
      {28, 0, 1, 29, 0, "new"},
      {29.53, 14.765, 1, 1, 14.765, "full"},
      {28, 10, 1, 5, 14, "full"},  // the age given on day 1 of year 1
      {28, 27, 1, 2, 0, "new"},
      // A campaign year: 584 years of 365 days, 12.46 days past a new moon.
      {29.53, 0, 585, 1, 12.46, "waxing gibbous"},
      // Before year 1 the age still runs from 0 up to the cycle.
      {28, 0, 0, 359, 21, "last quarter"},
      {28, 0, 0, 365, 27, "new"},
      {28, 0, -1, 1, 26, "waning crescent"},
      {28, 7, -3, 100, 18, "waning gibbous"},  // -4 x 365 + 99 + 7 = -1354, 18 past -1372
  };
  for (const Case& c : cases) {
    WorldMoon moon{"Test", c.cycle, c.age_on_day_one};
    double age = moon_age(moon, sky_day_number(c.year, c.julian_day));
    std::string where = std::to_string(c.year) + "/" + std::to_string(c.julian_day) +
                        " cycle " + std::to_string(c.cycle);
    EXPECT_NEAR(age, c.age, 1e-6) << where;
    EXPECT_GE(age, 0) << where;
    EXPECT_LT(age, c.cycle) << where;
    EXPECT_EQ(moon_phase(age, c.cycle), c.phase) << where;
  }
}

TEST(Moons, AnAgeHalfwayBetweenTwoEighthsGoesToTheNewTheQuarterOrTheFull) {
  struct Case {
    double age;
    std::string phase;
  } cases[] = {
      {1, "new"},             // halfway to the waxing crescent
      {3, "first quarter"},   // halfway from the crescent
      {5, "first quarter"},   // halfway to the gibbous
      {7, "full"},
      {9, "full"},
      {13, "last quarter"},
      {15, "new"},            // halfway back to the new moon
      {0.99, "new"},
      {1.01, "waxing crescent"},
  };
  for (const Case& c : cases) EXPECT_EQ(moon_phase(c.age, 16), c.phase) << c.age;
}

}  // namespace
