#include "rules/encounters/encounter_draw.h"

#include <gtest/gtest.h>

#include <vector>

#include "testing/fixed_dice.h"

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

// The day's draw: one entry per encounter from the table of the party's
// hex, into the day's record.
TEST(EncounterDraw, EachEncounterOfTheDayIsDrawnIntoTheDaysRecord) {
  EncounterTables tables = tables_of("table FORE d6\n1-3 Wolves (1d4)\n4-6 A woodcutter\n");
  GameState state;
  state.encounters = 2;
  FixedDice dice{2, 3, 6};

  draw_day_encounters(state, dice, &tables, "Dark FOREst");

  ASSERT_EQ(state.today.met.size(), 2u);
  EXPECT_EQ(state.today.met[0].table, "FORE");
  EXPECT_EQ(state.today.met[0].roll, 2);
  EXPECT_EQ(state.today.met[0].text, "Wolves (3)");
  EXPECT_EQ(state.today.met[1].roll, 6);
  EXPECT_EQ(state.today.met[1].text, "A woodcutter");
  EXPECT_FALSE(state.today.no_encounter_table);
  EXPECT_EQ(dice.dice_asked(), (std::vector<float>{6, 4, 6}));
}

// No die is rolled without tables or without encounters; a hex whose terrain
// has no table (and a world without a default one) is noted as such.
TEST(EncounterDraw, NothingIsDrawnWithoutTablesEncountersOrATable) {
  EncounterTables tables = tables_of("table FORE\n1 Wolves\n");
  struct Case {
    const char* what;
    bool with_tables;
    float encounters;
    const char* description;
    bool no_table;
  } cases[] = {
      {"no tables", false, 2, "Dark FOREst", false},
      {"no encounters", true, 0, "Dark FOREst", false},
      {"no table for the hex", true, 1, "Open heath", true},
  };
  for (const Case& c : cases) {
    GameState state;
    state.encounters = c.encounters;
    FixedDice dice;
    draw_day_encounters(state, dice, c.with_tables ? &tables : nullptr, c.description);
    EXPECT_TRUE(state.today.met.empty()) << c.what;
    EXPECT_EQ(state.today.no_encounter_table, c.no_table) << c.what;
    EXPECT_TRUE(dice.dice_asked().empty()) << c.what;
  }
}

}  // namespace

}  // namespace hexwend
