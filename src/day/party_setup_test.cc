/*
 * Drives the set-up dialogue with scripted answers and checks the game state, screen and files it
 * leaves behind. Answers are used up in the order of the questions: transcript, file name if one
 * is wanted, help menu, mounts, entry. One answer too many or too few therefore shifts all those
 * after it. Queued dice results decide a random entry. The last test goes further and takes a
 * loaded game through the help menu, a played day and a new save.
 */
#include "day/party_setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "console/file_error.h"
#include "day/turn_cycle.h"
#include "referee/help_menu.h"
#include "referee/saved_games.h"
#include "testing/test_world.h"

namespace hexwend {

namespace {

TestWorld plains_world() { return TestWorld({TerrainRecord::make("Rolling PLAINS")}); }

// Counts the screen lines that begin with the prompt; rfind with position 0 can match only at the
// start of a line, so the same text further along does not count.
int count_prompts(const TestWorld& world, const std::string& prompt) {
  const auto& lines = world.terminal.screen();
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
    return line.rfind(prompt, 0) == 0;
  }));
}

// Only y or Y turns the transcript on. The name gets .txt when it lacks it, and a suffix already
// typed is kept in its own case, so "Trip.TXT" does not become "Trip.TXT.txt".
TEST(PartySetupTest, TranscriptAnswersAndNames) {
  struct Case {
    std::string answer, name, file;
  } cases[] = {{"y", "trip", "trip.txt"},
               {"Y", "trip.txt", "trip.txt"},
               {"y", "Trip.TXT", "Trip.TXT"},
               {"yes", "", ""},
               {"Y\t", "", ""}};  // the tab is part of the answer
  for (const Case& c : cases) {
    TestWorld world = plains_world();
    // An empty name marks a case where the file question must not come up, so the script leaves
    // the name out; otherwise it would be taken as the help menu's answer.
    if (c.name.empty()) {
      world.type({c.answer, "n", "n", "y"});
    } else {
      world.type({c.answer, c.name, "n", "n", "y"});
    }
    // Two results are enough for the random entry, one for the column and one for the diagonal.
    world.dice_results({5, 6});
    run_party_setup(world.game);
    const GameState& s = world.game.state;
    EXPECT_EQ(s.transcript_on(), !c.file.empty()) << c.answer;
    if (c.file.empty()) {
      EXPECT_TRUE(world.files.contents.count("trip.txt") == 0) << c.answer;
      continue;
    }
    EXPECT_EQ(s.transcript_name, c.file);
    // The whole content is compared, so set-up may write nothing beyond the first line and its CR
    // LF.
    EXPECT_EQ(world.files.contents[c.file], "This is the beginning of file " + c.file + "\r\n");
  }
}

// An empty name, blanks and a bare suffix are each refused, and "trip" is accepted at the fourth
// prompt. No keys left over shows that the later questions got their own answers.
TEST(PartySetupTest, AnEmptyTranscriptNameIsAskedAgain) {
  TestWorld world = plains_world();
  world.type({"y", "", "   ", ".txt", "trip", "n", "n", "y"});
  world.dice_results({5, 6});
  run_party_setup(world.game);
  EXPECT_EQ(count_prompts(world, "SAVE OUTPUT FILE AS:? "), 4);
  EXPECT_EQ(world.game.state.transcript_name, "trip.txt");
  EXPECT_EQ(world.files.contents.count(".txt"), 0u);
  EXPECT_EQ(world.terminal.keys_left(), 0u);
}

// The old text must stay in front unchanged, with the new session's first line added after it even
// though an identical line is already there.
TEST(PartySetupTest, AnEarlierTranscriptOfThatNameIsKept) {
  TestWorld world = plains_world();
  world.files.contents["trip.txt"] = "This is the beginning of file trip.txt\r\nlast week\r\n";
  world.type({"y", "trip", "n", "n", "y"});
  world.dice_results({5, 6});
  run_party_setup(world.game);
  EXPECT_EQ(world.files.contents["trip.txt"],
            "This is the beginning of file trip.txt\r\nlast week\r\n"
            "This is the beginning of file trip.txt\r\n");
}

// A transcript that cannot be written is told right under its name, and the
// set-up goes on: the days will try the file again.
TEST(PartySetupTest, ATranscriptThatCannotBeWrittenIsToldAndSetUpGoesOn) {
  TestWorld world = plains_world();
  world.files.failures["trip.txt"] = kPermissionDenied;
  world.type({"y", "trip", "n", "n", "y"});
  world.dice_results({5, 6});
  run_party_setup(world.game);
  const auto& screen = world.terminal.screen();
  auto named = std::find(screen.begin(), screen.end(), "SAVE OUTPUT FILE AS:? trip");
  ASSERT_NE(named, screen.end());
  EXPECT_EQ(named[1], "Transcript stopped for today: Permission denied: trip.txt");
  EXPECT_EQ(named[2], "HELP MENU (Y/N) ? n");
  EXPECT_TRUE(world.game.state.transcript_on());
  EXPECT_EQ(world.terminal.keys_left(), 0u);
}

