/*
 * Checks how drawn encounters are worded and how the ENCOUNTERS line looks with and without them.
 * The report tests fill the state by hand, since the report only reads what the day's rules left
 * there, and send one ReportOut to both the screen and the transcript.
 */
#include "day/encounter_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/number_text.h"
#include "testing/test_world.h"
#include "world/encounter_tables.h"

namespace hexwend {

namespace {

TEST(EncounterReport, TheLineNamesTheTableAndTheRollOfItsDie) {
  EXPECT_EQ(met_encounter_line({"FORE", 14, "Wolves (7)"}), "  FORE 14: Wolves (7)");
  // A roll of 0 drops the number, while -2 is still printed: only zero means there is no die roll
  // to show.
  EXPECT_EQ(met_encounter_line({"HILL", 0, "Goats (11)"}), "  HILL: Goats (11)");
  EXPECT_EQ(met_encounter_line({"FORE", -2, "Nothing"}), "  FORE -2: Nothing");
  // The longest key, roll and entry still fit on the 80-column screen.
  MetEncounter longest{"default", 1000, std::string(EncounterTableLimits::kEntryLength, 'x')};
  // Around the entry stand 16 characters: two spaces, "default", a space, "1000" and ": ". That
  // leaves 64 columns for the entry.
  EXPECT_LE(met_encounter_line(longest).size(), 80u);
}

// The ENCOUNTERS line, then each encounter drawn under it in the order
// drawn, on the screen and in the transcript; the report rolls nothing.
TEST(EncounterReport, EachEncounterOfTheDayStandsUnderTheEncountersLine) {
  struct Case {
    const char* what;
    float encounters;
    std::vector<MetEncounter> met;
    bool no_table;
    std::string lines;  // under the ENCOUNTERS line
  } cases[] = {
      {"two drawn",
       2,
       {{"FORE", 2, "Wolves (3)"}, {"FORE", 6, "A woodcutter"}},
       false,
       "  FORE 2: Wolves (3)\n  FORE 6: A woodcutter\n"},
      {"no table", 1, {}, true, "  (no encounter table for this terrain)\n"},
      {"encounters in a world without tables", 1, {}, false, ""},
      {"none", 0, {}, false, ""},
  };
  for (const Case& c : cases) {
    TestWorld world({TerrainRecord::make("Dark FOREst")});
    GameState& s = world.game.state;
    s.encounters = c.encounters;
    s.today.met = c.met;
    s.today.no_encounter_table = c.no_table;
    world.game.transcript.open(world.files, "trip.txt");
    ReportOut out(world.console, world.game.transcript);

    report_encounters(s, out);
    world.game.transcript.close();

    const std::string count = single_text(c.encounters);
    EXPECT_EQ(world.terminal.screen_text(), "ENCOUNTERS: " + count + "\n" + c.lines) << c.what;
    std::string transcript = "ENCOUNTERS: " + count + "\n" + c.lines;
    // The transcript ends its lines with "\r\n". The step of 2 passes the inserted "\r" and the
    // "\n" behind it; a step of 1 would find the same "\n" again and never finish.
    for (size_t at = 0; (at = transcript.find('\n', at)) != std::string::npos; at += 2) {
      transcript.insert(at, "\r");
    }
    EXPECT_EQ(world.files.contents["trip.txt"], transcript) << c.what;
    EXPECT_TRUE(world.dice.dice_asked().empty()) << c.what;
  }
}

// Only the word blinks, and only on a day with encounters.
TEST(EncounterReport, OnlyTheWordEncountersBlinks) {
  TestWorld world({TerrainRecord::make("Dark FOREst")});
  ReportOut out(world.console, world.game.transcript);
  world.game.state.encounters = 2;
  report_encounters(world.game.state, out);
  EXPECT_EQ(world.terminal.screen()[0], "ENCOUNTERS:  2 ");
  EXPECT_EQ(world.terminal.colour_at(0, 1), kBlinking);
  EXPECT_EQ(world.terminal.colour_at(0, 10), kBlinking);
  // The ten letters fill columns 1 to 10, so column 11 is the colon.
  EXPECT_EQ(world.terminal.colour_at(0, 11), kNormal);
  // The second report lands on row 1, below the first, as rows count from 0 and columns from 1.
  world.game.state.encounters = 0;
  report_encounters(world.game.state, out);
  EXPECT_EQ(world.terminal.colour_at(1, 1), kNormal);
}

}  // namespace

}  // namespace hexwend
