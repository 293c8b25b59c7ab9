#include "weather/daylight.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Daylight, LatitudeRunsStraightFromTheFirstDiagonalToTheLast) {
  WorldLatitude latitude{58, 22};
  EXPECT_DOUBLE_EQ(latitude_at(latitude, 1), 58);
  EXPECT_DOUBLE_EQ(latitude_at(latitude, 98), 22);
  EXPECT_DOUBLE_EQ(latitude_at(latitude, 49.5), 40);
  // Across the equator, south negative.
  EXPECT_DOUBLE_EQ(latitude_at({10, -10}, 49.5), 0);
  // A position off the map (a hand-edited saved game) stops at the pole.
  EXPECT_DOUBLE_EQ(latitude_at({80, -80}, 500), -90);
  EXPECT_DOUBLE_EQ(latitude_at({80, -80}, -500), 90);
}

TEST(Daylight, TheDeclinationIsTheTiltAtMidsummerAndItsOppositeHalfAYearOn) {
  EXPECT_DOUBLE_EQ(sun_declination(23.44, 172, 172), 23.44);
  EXPECT_NEAR(sun_declination(23.44, 172, 355), -23.4391, 1e-4);
  // A quarter of the year on, the sun stands nearly over the equator.
  EXPECT_NEAR(sun_declination(23.44, 172, 263), 0.1009, 1e-4);
  EXPECT_DOUBLE_EQ(sun_declination(10, 100, 100), 10);
  EXPECT_DOUBLE_EQ(sun_declination(0, 172, 50), 0);
}

// The hours are 2 acos(-tan(latitude) tan(declination)) / 15, the angle in
// degrees; the expected figures are that formula worked out by hand.
TEST(Daylight, TheHoursOfLightFollowTheSunsHourAngle) {
  struct Case {
    double latitude, declination, hours;
  } cases[] = {
      {0, 23.44, 12},   // the equator: always twelve hours
      {0, -23.44, 12},
      {52, 0, 12},      // the equinox: twelve hours everywhere
      {45, 23.44, 15.425892},    // northern mid-latitude in its summer
      {-45, 23.44, 8.574108},    // southern mid-latitude in its winter
      {30, -10, 11.220937},
      {-30, -10, 12.779063},     // southern summer
      {60, 23.44, 18.489830},
      {52, 0.5, 12.085333},
      {70, 23.44, 24},   // the polar day
      {-70, -23.44, 24},
      {70, -23.44, 0},   // the polar night
      {-70, 23.44, 0},
      {90, 1, 24},
      {-90, 1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(daylight_hours(c.latitude, c.declination), c.hours, 1e-5)
        << c.latitude << " at " << c.declination;
  }
}

TEST(Daylight, SunriseAndSunsetStandHalfTheDaylightEitherSideOfNoon) {
  SunToday equator = sun_today(0, 20);
  EXPECT_EQ(equator.sunrise, 6 * 60);
  EXPECT_EQ(equator.sunset, 18 * 60);

  // 15.4259 hours: 462.78 minutes either side of noon, rounded to 463.
  SunToday north = sun_today(45, 23.44);
  EXPECT_EQ(clock_text(*north.sunrise), "04:17");
  EXPECT_EQ(clock_text(*north.sunset), "19:43");
  SunToday south = sun_today(-45, 23.44);
  EXPECT_EQ(clock_text(*south.sunrise), "07:43");
  EXPECT_EQ(clock_text(*south.sunset), "16:17");

  SunToday polar_day = sun_today(75, 20);
  EXPECT_EQ(polar_day.daylight, 24);
  EXPECT_FALSE(polar_day.sunrise);
  EXPECT_FALSE(polar_day.sunset);
  EXPECT_TRUE(polar_day.never_sets());
  EXPECT_FALSE(polar_day.never_rises());
  SunToday polar_night = sun_today(75, -20);
  EXPECT_EQ(polar_night.daylight, 0);
  EXPECT_FALSE(polar_night.sunrise);
  EXPECT_TRUE(polar_night.never_rises());
}

TEST(Daylight, ClockTextIsHoursAndMinutesOfTwoDigits) {
  EXPECT_EQ(clock_text(0), "00:00");
  EXPECT_EQ(clock_text(365), "06:05");
  EXPECT_EQ(clock_text(23 * 60 + 59), "23:59");
}

}  // namespace
