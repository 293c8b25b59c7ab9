/*
 * Runs the supply warnings and the water check against a scripted terminal, fixed dice and
 * in-memory files. The tests set the party's water, food and weather, queue the rolls and typed
 * answers, call supply_warnings or find_water, then compare the screen and, where it matters, the
 * transcript, the dice asked for and the water left. Rolls and answers are queued before the call
 * because it takes them as it runs. The fixture offers no water by itself, so a test that wants a
 * roll or an offer changes the chance or the weather first.
 */
#include "day/supply_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "console/files.h"
#include "run/dice.h"
#include "testing/fixed_dice.h"
#include "testing/memory_files.h"
#include "testing/scripted_terminal.h"

namespace hexwend {

namespace {

constexpr const char* kThirsty = "Your party is getting thirsty.";
constexpr const char* kThirstDead =
    "Your party is dead from thirst (or change water in Help Menu.)";
constexpr const char* kHungry = "Your party is getting hungry.";
constexpr const char* kHungerDead = "Your party is dead from hunger (or change food in Help Menu.)";
constexpr const char* kFound = "You find a water source.";
constexpr const char* kMelt = "You can melt snow to get more water.";
constexpr const char* kCatch = "You can catch rain to get more water.";
// The report passes "Days more water " and the console's question adds the "? ".
constexpr const char* kAsk = "Days more water ? ";

class SupplyReportTest : public ::testing::Test {
 protected:
  // A dry day on which no roll is made, so only the warnings print.
  SupplyReportTest() {
    game.state.water_chance = 100;
    game.state.day_weather = "Clear";
    game.state.night_weather = "Partly Cloudy";
  }

