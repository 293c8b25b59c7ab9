#include "rules/encounters/encounter_draw.h"

#include <gtest/gtest.h>

#include "testing/test_world.h"

namespace hexwend {

namespace {

EncounterTables tables_of(const char* text) {
  EncounterTablesRead read = parse_encounter_tables(text, {"FORE", "HILL"});
  EXPECT_TRUE(read.problems.empty()) << read.problems.front().reason;
  return read.tables;
}

TEST(EncounterDraw, RollsEachDieAsideAndAddsTheModifier) {
  FixedDice dice{3, 4, 2};
  EXPECT_EQ(roll_dice(DiceExpression{.count = 3, .sides = 4, .modifier = -1}, dice), 8);
  EXPECT_EQ(dice.dice_asked(), (std::vector<float>{4, 4, 4}));
}

// Only an expression that stands apart is rolled: the d of a word, a map
// label such as D4 and a number with a letter after it stay as written.
TEST(EncounterDraw, RollsTheExpressionsOfATextAndLeavesTheRestAlone) {
  struct Case {
    const char* text;
    std::initializer_list<float> rolls;
    const char* rolled;
  } cases[] = {
      {"Wolves (2d4)", {3, 4}, "Wolves (7)"},
      {"1d4+1 bandits and d6 mules", {2, 5}, "3 bandits and 5 mules"},
      {"Smugglers from D4 with 2d6x rum and d", {}, "Smugglers from D4 with 2d6x rum and d"},
      {"a red10 sign, 3d6-2 goblins", {1, 1, 1}, "a red10 sign, 1 goblins"},
      {"2d6+", {6, 6}, "12+"},
  };
  for (const Case& c : cases) {
    FixedDice dice(c.rolls);
    EXPECT_EQ(roll_dice_in_text(c.text, dice), c.rolled) << c.text;
    EXPECT_EQ(dice.remaining(), 0u) << c.text;
  }
}

TEST(EncounterDraw, FixedDicePickTheEntryAndRollItsDice) {
  EncounterTables tables = tables_of(
      "table FORE 2d6\n2-6 Wolves (2d4)\n7 Nothing\n8-12 Bandits (1d6+2) with d4 mules\n"
      "table HILL\n3 Goats (3d6)\n1 A hermit\n");
  struct Case {
    const char* table;
    std::initializer_list<float> rolls;
    int roll;
    const char* text;
    std::vector<float> dice;
  } cases[] = {
      {"FORE", {1, 4, 2, 3}, 5, "Wolves (5)", {6, 6, 4, 4}},
      {"FORE", {3, 4}, 7, "Nothing", {6, 6}},
      {"FORE", {6, 6, 6, 1}, 12, "Bandits (8) with 1 mules", {6, 6, 6, 4}},
      {"HILL", {3, 1, 2, 3}, 0, "Goats (6)", {4, 6, 6, 6}},
      {"HILL", {4}, 0, "A hermit", {4}},
  };
  for (const Case& c : cases) {
    FixedDice dice(c.rolls);
    MetEncounter met = draw_encounter(*tables.find(c.table), dice);
    EXPECT_EQ(met.table, c.table);
    EXPECT_EQ(met.roll, c.roll) << c.text;
    EXPECT_EQ(met.text, c.text);
    EXPECT_EQ(dice.dice_asked(), c.dice) << c.text;
  }
}

TEST(EncounterDraw, TheLineNamesTheTableAndTheRollOfItsDie) {
  EXPECT_EQ(met_encounter_line({"FORE", 14, "Wolves (7)"}), "  FORE 14: Wolves (7)");
  EXPECT_EQ(met_encounter_line({"HILL", 0, "Goats (11)"}), "  HILL: Goats (11)");
  // The longest key, roll and entry still fit on the 80-column screen.
  MetEncounter longest{"default", 1000, std::string(EncounterTableLimits::kEntryLength, 'x')};
  EXPECT_LE(met_encounter_line(longest).size(), 80u);
}

TEST(EncounterDraw, EachEncounterOfTheDayIsKeptOnTheDayAndNothingShown) {
  TestWorld world({TerrainRecord::make("Dark FOREst")});
  world.game.encounter_tables = tables_of("table FORE d6\n1-3 Wolves (1d4)\n4-6 A woodcutter\n");
  world.game.state.encounters = 2;
  world.dice_results({2, 3, 6});
  draw_day_encounters(world.game, "Dark FOREst");
  EXPECT_EQ(world.terminal.screen_text(), "") << "the report shows them";
  const std::vector<MetEncounter>& met = world.game.state.today.met;
  ASSERT_EQ(met.size(), 2u);
  EXPECT_EQ(met_encounter_line(met[0]), "  FORE 2: Wolves (3)");
  EXPECT_EQ(met_encounter_line(met[1]), "  FORE 6: A woodcutter");
  EXPECT_EQ(world.dice.remaining(), 0u);
}

TEST(EncounterDraw, NothingIsDrawnWithoutTablesOrEncounters) {
  TestWorld world({TerrainRecord::make("Dark FOREst")});
  world.game.state.encounters = 2;
  draw_day_encounters(world.game, "Dark FOREst");  // no tables: no roll asked for
  EXPECT_FALSE(world.game.state.today.no_encounter_table);
  world.game.encounter_tables = tables_of("table FORE\n1 Wolves\n");
  world.game.state.encounters = 0;
  draw_day_encounters(world.game, "Dark FOREst");
  EXPECT_TRUE(world.game.state.today.met.empty());
  EXPECT_TRUE(world.dice.dice_asked().empty());
  world.game.state.encounters = 1;
  draw_day_encounters(world.game, "Open heath");
  EXPECT_TRUE(world.game.state.today.no_encounter_table);
  EXPECT_TRUE(world.game.state.today.met.empty());
}

}  // namespace

}  // namespace hexwend
