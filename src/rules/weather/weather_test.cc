/*
 * Plays whole days of weather with dice fixed in advance and checks what they do to the sky, the
 * temperatures, the wind and the party's travel. The fixture sets up a plain summer day; a test
 * changes the few fields or dice it is about and calls run, which queues the six results and takes
 * one weather step. The state lives on between runs within a test, so yesterday's wind and the
 * miles already cut carry over unless they are set again.
 */
#include "rules/weather/weather.h"

#include <gtest/gtest.h>

#include <vector>

#include "run/dice.h"
#include "run/game_state.h"
#include "testing/fixed_dice.h"

namespace hexwend {

namespace {

constexpr int16_t kProfile1Day = 20;   // Rimewane: base 32 at diagonal 45, d10 day, d10 night
constexpr int16_t kProfile7Day = 200;  // Sheafwane: base 77 at diagonal 45, precipitation above 33

// The dice of one day, in the order the weather draws them.
struct Roll {
  // The defaults make a quiet day: a clear sky, no precipitation, and a wind total of 3, a "Light
  // Breeze", which is neither the calm that slows a boat nor a gale.
  float sky = 1;
  float precipitation = 1;
  float wind_first = 1;
  float wind_second = 2;
  float day = 1;
  float night = 1;
};

class WeatherTest : public ::testing::Test {
 protected:
  WeatherTest() {
    // At diagonal 45 the base is the profile's reference, here 77. The miles and the heading are
    // set to values that a cut or a stop would visibly change.
    state.julian_day = kProfile7Day;
    state.position.diagonal = 45;
    state.daily_miles = 20;
    state.direction = Heading::from_code(3);
  }

  void run(const Roll& roll) {
    // The order must be that of the rolls in the weather step, since the fixed dice are handed out
    // by position.
    for (float result :
         {roll.sky, roll.precipitation, roll.wind_first, roll.wind_second, roll.day, roll.night}) {
      dice.push(result);
    }
    weather_step(state, dice);
    // A result left over would mean that the step rolled fewer than six dice.
    EXPECT_EQ(dice.remaining(), 0u);
  }

