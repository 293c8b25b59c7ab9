/*
 * Tests the referee's note directly and through the help menu. The bang rule is checked on
 * is_referee_only_note itself; the other tests queue 21, the note and 14 as typed lines, run the
 * menu, and read what reached the in-memory files and the terminal. The transcript name and the
 * opened journey log, set before the menu runs, decide where a note goes and what the menu
 * reports.
 */
#include "referee/day_note.h"

#include <gtest/gtest.h>

#include <string>

#include "referee/help_menu.h"
#include "testing/test_world.h"

namespace {

class DayNoteTest : public ::testing::Test {
 protected:
  DayNoteTest() : world({TerrainRecord::make("Open PLAINS")}) { world.place_party(10, 1); }

  // Opens the menu with the keys, which leave it through 14.
  void menu(std::initializer_list<std::string> keys) {
    world.type(keys);
    run_help_menu(world.game);
    EXPECT_EQ(world.terminal.keys_left(), 0u);
  }

  TestWorld world;
};

TEST_F(DayNoteTest, ANoteIsForTheRefereeAloneWhenItBeginsWithABang) {
  EXPECT_TRUE(is_referee_only_note("!the miller is the thief"));
  EXPECT_FALSE(is_referee_only_note("The miller looks nervous!"));
  EXPECT_FALSE(is_referee_only_note(" !"));  // kept notes lose their blanks first
  EXPECT_FALSE(is_referee_only_note(""));
}

TEST_F(DayNoteTest, FromTheSetUpTheNoteIsAppendedToTheTranscriptForTheFirstDay) {
  GameState& s = world.game.state;
  s.transcript_answer = "Y";
  s.transcript_name = "trip.txt";
  world.files.contents["trip.txt"] = "This is the beginning of file trip.txt\r\n";
  // No day has begun, so session_day is 0 and the note takes julian_day as it stands, 1, not one
  // less.
  world.game.journey_log.open(world.files, "trip.jsonl", JourneyLine::object());
  menu({"21", "!Ambush\tat the ford", "14"});
  EXPECT_EQ(world.files.contents["trip.txt"],
            "This is the beginning of file trip.txt\r\nNote: !Ambushat the ford\r\n")
      << "the tab a terminal let through is dropped";
  EXPECT_FALSE(world.game.transcript.is_open()) << "closed again until the first day";
  const std::string& log = world.files.contents["trip.jsonl"];
  EXPECT_NE(log.find(R"("type":"note","session_day":0,"year":585,"julian_day":1,)"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find(R"("text":"!Ambushat the ford","referee_only":true)"), std::string::npos);
}

TEST_F(DayNoteTest, ANoteWithNowhereToGoOrNothingInItIsSaidToBeLost) {
  // Three blanks are trimmed to nothing, so the second note returns before either write.
  menu({"21", "The ford is flooded", "21", "   ", "14"});
  const std::string& history = world.terminal.history();
  EXPECT_NE(history.find("NOTE FOR TODAY (BEGIN WITH ! FOR THE REFEREE ALONE) ? The ford"),
            std::string::npos);
  EXPECT_NE(history.find("Note not kept: no transcript and no journey log"), std::string::npos);
  EXPECT_NE(history.find("No note written"), std::string::npos);
}

TEST_F(DayNoteTest, ATooLongNoteIsAskedAgainAndAChoiceThatRoundsTo21RunsIt) {
  world.game.journey_log.open(world.files, "trip.jsonl", JourneyLine::object());
  // 20.6 rounds to 21 and asks for the note; 201 characters are one over the limit, so Short
  // answers the repeated question.
  menu({"20.6", std::string(kLongestNote + 1, 'x'), "Short", "14"});
  EXPECT_NE(world.terminal.history().find("Redo from start"), std::string::npos);
  EXPECT_NE(world.files.contents["trip.jsonl"].find(R"("text":"Short")"), std::string::npos);
  // 20.6 is no whole choice: the menu shows again, with the note told.
  EXPECT_NE(world.terminal.history().find("Note written to the journey log"), std::string::npos);
}

}  // namespace