  // The order of these members matters: the console holds on to the terminal, and the game is
  // built from the console, dice and files, so each has to be constructed before what uses it.
  ScriptedTerminal terminal;
  Console console{terminal};
  FixedDice dice;
  MemoryFiles files;
  Game game{console, dice, files};
};

struct WarningCase {
  float water_days;
  int16_t food_days;
  std::vector<std::string> lines;
};

// Water of 0 brings no line, -1 and -2 only the thirst line, and -3 the death line as well. Food
// turns deadly later: -7 is still only hungry, -8 is dead. A supply not being tried stands at 16,
// which warns of nothing.
TEST_F(SupplyReportTest, WarningsGoToTheScreenAndTheTranscript) {
  const WarningCase cases[] = {
      {0, 0, {}},
      {-1, 16, {kThirsty}},
      {-2, 16, {kThirsty}},
      {-3, 16, {kThirsty, kThirstDead}},
      {16, -7, {kHungry}},
      {16, -8, {kHungry, kHungerDead}},
      {-3, -8, {kThirsty, kThirstDead, kHungry, kHungerDead}},
  };
  for (const WarningCase& c : cases) {
    // A name of its own for each case keeps one case's transcript out of the next one's
    // comparison.
    std::string name = "trip" + std::to_string(&c - cases) + ".txt";
    game.state.water_days = c.water_days;
    game.state.food_days = c.food_days;
    terminal.clear();
    game.transcript.open(files, name);

    supply_warnings(game);
    game.transcript.close();

    std::string screen, transcript;
    for (const std::string& line : c.lines) {
      screen += line + "\n";
      // The same line ends in "\n" on the screen but in "\r\n" in the transcript.
      transcript += line + "\r\n";
    }
    EXPECT_EQ(terminal.screen_text(), screen)
        << "water " << c.water_days << " food " << c.food_days;
    EXPECT_EQ(files.contents[name], transcript)
        << "water " << c.water_days << " food " << c.food_days;
  }
  EXPECT_TRUE(dice.dice_asked().empty());
}

// The roll of 3 is within the chance of 15, so water is found and -1 + 2 leaves 1. The thirst line
// still shows, as it was decided before the check, and the transcript gets both warnings but
// neither the find nor the question.
TEST_F(SupplyReportTest, TheWaterCheckSitsBetweenThirstAndHungerOnTheScreenOnly) {
  game.state.water_days = -1;
  game.state.food_days = -1;
  game.state.water_chance = 15;
  dice.push(3);
  terminal.type("2");
  game.transcript.open(files, "trip.txt");

  supply_warnings(game);
  game.transcript.close();

  EXPECT_EQ(terminal.screen_text(),
            std::string(kThirsty) + "\n" + kFound + "\n" + kAsk + "2\n" + kHungry + "\n");
  EXPECT_EQ(files.contents["trip.txt"], std::string(kThirsty) + "\r\n" + kHungry + "\r\n");
  EXPECT_EQ(game.state.water_days, 1);
}

// The chance itself counts as a find: 15 against 15 on a hundred-sided die, and 6 + 3 gives 9
// days.
TEST_F(SupplyReportTest, ARollUpToTheChanceFindsWater) {
  game.state.water_days = 6;
  game.state.water_chance = 15;
  dice.push(15);
  terminal.type("3");

  supply_warnings(game);

  EXPECT_EQ(dice.dice_asked(), std::vector<float>{100});
  EXPECT_EQ(terminal.screen_text(), std::string(kFound) + "\n" + kAsk + "3\n");
  EXPECT_EQ(game.state.water_days, 9);
}

// One above the chance fails, 16 against 15, and a chance of 0 fails even on the lowest roll, 1.
TEST_F(SupplyReportTest, ARollAboveTheChanceOnADryDayOffersNothing) {
  const float chances[] = {15, 0};
  const float rolls[] = {16, 1};
  for (int i = 0; i < 2; ++i) {
    game.state.water_days = 6;
    game.state.water_chance = chances[i];
    dice.push(rolls[i]);

    supply_warnings(game);

    EXPECT_EQ(terminal.screen_text(), "") << "chance " << chances[i];
    EXPECT_EQ(game.state.water_days, 6) << "chance " << chances[i];
  }
  // Both rolls were drawn, so a chance of 0 still rolls the die.
  EXPECT_EQ(dice.remaining(), 0u);
}

// With 6 days of water the check does run, but the fixture's chance of 100 brings neither a roll
// nor the found line, and the dry weather offers nothing either.
TEST_F(SupplyReportTest, ASureChanceMakesNoRoll) {
  game.state.water_days = 6;

  supply_warnings(game);

  EXPECT_TRUE(dice.dice_asked().empty());
  EXPECT_EQ(terminal.screen_text(), "");
}

// Rain would be offered if the check ran, so an empty screen shows that 7 days is enough to skip
// it. Under water the thirst warnings still come at -3 days, but no check follows.
TEST_F(SupplyReportTest, AWeekOfWaterOrTravelUnderWaterMakesNoCheck) {
  game.state.day_weather = "Rain";
  game.state.water_chance = 15;
  game.state.water_days = 7;
  supply_warnings(game);
  EXPECT_EQ(terminal.screen_text(), "");

  game.state.water_days = -3;
  game.state.underwater = true;
  supply_warnings(game);
  EXPECT_EQ(terminal.screen_text(), std::string(kThirsty) + "\n" + kThirstDead + "\n");

  EXPECT_TRUE(dice.dice_asked().empty());
}

struct WeatherCase {
  std::string day;
  std::string night;
  const char* message;
};

// The day's weather is looked at before the night's: Snow then Rain melts snow, Rain then Snow
// catches rain. The night counts when the day is clear, and the storm forms count as their plain
// kind.
TEST_F(SupplyReportTest, RainOrSnowCanBeCollected) {
  const WeatherCase cases[] = {
      {"Snow", "Rain", kMelt},       {"Rain", "Snow", kCatch},       {"Clear", "Snow", kMelt},
      {"Clear", "Rain", kCatch},     {"Rainstorm", "Clear", kCatch}, {"Snowstorm", "Rain", kMelt},
      {"Clear", "Snowstorm", kMelt},
  };
  for (const WeatherCase& c : cases) {
    game.state.water_days = 0;
    game.state.day_weather = c.day;
    game.state.night_weather = c.night;
    terminal.clear();
    terminal.type("1");

    find_water(game);

    EXPECT_EQ(terminal.screen_text(), std::string(c.message) + "\n" + kAsk + "1\n")
        << c.day << " / " << c.night;
    EXPECT_EQ(game.state.water_days, 1) << c.day << " / " << c.night;
  }
}

// 90 against 15 finds no source, and the check then goes on to the weather instead of ending.
TEST_F(SupplyReportTest, AFailedRollStillOffersTheRain) {
  game.state.day_weather = "Rain";
  game.state.water_chance = 15;
  dice.push(90);
  terminal.type("1");

  find_water(game);

  EXPECT_EQ(terminal.screen_text(), std::string(kCatch) + "\n" + kAsk + "1\n");
}

struct GainCase {
  float water_days;
  std::vector<std::string> typed;  // the last one is the answer taken
  float result;
};

// The limit is on the sum, not on the gain: -5 and -32764 would make -32769, below the 16-bit
// range, so the question is asked again and -1 then gives -6. From -40000 a gain of 72767 is
// taken, as it lands exactly on 32767, while 1E6 overshoots to 960000 and is refused.
TEST_F(SupplyReportTest, TheGainIsAddedAsTypedWhileItFitsTheWaterRecord) {
  const GainCase cases[] = {
      {0, {"2.5"}, 2.5f},         {3, {"-1"}, 2},         {0, {"32767"}, 32767},
      {0, {"-32768"}, -32768},    {0, {"40000", "2"}, 2}, {0, {"32767.5", "0"}, 0},
      {-5, {"-32764", "-1"}, -6}, {0, {"1E39", "4"}, 4},  {0, {"lots", "1"}, 1},
      // Water already beyond the menu's 16 bits after some 32,000 thirsty
      // days: what takes it no further out is taken, so the question ends.
      {-40000, {"0"}, -40000},         {-40000, {"-1", "5"}, -39995},
      {-40000, {"1E6", "50000"}, 10000}, {-40000, {"72767"}, 32767},
      {40000, {"1", "-1"}, 39999},       {-40000, {"-3.4E38", "1E39", "0"}, -40000},
      // The answer is a single before it is added: 2.6 is 2.5999999 as a
      // single, so -3 and 2.6 leave -0.4000001, not the single nearest -0.4.
      {-3, {"2.6"}, -0.40000010f},       {0, {"0.1"}, 0.1f},
  };
  for (const GainCase& c : cases) {
    game.state.water_days = c.water_days;
    terminal.clear();
    // Rain makes sure the question is reached, since the fixture's dry day would offer nothing.
    game.state.day_weather = "Rain";
    for (const std::string& answer : c.typed) terminal.type(answer);

    find_water(game);

    std::string screen = std::string(kCatch) + "\n";
    for (size_t i = 0; i < c.typed.size(); ++i) {
      screen += kAsk + c.typed[i] + "\n";
      // Only refused answers are followed by this line; the last one typed is taken and ends the
      // question.
      if (i + 1 < c.typed.size()) screen += "Redo from start\n";
    }
    EXPECT_EQ(terminal.screen_text(), screen) << c.typed.front();
    // An exact comparison, not a near one, so that rounding in the wrong place shows up.
    EXPECT_EQ(game.state.water_days, c.result) << c.typed.front();
  }
}

}  // namespace

}  // namespace hexwend