  GameState state;
  FixedDice dice;
};

TEST_F(WeatherTest, DrawsSkyPrecipitationWindThenTheProfilesDayAndNightDice) {
  state.julian_day = 365;  // Darkwane: a d8 by day, a d20 by night
  run({});
  // The d8 and d20 belong to the old year's last profile. Had it been looked up after the
  // rollover, day 1 would have asked for two d10s.
  EXPECT_EQ(dice.dice_asked(), (std::vector<float>{100, 100, 6, 6, 8, 20}));
  EXPECT_EQ(state.month_name, "Darkwane");
  EXPECT_EQ(state.day_of_month, 29);
  EXPECT_EQ(state.julian_day, 1);
  EXPECT_EQ(state.year, 586);
}

TEST_F(WeatherTest, DayAndNightTemperaturesLeaveTheBaseByTheirDice) {
  run({.day = 3, .night = 2});
  // The 4 and the 6 are the profile's fixed bonuses, added by day and taken away by night.
  EXPECT_EQ(state.day_temperature, 77 + 3 + 4);
  EXPECT_EQ(state.night_temperature, 77 - (2 + 6));
}

TEST(WindTest, TotalsOfTwoDice) {
  static const struct {
    int total;
    const char* wind;
  } cases[] = {
      {2, "Calm"},         {3, "Light Breeze"}, {4, "Light Breeze"}, {5, "Medium Breeze"},
      {6, "Strong Winds"}, {7, "Strong Winds"}, {8, "Storm Winds"},  {9, "Storm Winds"},
      {10, "Gale Winds"},  {11, "Gale Winds"},  {12, "Gale"},
  };
  for (const auto& c : cases) EXPECT_EQ(wind_for(c.total, ""), c.wind) << "total " << c.total;
  // Only the exact word "Gale" leads to a hurricane; "Gale Winds" does not.
  EXPECT_EQ(wind_for(12, "Gale Winds"), "Gale");
  EXPECT_EQ(wind_for(12, "Gale"), "Hurricane Winds");
  EXPECT_EQ(wind_for(11, "Gale"), "Gale Winds");
}

TEST_F(WeatherTest, GaleHalvesTheMiles) {
  run({.wind_first = 6, .wind_second = 6});
  EXPECT_EQ(state.wind, "Gale");
  EXPECT_FLOAT_EQ(state.daily_miles, 10);
  EXPECT_EQ(state.direction.code(), 3);
}

TEST_F(WeatherTest, TwelvesRunningAlternateGaleAndHurricaneAndOnlyGalesHalve) {
  const char* winds[] = {"Gale", "Hurricane Winds", "Gale"};
  const float miles[] = {10, 20, 10};
  for (int day = 0; day < 3; ++day) {
    // The miles are put back because each run cuts what it finds, while the wind is left as it was
    // for the next day to read.
    state.daily_miles = 20;
    run({.wind_first = 6, .wind_second = 6});
    EXPECT_EQ(state.wind, winds[day]) << "day " << day + 1;
    EXPECT_FLOAT_EQ(state.daily_miles, miles[day]) << "day " << day + 1;
  }
}

TEST_F(WeatherTest, SkyRollAgainstTheCloudThresholds) {
  static const struct {
    // Both thresholds, 33 and 63, must be exceeded: a roll equal to one still gives the milder
    // sky.
    float sky;
    const char* day_weather;
  } cases[] = {{33, "Clear"}, {34, "Partly Cloudy"}, {63, "Partly Cloudy"}, {64, "Cloudy"}};
  for (const auto& c : cases) {
    run({.sky = c.sky});
    EXPECT_EQ(state.day_weather, c.day_weather) << "sky roll " << c.sky;
    EXPECT_EQ(state.night_weather, "Clear") << "sky roll " << c.sky;
  }
}

TEST_F(WeatherTest, CloudyWithoutPrecipitationKeepsTheMiles) {
  run({.sky = 100, .precipitation = 1});
  EXPECT_EQ(state.day_weather, "Cloudy");
  EXPECT_EQ(state.night_weather, "Clear");
  EXPECT_FLOAT_EQ(state.daily_miles, 20);
  EXPECT_EQ(state.water_chance, 0);
}

TEST_F(WeatherTest, PrecipitationRollEqualToTheThresholdBringsNone) {
  run({.sky = 100, .precipitation = 33});
  EXPECT_EQ(state.day_weather, "Cloudy");
  EXPECT_EQ(state.night_weather, "Clear");
}

TEST_F(WeatherTest, PrecipitationRollAboveTheThresholdRainsDayAndNight) {
  run({.sky = 100, .precipitation = 34});
  // The rain replaces the "Cloudy" that the sky roll of 100 had set.
  EXPECT_EQ(state.day_weather, "Rain");
  EXPECT_EQ(state.night_weather, "Rain");
  EXPECT_FLOAT_EQ(state.daily_miles, 10);
  EXPECT_EQ(state.water_chance, 100);
}

TEST_F(WeatherTest, SnowBelow33HalvesTheMilesOnce) {
  state.julian_day = kProfile1Day;
  // 60 * 0.83 - 37.35 is 12.45, and 32 less that rounds to 20. With dice of 1 the day is 21 and
  // the night 19, both under 33.
  state.position.diagonal = 60;  // base 20
  run({.precipitation = 47});
  EXPECT_EQ(state.day_weather, "Snow");
  EXPECT_EQ(state.night_weather, "Snow");
  EXPECT_FLOAT_EQ(state.daily_miles, 10);
  EXPECT_EQ(state.water_chance, 100);
}

TEST_F(WeatherTest, RainyDayAndSnowyNightQuarterTheMiles) {
  state.julian_day = kProfile1Day;
  run({.precipitation = 47, .day = 1, .night = 1});
  // 33 is not below the snow limit, so the day rains while the night at 31 snows. Each kind halves
  // the miles once: 20, 10, 5.
  EXPECT_EQ(state.day_temperature, 33);
  EXPECT_EQ(state.night_temperature, 31);
  EXPECT_EQ(state.day_weather, "Rain");
  EXPECT_EQ(state.night_weather, "Snow");
  EXPECT_FLOAT_EQ(state.daily_miles, 5);
  EXPECT_EQ(state.water_chance, 100);
}

TEST_F(WeatherTest, GaleWithRainDayAndNightIsARainstormThatStopsTheParty) {
  run({.precipitation = 50, .wind_first = 6, .wind_second = 6});
  EXPECT_EQ(state.day_weather, "Rainstorm");
  EXPECT_EQ(state.night_weather, "Rainstorm");
  // The gale halves, the rain halves once for both halves of the day, and the storm by day cuts to
  // a third.
  EXPECT_FLOAT_EQ(state.daily_miles, 20.0f / 2 / 2 / 3);
  EXPECT_NEAR(state.daily_miles, 1.667, 0.001);
  EXPECT_EQ(state.direction.code(), 0);
}

TEST_F(WeatherTest, GaleWithRainByDayAndSnowByNightHalvesOnceMore) {
  state.julian_day = kProfile1Day;
  run({.precipitation = 50, .wind_first = 6, .wind_second = 6, .day = 1, .night = 1});
  EXPECT_EQ(state.day_weather, "Rainstorm");
  EXPECT_EQ(state.night_weather, "Snowstorm");
  // Rain and snow are two kinds, so there is one halving more than in a plain rainstorm. The storm
  // by night adds no cut of its own.
  EXPECT_FLOAT_EQ(state.daily_miles, 20.0f / 2 / 2 / 2 / 3);
  EXPECT_NEAR(state.daily_miles, 0.833, 0.001);
  EXPECT_EQ(state.direction.code(), 0);
}

TEST_F(WeatherTest, GaleWithSnowDayAndNightIsASnowstorm) {
  state.julian_day = kProfile1Day;
  state.position.diagonal = 60;
  run({.precipitation = 50, .wind_first = 6, .wind_second = 6});
  EXPECT_EQ(state.day_weather, "Snowstorm");
  EXPECT_EQ(state.night_weather, "Snowstorm");
  EXPECT_FLOAT_EQ(state.daily_miles, 20.0f / 2 / 2 / 3);
  EXPECT_EQ(state.direction.code(), 0);
}

TEST_F(WeatherTest, WaterCraftMakes30MilesInAGaleStorm) {
  state.water_craft = true;
  run({.precipitation = 50, .wind_first = 6, .wind_second = 6});
  EXPECT_EQ(state.day_weather, "Rainstorm");
  // The craft's pace is set after the weather's cuts and replaces them.
  EXPECT_FLOAT_EQ(state.daily_miles, 30);
}

TEST_F(WeatherTest, WaterCraftMakes5MilesInACalm) {
  state.water_craft = true;
  run({.wind_first = 1, .wind_second = 1});
  EXPECT_EQ(state.wind, "Calm");
  EXPECT_FLOAT_EQ(state.daily_miles, 5);
}

TEST_F(WeatherTest, UnderWaterAGaleStormLeavesTheMilesButSetsTheRest) {
  state.underwater = true;
  run({.precipitation = 50, .wind_first = 6, .wind_second = 6});
  // The miles held on entry are put back last, but the water chance and the stopped heading keep
  // what the storm made of them.
  EXPECT_FLOAT_EQ(state.daily_miles, 20);
  EXPECT_EQ(state.day_weather, "Rainstorm");
  EXPECT_EQ(state.water_chance, 100);
  EXPECT_EQ(state.direction.code(), 0);
}

TEST_F(WeatherTest, UnderWaterAWaterCraftLeavesTheMiles) {
  state.underwater = true;
  state.water_craft = true;
  run({.wind_first = 1, .wind_second = 1});
  // Being under water is applied after the craft's pace, so the 5 miles of a calm give way to the
  // 20 on entry.
  EXPECT_FLOAT_EQ(state.daily_miles, 20);
}

TEST_F(WeatherTest, TerrainShiftsTheThresholdForOneDay) {
  // The shift moves the threshold from 46 to 31 in the first profile and from 33 to 48 in the
  // seventh; each pair of rolls lies on and just above it.
  static const struct {
    int16_t julian_day;
    int16_t adjust;
    float precipitation;
    const char* night_weather;
  } cases[] = {
      {kProfile1Day, -15, 31, "Clear"},
      {kProfile1Day, -15, 32, "Snow"},
      {kProfile7Day, 15, 48, "Clear"},
      {kProfile7Day, 15, 49, "Rain"},
  };
  for (const auto& c : cases) {
    state.julian_day = c.julian_day;
    state.rain_threshold_adjust = c.adjust;
    run({.precipitation = c.precipitation, .day = 5, .night = 5});
    EXPECT_EQ(state.night_weather, c.night_weather)
        << "day " << c.julian_day << ", roll " << c.precipitation;
    // A shift left in place would also count against the next day's roll.
    EXPECT_EQ(state.rain_threshold_adjust, 0);
  }
}

TEST_F(WeatherTest, LatitudeZones) {
  static const struct {
    float diagonal;
    // Both bounds, 24 and 74, belong to the middle zone.
    const char* zone;
  } cases[] = {
      {23, "Northern Zone"}, {24, "Temparate Zone"}, {74, "Temparate Zone"}, {75, "Southern Zone"}};
  for (const auto& c : cases) {
    state.position.diagonal = c.diagonal;
    run({});
    EXPECT_EQ(state.climate_zone, c.zone) << "diagonal " << c.diagonal;
  }
}

}  // namespace

}  // namespace hexwend
