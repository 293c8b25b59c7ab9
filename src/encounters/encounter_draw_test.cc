/*
 * Tests drawing encounters from parsed tables, first with dice whose results are fixed, then over
 * a whole journey with a seeded die. The small tests follow a draw from the table's roll to the
 * finished text, and check which dice were asked for as well as what came out. The last test plays
 * one journey with and without tables and compares the two day by day, since the draws must leave
 * weather, miles and route alone.
 */
#include "encounters/encounter_draw.h"

#include <gtest/gtest.h>

#include "game/party_setup.h"
#include "game/startup.h"
#include "game/test_world.h"
#include "game/turn_cycle.h"

namespace {

EncounterTables tables_of(const char* text) {
  EncounterTablesRead read = parse_encounter_tables(text);
  // The reason is read only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(read.problems.empty()) << read.problems.front().reason;
  return read.tables;
}

// A table with dice matches their total to a range: 1 + 4 = 5 falls in 2-6, and 2d4 then gives 2 +
// 3 = 5 wolves. HILL names no dice, so its numbers 3 and 1 are weights on a d4: a 3 still means
// goats, a 4 the hermit, and the roll is reported as 0.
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
    // The order of the dice shows that the table is rolled before the entry's own dice, and that
    // Nothing rolls no more.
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

TEST(EncounterDraw, EachEncounterOfTheDayIsShownInTheTranscriptAndKeptOnTheDay) {
  TestWorld world({TerrainRecord::make("Dark FOREst")});
  world.game.encounter_tables = tables_of("table FORE d6\n1-3 Wolves (1d4)\n4-6 A woodcutter\n");
  world.game.state.transcript_answer = "Y";
  world.game.transcript.open(world.files, "trip.txt");
  world.game.state.encounters = 2;
  // The 2 picks the wolves, the 3 is their 1d4, and the 6 picks the woodcutter, whose entry has no
  // dice.
  world.dice_results({2, 3, 6});
  meet_encounters(world.game, "Dark FOREst");
  world.game.transcript.close();
  EXPECT_EQ(world.files.contents["trip.txt"], "  FORE 2: Wolves (3)\r\n  FORE 6: A woodcutter\r\n");
  EXPECT_EQ(world.terminal.screen_text(), "  FORE 2: Wolves (3)\n  FORE 6: A woodcutter\n");
  // Ends the test on a wrong size, since met[1] is read next.
  ASSERT_EQ(world.game.state.today.met.size(), 2u);
  EXPECT_EQ(world.game.state.today.met[1].text, "A woodcutter");
  EXPECT_EQ(world.dice.remaining(), 0u);
}

TEST(EncounterDraw, NothingIsDrawnWithoutTablesOrEncounters) {
  TestWorld world({TerrainRecord::make("Dark FOREst")});
  world.game.state.encounters = 2;
  meet_encounters(world.game, "Dark FOREst");  // no tables: no roll asked for
  world.game.encounter_tables = tables_of("table FORE\n1 Wolves\n");
  world.game.state.encounters = 0;
  meet_encounters(world.game, "Dark FOREst");
  EXPECT_EQ(world.terminal.screen_text(), "");
  EXPECT_TRUE(world.dice.dice_asked().empty());
  // The tables hold only FORE, which this description lacks, so a notice is printed in place of an
  // entry.
  world.game.state.encounters = 1;
  meet_encounters(world.game, "Open heath");
  EXPECT_EQ(world.terminal.screen_text(), "  (no encounter table for this terrain)\n");
}

}  // namespace

namespace {

// A whole journey through a forest, played on the real two-stream die: the
// same seed gives the same weather, miles, encounters and route with the
// tables as without them; the tables only add what was met.
struct ForestJourney {
  explicit ForestJourney(bool with_tables) : dice(2024), game(console, dice, files) {
    TerrainRecord forest = TerrainRecord::make("Dark FOREst by the RIVEr");
    files.contents[kTerrainFileName] = forest.encode();
    std::string map;
    for (int i = 0; i < kMapColumns * kMapDiagonals; ++i) map += "1\r\n";
    files.contents[kMapFileName] = map;
    if (with_tables) {
      files.contents[kEncounterTablesFileName] =
          "table FORE 2d6\n2-6 Wolves (2d4)\n7-12 Woodcutters (1d6)\n";
    }
    // No transcript, no help, no mounts, a random entry, then south each day.
    for (const char* answer : {"n", "n", "n", "y"}) terminal.type(answer);
  }

  struct Day {
    std::string weather;
    float miles, encounters, column, diagonal;
    bool operator==(const Day&) const = default;
  };

  std::vector<Day> play(int days) {
    start_up(game);
    run_party_setup(game);
    // Enough water that no day asks for more.
    game.state.water_days = 1000;
    std::vector<Day> journey;
    for (int i = 0; i < days; ++i) {
      terminal.type(i % 2 ? "S" : "SW");
      run_day(game);
      const GameState& s = game.state;
      journey.push_back({s.day_weather + "/" + s.night_weather + "/" + s.wind + "/" +
                             std::to_string(s.day_temperature) + "/" +
                             std::to_string(s.night_temperature),
                         s.daily_miles, s.encounters, s.column, s.diagonal});
      // Counted apart from Day, because this number is meant to differ between the two journeys
      // compared.
      drawn += game.state.today.met.size();
    }
    return journey;
  }

  ScriptedTerminal terminal;
  Console console{terminal};
  RandomDice dice;
  MemoryFiles files;
  // Declared last because members are initialised in the order they stand, and this one is built
  // from console, dice and files.
  Game game;
  size_t drawn = 0;
};

// Both journeys start from the same seed, so a draw that disturbed the other rolls would show as a
// differing day.
TEST(EncounterDraw, TablesChangeNothingElseOfAJourney) {
  ForestJourney without(false), with(true);
  std::vector<ForestJourney::Day> plain = without.play(40);
  EXPECT_TRUE(plain == with.play(40));
  EXPECT_EQ(without.drawn, 0u);
  float counted = 0;
  for (const ForestJourney::Day& day : plain) counted += day.encounters;
  EXPECT_GT(counted, 0) << "the journey meets something to draw";
  // Each encounter of each day keeps one entry, so the two totals agree.
  EXPECT_EQ(static_cast<float>(with.drawn), counted);
}

}  // namespace
