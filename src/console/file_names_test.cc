/*
 * Checks how a typed name becomes a file name, first directly from a table, then through a Console
 * on a scripted terminal.
 */
#include "console/file_names.h"

#include <gtest/gtest.h>

#include "testing/scripted_terminal.h"

namespace hexwend {

namespace {

TEST(FileNamesTest, TheExtensionIsAddedUnlessTheNameEndsWithIt) {
  struct Case {
    std::string typed, extension;
    std::optional<std::string> file;
  } cases[] = {
      {"trip", ".GAM", "trip.GAM"},
      {"trip.GAM", ".GAM", "trip.GAM"},
      {"marrowick.gam", ".GAM", "marrowick.gam"},
      {"Trip.GaM", ".GAM", "Trip.GaM"},
      {"trip.txt", ".GAM", "trip.txt.GAM"},
      {"tripGAM", ".GAM", "tripGAM.GAM"},  // the point belongs to the extension
      {"trip.GAM.bak", ".GAM", "trip.GAM.bak.GAM"},
      {"trip.TXT", ".txt", "trip.TXT"},
      {"old trip", ".txt", "old trip.txt"},
      {"", ".GAM", std::nullopt},
      {"   ", ".GAM", std::nullopt},
      {".GAM", ".GAM", std::nullopt},
      {"  .gam", ".GAM", std::nullopt},
      {".txt", ".txt", std::nullopt},
      {"GAM", ".GAM", "GAM.GAM"},
  };
  // The quotes in the failure message make an empty or blank name visible.
  for (const Case& c : cases) {
    EXPECT_EQ(file_name_for(c.typed, c.extension), c.file) << "'" << c.typed << "'";
  }
}

TEST(FileNamesTest, AnEmptyNameIsAskedAgain) {
  ScriptedTerminal terminal;
  Console console(terminal);
  // Four answers to refuse, then a good one. The quoted spaces are refused only if ask_text()
  // drops the quotes, since a quote would count as a name.
  for (const char* line : {"", "   ", "\"  \"", ".GAM", "trip.gam"}) terminal.type(line);

  EXPECT_EQ(ask_for_file(console, "SAVE GAME AS:", ".GAM"), "trip.gam");

  // Nothing left over shows that the question was repeated until the last line.
  EXPECT_EQ(terminal.keys_left(), 0u);
  EXPECT_EQ(terminal.screen_text(),
            "SAVE GAME AS:? \nSAVE GAME AS:?    \nSAVE GAME AS:? \"  \"\n"
            "SAVE GAME AS:? .GAM\nSAVE GAME AS:? trip.gam\n");
}

}  // namespace

}  // namespace hexwend
