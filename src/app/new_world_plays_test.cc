// The world tool and the game together: a world made by `hexwend-world new`
// is one the game plays at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "day/play.h"
#include "testing/memory_files.h"
#include "testing/scripted_terminal.h"
#include "worldtool/world_commands.h"
#include "draw/map_analysis.h"
#include "worldtool/world_survey.h"

namespace hexwend {

namespace {

// `new` writes and compiles a world; copied out of its folder, it starts and
// plays a day at once, at the example hex its description names.
TEST(NewWorld, WritesACompiledWorldThatPlaysAtOnce) {
  MemoryFiles files;
  std::string out;
  std::string err;
  ASSERT_EQ(run_world_command({"new", "tern"}, files, &out, &err), kDone) << out << err;
  EXPECT_NE(out.find("World tern: playable"), std::string::npos) << out;
  EXPECT_NE(out.find("Play it: hexwend --world tern\n"), std::string::npos) << out;
  for (const char* name : {"map.src", "terrain.src", "MODULES.DAT", "ENCOUNTERS.DAT", "WORLD.DAT",
                           "EVENTS.DAT", "README.md",
                           "MAP.DAT", "terrain.dat"}) {
    EXPECT_TRUE(files.exists(std::string("tern/") + name)) << name;
  }
  WorldSurvey survey = survey_world(files, "tern");
  ASSERT_TRUE(survey.description);
  EXPECT_EQ(survey.description->keys_given, (std::vector<std::string>{"name", "example"}));
  EXPECT_EQ(survey.encounter_tables,
            (std::vector<std::string>{"FORE", "HILL", "MOUN", "SWAM", "default"}));
  EXPECT_TRUE(survey.playable());
  ASSERT_EQ(survey.places.size(), 1u);
  EXPECT_EQ(place_name(survey.places[0].description), "Saltby") << "named on the map";
  EXPECT_TRUE(survey.places[0].special) << "the town offers jobs";

  ScriptedTerminal terminal({"n", "n", "n", "n", "d4", "85", "H", "?", "15"});
  Console console(terminal);
  RandomDice dice(7);
  MemoryFiles world;
  for (const auto& [name, text] : files.contents) world.contents[name.substr(5)] = text;
  Game game(console, dice, world);
  EXPECT_THROW(play(game), QuitGame);
  auto shown = [&](const std::string& text) {
    return terminal.history().find(text) != std::string::npos;
  };
  EXPECT_TRUE(shown("\n                              World of Tern\n"));
  EXPECT_TRUE(shown("(e.g. TERN: COL D4, DIAG 85)"));
  EXPECT_TRUE(shown("TERRAIN:  Saltby, a harbour town behind a stone wall"));
  EXPECT_TRUE(shown("JOB OFFER")) << "the day after a stay in the town";
  EXPECT_EQ(game.state.julian_day, 3);
}

}  // namespace

}  // namespace hexwend