// The first "n" answers the transcript question. Then "no", the empty answer and "x" each bring
// the help menu question back, and the next "n" leaves it: four prompts in all.
TEST(PartySetupTest, OnlyNLeavesTheHelpMenuQuestion) {
  TestWorld world = plains_world();
  world.type({"n", "no", "", "x", "n", "n", "y"});
  world.dice_results({5, 6});
  run_party_setup(world.game);
  EXPECT_EQ(count_prompts(world, "HELP MENU (Y/N) ? "), 4);
}

TEST(PartySetupTest, MountsAnswers) {
  for (auto [answer, mounted] : {std::pair{"y", 1}, {"Y", 1}, {"yes", 0}, {"n", 0}}) {
    TestWorld world = plains_world();
    world.type({"n", "n", answer, "y"});
    world.dice_results({5, 6});
    run_party_setup(world.game);
    EXPECT_EQ(world.game.state.mounted.number(), mounted) << answer;
    // The answer is kept in capitals whether or not it counts as a yes, so "yes" is stored as
    // "YES" while the party stays on foot.
    EXPECT_EQ(world.game.state.mounts_answer, std::string(answer) == "yes" ? "YES" : (mounted ? "Y" : "N"));
  }
}

// Both "no" and an empty answer lead to a random entry, since nothing but N or n asks for a typed
// one.
TEST(PartySetupTest, RandomEntryUnlessTheAnswerIsN) {
  for (std::string answer : {"y", "Y", "no", ""}) {
    TestWorld world = plains_world();
    world.type({"n", "n", "n", answer});
    world.dice_results({147, 96});
    run_party_setup(world.game);
    const GameState& s = world.game.state;
    EXPECT_EQ(world.dice.dice_asked(), (std::vector<float>{147, 96})) << answer;
    // The first result becomes the column and the second the diagonal. The saved position gets the
    // same pair, and the direction is left at code 0.
    EXPECT_EQ(s.position.column, 147);
    EXPECT_EQ(s.position.diagonal, 96);
    EXPECT_EQ(s.saved_position.column, 147);
    EXPECT_EQ(s.saved_position.diagonal, 96);
    EXPECT_EQ(s.direction.code(), 0);
    EXPECT_EQ(trim_right(world.game.record_buffer.description), "Rolling PLAINS") << "looked up";
  }
}

// The four n's decline the transcript, help menu, mounts and random entry. The 86 typed last is
// not the party's diagonal, which comes out as 45, but it remains in the direction as code 86. No
// dice are queued.
TEST(PartySetupTest, TypedEntryLeavesTheDiagonalInDirection) {
  TestWorld world = plains_world();
  world.type({"n", "n", "n", "n", "D4", "86"});
  run_party_setup(world.game);
  EXPECT_EQ(world.game.state.position.column, 82);
  EXPECT_EQ(world.game.state.position.diagonal, 45);
  EXPECT_EQ(world.game.state.direction.code(), 86);
}

TEST(PartySetupTest, LoadingAGameSkipsMountsAndEntry) {
  TestWorld world = plains_world();
  world.files.contents["trip.GAM"] = "23,45,585,12,\"Temparate Zone\",\"\",14.5,0,\"Y\",1,\"\",14.5,0,10\r\n";
  // "y" opens the menu, "9" loads a game, "trip" finds trip.GAM, and "14" leaves the menu. Nothing
  // is scripted for mounts or entry, so asking either would run out of input.
  world.type({"n", "y", "9", "trip", "14"});
  run_party_setup(world.game);
  const GameState& s = world.game.state;
  EXPECT_EQ(s.position.column, 23);
  EXPECT_EQ(s.position.diagonal, 45);
  // Set-up has already cleared the flag, and mounted comes from the record's tenth item, not from
  // a question.
  EXPECT_EQ(s.game_loaded, 0);
  EXPECT_EQ(s.mounted.number(), 1);
  EXPECT_EQ(count_prompts(world, "DO YOU WANT MOUNTS"), 0);
  EXPECT_EQ(world.terminal.keys_left(), 0u);
  EXPECT_TRUE(world.dice.dice_asked().empty());
}

// The items of a saved game's record line; none of the texts here holds a comma.
std::vector<std::string> record_items(const std::string& text) {
  // Cuts the record at its first CR, or takes the whole text if there is none, then splits at
  // commas. Quotes stay part of their items.
  std::string line = text.substr(0, text.find('\r'));
  std::vector<std::string> items;
  std::istringstream in(line);
  for (std::string item; std::getline(in, item, ',');) items.push_back(item);
  return items;
}

