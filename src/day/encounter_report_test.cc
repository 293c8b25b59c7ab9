#include "day/encounter_report.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/test_world.h"
#include "world/encounter_tables.h"

namespace hexwend {

namespace {

TEST(EncounterReport, TheLineNamesTheTableAndTheRollOfItsDie) {
  EXPECT_EQ(met_encounter_line({"FORE", 14, "Wolves (7)"}), "  FORE 14: Wolves (7)");
  EXPECT_EQ(met_encounter_line({"HILL", 0, "Goats (11)"}), "  HILL: Goats (11)");
  EXPECT_EQ(met_encounter_line({"FORE", -2, "Nothing"}), "  FORE -2: Nothing");
  // The longest key, roll and entry still fit on the 80-column screen.
  MetEncounter longest{"default", 1000, std::string(EncounterTableLimits::kEntryLength, 'x')};
  EXPECT_LE(met_encounter_line(longest).size(), 80u);
}

// Each line on the screen and in the transcript, in the order drawn; the
// report rolls nothing.
TEST(EncounterReport, EachEncounterOfTheDayIsShownInTheTranscript) {
  struct Case {
    const char* what;
    std::vector<MetEncounter> met;
    bool no_table;
    std::string lines;
  } cases[] = {
      {"two drawn",
       {{"FORE", 2, "Wolves (3)"}, {"FORE", 6, "A woodcutter"}},
       false,
       "  FORE 2: Wolves (3)\n  FORE 6: A woodcutter\n"},
      {"no table", {}, true, "  (no encounter table for this terrain)\n"},
      {"none", {}, false, ""},
  };
  for (const Case& c : cases) {
    TestWorld world({TerrainRecord::make("Dark FOREst")});
    world.game.state.today.met = c.met;
    world.game.state.today.no_encounter_table = c.no_table;
    world.game.transcript.open(world.files, "trip.txt");

    show_day_encounters(world.game);
    world.game.transcript.close();

    EXPECT_EQ(world.terminal.screen_text(), c.lines) << c.what;
    std::string transcript = c.lines;
    for (size_t at = 0; (at = transcript.find('\n', at)) != std::string::npos; at += 2) {
      transcript.insert(at, "\r");
    }
    EXPECT_EQ(world.files.contents["trip.txt"], transcript) << c.what;
    EXPECT_TRUE(world.dice.dice_asked().empty()) << c.what;
  }
}

}  // namespace

}  // namespace hexwend
