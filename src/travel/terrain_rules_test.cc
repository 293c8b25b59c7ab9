/*
 * Runs the terrain rules over whole descriptions and checks the state they leave for the day. A
 * test puts a description in the record buffer, queues the answer if a question is due, and then
 * calls apply_terrain_rules, which reads that answer in the middle of its scan. The fixture is new
 * for each test, but within one test the GameState carries over from call to call. Several tests
 * depend on that, since the water switches and the kept answer outlive a day.
 */
#include "travel/terrain_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "console/files.h"
#include "console/scripted_terminal.h"
#include "game/dice.h"

namespace {

// The closing "? " is not in the text the rules print; it comes from asking with an empty prompt.
constexpr const char* kQuestion = "Do you have facilities to go over water (Y/N) ? ";

class TerrainRulesTest : public ::testing::Test {
 protected:
  // Direction 0 is a stay, which would zero the miles and hide what the scan worked out.
  TerrainRulesTest() { game.state.direction = 1; }

  // Sets the party's hex. The rules roll no die: the day's checks are only
  // counted here and rolled later in the day.
  void day_in(const std::string& description) {
    game.record_buffer = TerrainRecord::make(description);
  }

  // Members are built in the order declared, so the terminal must precede the console, and both
  // the game that refers to them.
  ScriptedTerminal terminal;
  Console console{terminal};
  FixedDice dice;
  MemoryFiles files;
  Game game{console, dice, files};
};

struct ScanCase {
  std::string description;
  float daily_miles;
  float encounter_checks;
  float water_chance;
  int16_t rain_threshold_adjust;
  float water_days;
};

// Word order matters. Mountains set 5 miles and a later pass doubles them to 10, but a pass before
// mountains is overwritten by their 5. Plains first shut the mountain rule out; plains last
// restore 20 miles yet leave the mountains' -15 on the rain threshold. A forest sets 10 miles and
// a river halves what it finds, hence 5 or 10. In the last row HILL begins at position 66, so the
// scan must reach that far.
TEST_F(TerrainRulesTest, KeywordsOfTheDescriptionSetTheDay) {
  const ScanCase cases[] = {
      {"Open grassland with scattered farms", 20, 3, 15, 0, 16},
      {"dense old forest", 10, 6, 25, -15, 16},
      {"Plains rising to mountains", 20, 3, 20, 0, 16},
      {"Mountains falling to plains", 20, 3, 20, -15, 16},
      {"Smoking volcano", 5, 2, 25, -15, 16},
      {"Mountains with a high pass", 10, 2, 25, -15, 16},
      {"A pass into the mountains", 5, 2, 25, -15, 16},
      {"Plains, a pass", 20, 3, 20, 0, 16},
      {"Forest along a river", 5, 6, 100, -15, 16},
      {"River through a forest", 10, 6, 25, -15, 16},
      {"Desert and more desert", 10, 3, 1, 15, 14},
      {"Rocky coast by the sea, windy", 20, 3, 0, 0, 16},
      {"Rocky coast by the sea and cliffs", 20, 3, 15, 0, 16},
      {"Stormy seas", 20, 3, 15, 0, 16},
      {"Grey ocean", 20, 3, 0, 0, 16},
      {"Still blue lake", 20, 3, 100, 0, 16},
      {"Reed swamp", 10, 6, 100, 0, 16},
      {"Green hills", 10, 3, 15, 0, 16},
      {"Brigand holds", 10, 3, 15, 19, 15},
      {std::string(66, ' ') + "HILL", 10, 3, 15, 0, 16},
  };
  for (const ScanCase& c : cases) {
    // The defaults set at the start of each call do not cover water_days, so without this the two
    // days lost to the desert row would carry into later rows.
    game.state.water_days = 16;
    day_in(c.description);

    apply_terrain_rules(game);

    const GameState& state = game.state;
    EXPECT_FLOAT_EQ(state.daily_miles, c.daily_miles) << c.description;
    EXPECT_FLOAT_EQ(state.encounter_checks, c.encounter_checks) << c.description;
    EXPECT_FLOAT_EQ(state.water_chance, c.water_chance) << c.description;
    EXPECT_EQ(state.rain_threshold_adjust, c.rain_threshold_adjust) << c.description;
    EXPECT_FLOAT_EQ(state.water_days, c.water_days) << c.description;
    EXPECT_TRUE(dice.dice_asked().empty()) << c.description;
  }
  EXPECT_EQ(terminal.screen_text(), "");
}

// This holds only while no "Y" is kept; a kept one would put the craft back at the next position.
TEST_F(TerrainRulesTest, LandKeywordsTakeTheWaterCraftAway) {
  game.state.water_craft = 1;
  day_in("Green hills");

  apply_terrain_rules(game);

  EXPECT_EQ(game.state.water_craft, 0);
}

// The crossing dismounts the party during the scan, before mounts are counted, so the 30 miles are
// the craft's own and are not doubled. The screen shows the letter as typed, while the state keeps
// it in capitals.
TEST_F(TerrainRulesTest, DeepWaterByCraft) {
  game.state.mounted = 1;
  day_in("Deep water, forty fathoms");
  terminal.type("y");

  apply_terrain_rules(game);

  const GameState& state = game.state;
  EXPECT_EQ(terminal.screen_text(), std::string(kQuestion) + "y\n");
  EXPECT_EQ(state.over_water_answer, "Y");
  EXPECT_EQ(state.water_craft, 1);
  EXPECT_EQ(state.underwater, 0);
  EXPECT_EQ(state.mounted, 0);
  EXPECT_EQ(state.daily_miles, 30);
  EXPECT_EQ(state.encounter_checks, 0.1f);
  EXPECT_TRUE(dice.dice_asked().empty());
}

TEST_F(TerrainRulesTest, DeepWaterUnderWater) {
  day_in("Deep water, forty fathoms");
  terminal.type("N");

  apply_terrain_rules(game);

  const GameState& state = game.state;
  EXPECT_EQ(state.over_water_answer, "N");
  EXPECT_EQ(state.water_craft, 0);
  EXPECT_EQ(state.underwater, 1);
  EXPECT_EQ(state.encounter_checks, 6);
  // The default 20 miles are divided once, at the one position where FATH starts. The double
  // division and the cast match the rule's own, so exact equality holds.
  EXPECT_EQ(state.daily_miles, static_cast<float>(20.0 / 3.0));
  EXPECT_TRUE(dice.dice_asked().empty());
}

// Neither switch is set by such an answer; the craft comes from the deep-water branch that runs
// whenever the party is not under water.
TEST_F(TerrainRulesTest, AnyOtherAnswerCrossesByCraft) {
  day_in("Deep water, forty fathoms");
  terminal.type("maybe");

  apply_terrain_rules(game);

  EXPECT_EQ(game.state.over_water_answer, "MAYBE");
  EXPECT_EQ(game.state.water_craft, 1);
  EXPECT_EQ(game.state.underwater, 0);
  EXPECT_EQ(game.state.daily_miles, 30);
}

TEST_F(TerrainRulesTest, TheAnswerHoldsOnLaterDaysOnLand) {
  day_in("Deep water, forty fathoms");
  terminal.type("Y");
  apply_terrain_rules(game);

  // Plains clear the craft at their own position; the kept answer gives it back
  // at every position after.
  day_in("Grassy plains");
  apply_terrain_rules(game);

  EXPECT_EQ(game.state.water_craft, 1);
  EXPECT_EQ(game.state.underwater, 0);
  EXPECT_EQ(game.state.daily_miles, 20);
  EXPECT_EQ(terminal.keys_left(), 0u);
}

TEST_F(TerrainRulesTest, NoQuestionWhileCraftOrUnderwaterIsOn) {
  game.state.water_craft = 1;
  day_in("Deep water, forty fathoms");
  apply_terrain_rules(game);
  EXPECT_EQ(game.state.daily_miles, 30);

  // No answer has been given, so nothing in the scan would swap the switches; the test does it by
  // hand.
  game.state.water_craft = 0;
  game.state.underwater = 1;
  day_in("Deep water, forty fathoms");
  apply_terrain_rules(game);
  EXPECT_EQ(game.state.encounter_checks, 6);

  EXPECT_EQ(terminal.screen_text(), "");
}

// With both switches cleared (by the help menu, say) and the old answer kept,
// the answer sets them again at the first position, so only a description
// that starts with the keyword asks anew.
TEST_F(TerrainRulesTest, ClearedSwitchesAskAgainOnlyAtTheFirstPosition) {
  // FATH starts at position 18 here, long after the kept "Y" has turned the craft on at position
  // 0.
  game.state.over_water_answer = "Y";
  day_in("Deep water, forty fathoms");
  apply_terrain_rules(game);
  EXPECT_EQ(terminal.screen_text(), "");

  // The first scan left the craft on. Once it is cleared, FATH at position 0 is met before the
  // kept answer is applied, so the question comes and "N" replaces "Y".
  game.state.water_craft = 0;
  day_in("Fathomless deep");
  terminal.type("N");
  apply_terrain_rules(game);
  EXPECT_EQ(terminal.screen_text(), std::string(kQuestion) + "N\n");
  EXPECT_EQ(game.state.underwater, 1);
}

// Plains give 20 miles, doubled to 40 and cut to 30, which also sets hex_miles and advance.
// Mountains give 5, doubled to 10, which stays within the hex and must leave both fields as they
// were.
TEST_F(TerrainRulesTest, MountsDoubleTheMilesUpToAHex) {
  game.state.mounted = 1;
  day_in("Grassy plains");
  apply_terrain_rules(game);
  EXPECT_EQ(game.state.daily_miles, 30);
  EXPECT_EQ(game.state.hex_miles, 30);
  EXPECT_EQ(game.state.advance, 1);

  game.state.hex_miles = 15;
  game.state.advance = 0;
  day_in("Mountains");
  apply_terrain_rules(game);
  EXPECT_EQ(game.state.daily_miles, 10);
  EXPECT_EQ(game.state.hex_miles, 15);
  EXPECT_EQ(game.state.advance, 0);
}

// Flight replaces the miles instead of multiplying them, so the swamp's 10 become 30. It is
// applied after mounts, and the second call adds its day of water to the 17 left by the first.
TEST_F(TerrainRulesTest, FlightGoesThirtyMilesAndSavesTheWater) {
  game.state.flying = 1;
  day_in("Reed swamp");
  apply_terrain_rules(game);
  EXPECT_EQ(game.state.daily_miles, 30);
  EXPECT_EQ(game.state.water_days, 17);

  game.state.mounted = 1;
  day_in("Grassy plains");
  apply_terrain_rules(game);
  EXPECT_EQ(game.state.daily_miles, 30);
  EXPECT_EQ(game.state.water_days, 18);
}

// The forest's 10 miles are doubled to 20 for the mounts and zeroed as the last step, which
// touches nothing but the miles.
TEST_F(TerrainRulesTest, AStayHasNoMilesButKeepsTheChecks) {
  game.state.direction = 0;
  game.state.mounted = 1;
  day_in("Old forest");

  apply_terrain_rules(game);

  EXPECT_EQ(game.state.daily_miles, 0);
  EXPECT_EQ(game.state.encounter_checks, 6);
}

}  // namespace