// Finds the text anywhere within a line, unlike count_prompts, which wants it at the start.
bool shown(const TestWorld& world, const std::string& text) {
  const auto& lines = world.terminal.screen();
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// A saved game edited by hand may hold any number in a switch or the
// position. Only 1 turns a switch on, the help menu shows the number as it
// stands, and the game plays a day and saves the numbers back as they were
// read; a 16-bit switch reads a fraction rounded to a whole number, as any
// 16-bit item does.
TEST(PartySetupTest, AHandEditedSavedGamePlaysAndSavesBackAsItWasRead) {
  // Mounted and flying are rounded on reading, so .5 becomes 0 and 1.5 becomes 2, and neither is
  // on. The day log keeps its fraction: .5 is saved as .5, which is why it has no separate saved
  // column. The last two rows hold a fractional position and one with a negative diagonal.
  struct Case {
    const char* column;
    const char* diagonal;
    const char* day_log;
    const char* mounted;
    const char* flying;
    bool mounted_on, flying_on, day_log_on;
    const char* mounted_saved;  // the item as the game saves it again
    const char* flying_saved;
  } cases[] = {
      {"23", "45", "0", "2", "0", false, false, false, "2", "0"},
      {"23", "45", "0", "-1", "2", false, false, false, "-1", "2"},
      {"23", "45", "0", ".5", "1.5", false, false, false, "0", "2"},
      {"23", "45", "1", "1", "1", true, true, true, "1", "1"},
      {"23", "45", ".5", "0", "0", false, false, false, "0", "0"},
      {"23", "45", "2", "0", "-1", false, false, false, "0", "-1"},
      {"23", "45", "-1", "1", "0", true, false, false, "1", "0"},
      {"82.5", "45.25", "0", "0", "0", false, false, false, "0", "0"},
      {"200", "-3", "0", "0", "0", false, false, false, "0", "0"},
  };
  for (const Case& c : cases) {
    // Builds the fourteen items of a record. Counting from 0, the position is items 0 and 1, the
    // day log 7, mounted 9 and flying 12; the checks on the new save use the same places.
    const std::string line = std::string(c.column) + "," + c.diagonal + ",585,12,\"\",\"\",20," +
                             c.day_log + ",\"Y\"," + c.mounted + ",\"\",20," + c.flying + ",10";
    TestWorld world = plains_world();
    world.files.contents["hand.GAM"] = line + "\r\n";
    world.type({"n", "y", "9", "hand", "14"});
    run_party_setup(world.game);
    const GameState& s = world.game.state;
    ASSERT_TRUE(s.game_loaded || s.position == s.saved_position) << line;
    EXPECT_EQ(s.position, (PartyPosition{std::stof(c.column), std::stof(c.diagonal)})) << line;
    EXPECT_EQ(s.mounted.is_on(), c.mounted_on) << line;
    EXPECT_EQ(s.flying.is_on(), c.flying_on) << line;
    EXPECT_EQ(s.day_log.is_on(), c.day_log_on) << line;

    world.type({"14"});
    run_help_menu(world.game);
    // A number without a minus sign is shown with a space in the sign's place, so 2 follows the
    // colon after two spaces and -1 after one.
    EXPECT_TRUE(shown(world, std::string("12 HORSE TOGGLE - CURRENT: ") +
                                 (c.mounted_saved[0] == '-' ? "" : " ") + c.mounted_saved))
        << line;
    EXPECT_TRUE(shown(world, std::string("13 FLIGHT TOGGLE - CURRENT: ") +
                                 (c.flying_saved[0] == '-' ? "" : " ") + c.flying_saved))
        << line;

    // A generous stock of fives, so the test need not know how many rolls the day makes.
    for (int i = 0; i < 60; ++i) world.dice_results({5});
    world.type({"H"});
    run_day(world.game);
    // The day announces a switch only when it is exactly 1; a 2 or -1 that the menu showed as a
    // number gives no line here.
    EXPECT_EQ(shown(world, "Mounted Toggle On"), c.mounted_on) << line;
    EXPECT_EQ(shown(world, "Flight Toggle On"), c.flying_on) << line;

    // Saving under another name keeps the hand-written file apart from the one being checked.
    EXPECT_TRUE(save_game_as(world.game, "again.GAM"));
    std::vector<std::string> saved = record_items(world.files.contents["again.GAM"]);
    // Stops here if the count is wrong, since the checks below index as far as item 12.
    ASSERT_EQ(saved.size(), 14u) << world.files.contents["again.GAM"];
    // Items are compared as text, so 82.5 must come back with the same characters, not merely an
    // equal value.
    EXPECT_EQ(saved[0], c.column) << line;
    EXPECT_EQ(saved[1], c.diagonal) << line;
    EXPECT_EQ(saved[7], c.day_log) << line;
    EXPECT_EQ(saved[9], c.mounted_saved) << line;
    EXPECT_EQ(saved[12], c.flying_saved) << line;
  }
}

}  // namespace

}  // namespace hexwend
