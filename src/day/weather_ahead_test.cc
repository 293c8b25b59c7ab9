/*
 * Plays whole days with scripted keys and dice to show that the forecast asked for in the help
 * menu is the weather the next day brings. Two parties with the same dice, one asking and one not,
 * must end in the same state. The other tests move the party after the forecast, or replace the
 * forecast by hand. The keys and dice are queued in advance and used in order, so one extra roll
 * or question shifts everything after it.
 */
#include "day/weather_ahead.h"

#include <gtest/gtest.h>

#include <string>

#include "day/party_setup.h"
#include "day/turn_cycle.h"
#include "rules/weather/forecast.h"
#include "testing/test_world.h"
#include "testing/tiny_world.h"

namespace hexwend {

namespace {

// A party entered at random on the tiny world's plains, the forecast wired as
// play() wires it.
struct PlainsWorld {
  TestWorld world{tiny_world_records(), tiny_world::kPlains};
  // The keys for party setup come first and each test's own keys follow them. Everything must be
  // queued before the setup runs at the end; dice for later days may still be added afterwards.
  PlainsWorld(std::initializer_list<std::string> keys) {
    world.game.forecast_tomorrow = forecast_tomorrow;
    world.type({"n", "n", "n", "y"});
    world.type(keys);
    // These two dice place the party. Each day then takes nine: three encounter checks and six for
    // the weather.
    world.dice_results({10, 2});
    // Day 1: three checks that miss, fair weather.
    world.dice_results({5, 5, 5, 10, 1, 3, 4, 5, 5});
    // Day 2: three checks, a cloudy sky, no rain, strong winds.
    world.dice_results({5, 5, 5, 90, 1, 3, 4, 2, 7});
    run_party_setup(world.game);
  }
  GameState& state() { return world.game.state; }
};

// Looks for the text anywhere in the terminal's history, so it also finds part of a line, and
// lines from earlier than the present screen.
bool shows(const TestWorld& world, const std::string& line) {
  return world.terminal.history().find(line) != std::string::npos;
}

TEST(WeatherAhead, TheForecastComesTrueAndAskingTwiceChangesNothing) {
  PlainsWorld plain({"N", "H"});
  // Asks for the forecast twice before travelling, and answers "n" both times so that it stays as
  // drawn.
  PlainsWorld asked({"?", "19", "n", "19", "n", "14", "N", "H"});
  run_day(plain.world.game);
  run_day(asked.world.game);
  // Day 1 has fair weather by its dice, so strong winds can only have come from the forecast.
  EXPECT_TRUE(shows(asked.world, "WIND: Strong Winds"));
  EXPECT_TRUE(shows(asked.world, "DAY WEATHER: Cloudy"));
  EXPECT_TRUE(shows(asked.world, "Tomorrow's weather is known: the direction of today is asked again."));
  // Six are the weather dice alone; the three encounter checks before them were passed over and
  // not kept.
  EXPECT_EQ(asked.state().tomorrow.dice.size(), 6u) << "drawn once, kept for tomorrow";
  run_day(plain.world.game);
  run_day(asked.world.game);
  for (PlainsWorld* w : {&plain, &asked}) {
    EXPECT_EQ(w->state().day_weather, "Cloudy");
    EXPECT_EQ(w->state().wind, "Strong Winds");
    // Both parties have used the same 20 dice: two for the setup and nine for each of two days.
    EXPECT_EQ(w->world.dice.remaining(), 0u) << "looking ahead takes no roll";
  }
  EXPECT_EQ(asked.state().day_temperature, plain.state().day_temperature);
  EXPECT_EQ(asked.state().night_temperature, plain.state().night_temperature);
  EXPECT_EQ(asked.state().daily_miles, plain.state().daily_miles);
  EXPECT_EQ(asked.state().position, plain.state().position);
  EXPECT_TRUE(asked.state().tomorrow.empty()) << "the day used what was kept";
  EXPECT_FALSE(asked.state().today.weather_set);
}

TEST(WeatherAhead, TheSameDiceFollowTheLatitudeOfATeleport) {
  PlainsWorld asked({"?", "19", "n", "5", "J1", "60", "14", "H", "H"});
  run_day(asked.world.game);
  // Worked out after the move but before the next day runs, because that day uses up the dice kept
  // for tomorrow.
  std::optional<WeatherReport> there = forecast_weather(asked.state(), asked.state().tomorrow);
  run_day(asked.world.game);
  ASSERT_TRUE(there);
  // Makes sure the move took place; without it the comparison below would say nothing about a
  // change of latitude.
  EXPECT_GT(asked.state().position.diagonal, 40)
      << "far south of where the forecast was first drawn";
  EXPECT_EQ(asked.state().day_temperature, there->day_temperature);
  EXPECT_EQ(asked.state().wind, "Strong Winds");
}

TEST(WeatherAhead, WeatherSetByHandReachesTheReportTheMilesAndTheDayAfter) {
  // The answers in order: "gale" for the wind; "drizzle" is refused, so the day's weather is asked
  // again and gets "rain"; two empty answers keep the night's weather and the day's temperature;
  // "abc" is refused, and 40 becomes the night's temperature.
  PlainsWorld asked({"?", "19", "y", "gale", "drizzle", "rain", "", "", "abc", "40", "14", "N",
                     "H", "H"});
  // Day 3: a twelve on the wind dice after the gale.
  asked.world.dice_results({5, 5, 5, 10, 1, 6, 6, 5, 5});
  run_day(asked.world.game);
  EXPECT_TRUE(shows(asked.world, "One of: Clear, Partly Cloudy, Cloudy, Rain, Snow"));
  EXPECT_TRUE(shows(asked.world, "Degrees Fahrenheit"));
  run_day(asked.world.game);
  // A reference to the live state, so the checks after the third day read that day's values
  // through it.
  const GameState& s = asked.state();
  EXPECT_EQ(s.wind, "Gale");
  EXPECT_EQ(s.day_weather, "Rain");
  EXPECT_EQ(s.night_weather, "Clear") << "an empty answer keeps the forecast";
  EXPECT_EQ(s.night_temperature, 40);
  EXPECT_TRUE(s.today.weather_set);
  EXPECT_FLOAT_EQ(s.daily_miles, 5) << "20 on the plains, halved by the gale and by the rain";
  EXPECT_EQ(s.water_chance, 100);
  EXPECT_TRUE(shows(asked.world, "WIND: Gale"));
  run_day(asked.world.game);
  EXPECT_EQ(s.wind, "Hurricane Winds") << "the day after a gale follows from it";
  EXPECT_FALSE(s.today.weather_set);
  EXPECT_EQ(asked.world.dice.remaining(), 0u) << "a day set by hand rolls its dice all the same";
}

}  // namespace

}  // namespace hexwend
