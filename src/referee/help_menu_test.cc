/*
 * Drives the referee's menu from typed lines to its return or its exception, then checks the game
 * state, the screen, the terminal history and the in-memory files. Tests queue the choices
 * together with the answers to the options' own questions, so the order of the lines is the order
 * in which the menu asks. Much of the checking concerns the two-step handling of a choice: the
 * option it rounds to runs first, and only a whole number starts a new cycle with new water and
 * food snapshots. The rest covers the notice above the prompt and the difference between file
 * failures that are told there and those that end the run.
 */
#include "referee/help_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/file_error.h"
#include "referee/saved_games.h"
#include "testing/test_world.h"

namespace hexwend {

namespace {

// The search resumes one character after each match, so overlapping matches count too.
int count_of(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// The state member is a reference into world.game, so world must be declared before it. Tests that
// assign a new GameState to world.game.state reset the object in place, and the reference stays
// good.
class HelpMenuTest : public ::testing::Test {
 protected:
  HelpMenuTest() : world({TerrainRecord::make("Open PLAINS")}) {}

  // Runs the menu on the typed lines, which must leave it through 14.
  void run(std::initializer_list<std::string> keys) {
    world.type(keys);
    run_help_menu(world.game);
    // A line left over means that the menu returned early or that an option asked fewer questions
    // than the test expects.
    EXPECT_EQ(world.terminal.keys_left(), 0u) << "the menu returned before its last key";
  }

  TestWorld world;
  GameState& state = world.game.state;
};

TEST_F(HelpMenuTest, ShowsTheScreenLineForLine) {
  state.julian_day = 12;
  state.year = 585;
  state.water_days = 14.5;
  state.food_days = -3;
  state.underwater = true;
  state.mounted.set(true);
  state.road.pace = Pace::kForced;
  state.road.navigation_bonus = 100;
  state.road.foraging_bonus = 100;
  // The menu is drawn before 14 is read, so the screen still shows 14.5 although leaving then
  // rounds the water. The first column is padded to 34 characters, which puts the later options at
  // column 35.
  run({"14"});
  // The later options stand beside the first column's lines without a value.
  const std::vector<std::string> expected = {
      "              HELP MENU",
      "",
      " 1 CHANGE DAY OF YEAR (1-365) - CURRENT:  12 ",
      " 2 CHANGE YEAR - CURRENT:  585 ",
      " 3 OVERRIDE WATER - CURRENT:  14.5 ",
      " 4 OVERRIDE FOOD - CURRENT: -3 ",
      " 5 TELEPORT                       16 PACE - CURRENT: FORCED",
      " 6 RANDOM TELEPORT                17 PARTY SKILLS - NAV 100, FORAGE 100",
      " 7 OVERRIDE DISTANCE WITHIN HEX   18 FIND BEARINGS",
      " 8 SAVE GAME                      19 WEATHER TOMORROW",
      " 9 LOAD GAME                      20 UNDO LAST DAY",
      "10 LOAD ORIGINAL VERSION GAME     21 NOTE FOR TODAY",
      "11 UNDERWATER/SURFACE TOGGLE - CURRENT:  1 ",
      "12 HORSE TOGGLE - CURRENT:  1 ",
      "13 FLIGHT TOGGLE - CURRENT:  0 ",
      "14 RETURN",
      "15 QUIT",
      "",
      "? 14",
      "",
  };
  EXPECT_EQ(world.terminal.screen(), expected);
  EXPECT_EQ(world.terminal.clears(), 1);
}

// Leaving restores the whole number taken when the current cycle began, with halves going to the
// even neighbour: 7.5 gives 8 and 6.5 gives 6. Choice 3 ends its cycle, so the next snapshot is
// made from 9.7 and gives 10. Choice 3.2 sets 9.7 as well but stays in the old cycle, so the 8
// made from 7.5 comes back.
TEST_F(HelpMenuTest, WaterLeavesRoundedBySnapshotOfItsCycle) {
  struct Case {
    float water_on_entry;
    std::vector<std::string> keys;
    float water_on_return;
  } cases[] = {
      {7.5, {"14"}, 8},
      {6.5, {"14"}, 6},
      {7.4, {"14"}, 7},
      {16, {"3", "9.7", "14"}, 10},    // a whole choice starts a cycle that rounds 9.7
      {7.5, {"3.2", "9.7", "14"}, 8},  // no new cycle after 3.2: the 7.5 of before
  };
  for (const Case& c : cases) {
    // Each case starts from a default state, so that water or food left by the case before cannot
    // pass for a result.
    world.game.state = GameState{};
    state.water_days = c.water_on_entry;
    for (const std::string& key : c.keys) world.terminal.type(key);
    run_help_menu(world.game);
    EXPECT_EQ(state.water_days, c.water_on_return)
        << c.water_on_entry << " then " << c.keys.front();
  }
}

TEST_F(HelpMenuTest, FoodGoesBackToTheSnapshotAfterAChoiceThatIsNotWhole) {
  state.food_days = 16;
  // The 20 here answers the food question and is not the undo option. 4.2 rounds to 4 and sets the
  // food to 20, but the snapshot of 16 was taken before that and is restored by 14.
  run({"4.2", "20", "14"});
  EXPECT_EQ(state.food_days, 16);
  // A whole 4 starts a new cycle, whose snapshot is the 20 just typed.
  run({"4", "20", "14"});
  EXPECT_EQ(state.food_days, 20);
}

// The option is picked by rounding half to even, so 11.5 and 12.5 both run 12, and 2.5 runs 2. The
// columns hold the expected values after the return; a default state has day 1, year 585 and both
// switches at 0, so a row with just these values changed none of the four.
TEST_F(HelpMenuTest, TheTypedChoiceRunsItsRoundedOptionBeforeItIsChecked) {
  struct Case {
    std::string choice;
    std::string answer;  // to the option's own question, if it asks one
    int16_t julian_day, year, mounted, flying;
  } cases[] = {
      {"0.6", "200", 200, 585, 0, 0},  // rounds to 1
      {"2.5", "600", 1, 600, 0, 0},    // a half goes to the even neighbour
      {"11.5", "", 1, 585, 1, 0},      // 12
      {"12.5", "", 1, 585, 1, 0},      // 12
      {"13.5", "", 1, 585, 0, 0},      // 14: nothing of its own
      {"13.6", "", 1, 585, 0, 0},      // 14, yet not whole: the menu again
      {"14.5", "", 1, 585, 0, 0},      // 14 again, not 15
      {"0", "", 1, 585, 0, 0},
      {std::to_string(last_menu_choice() + 1), "", 1, 585, 0, 0},  // past the last option
      {"-1", "", 1, 585, 0, 0},
      {"300", "", 1, 585, 0, 0},
      {"22", "", 1, 585, 0, 0},        // past the last option
      {"-0.4", "", 1, 585, 0, 0},
  };
  for (const Case& c : cases) {
    // The clears are counted from the start of a terminal, so a shared world would mix the counts
    // of the cases.
    TestWorld fresh({TerrainRecord::make("Open PLAINS")});
    fresh.terminal.type(c.choice);
    if (!c.answer.empty()) fresh.terminal.type(c.answer);
    fresh.terminal.type("14");
    run_help_menu(fresh.game);
    const GameState& s = fresh.game.state;
    // One showing takes the choice under test and the second takes the 14. Even 13.5 and 14.5,
    // which round to RETURN, need that second showing, because only a choice typed as exactly 14
    // leaves.
    EXPECT_EQ(fresh.terminal.clears(), 2) << c.choice << " shows the menu once more";
    EXPECT_EQ(fresh.terminal.keys_left(), 0u) << c.choice;
    EXPECT_EQ(s.julian_day, c.julian_day) << c.choice;
    EXPECT_EQ(s.year, c.year) << c.choice;
    EXPECT_EQ(s.mounted.number(), c.mounted) << c.choice;
    EXPECT_EQ(s.flying.number(), c.flying) << c.choice;
  }
}

TEST_F(HelpMenuTest, QuitClearsTheScreenAndEndsTheRun) {
  for (const std::string choice : {"15", "15.4"}) {
    TestWorld fresh({TerrainRecord::make("Open PLAINS")});
    fresh.terminal.type(choice);
    // No 14 is queued: quit throws from inside the option, before the choice is checked for being
    // whole, so 15.4 ends the run just as 15 does.
    EXPECT_THROW(run_help_menu(fresh.game), QuitGame) << choice;
    // The first clear belongs to the showing of the menu, the second to quit itself.
    EXPECT_EQ(fresh.terminal.clears(), 2) << choice;
    EXPECT_EQ(fresh.terminal.screen_text(), "") << choice;
  }
}

TEST_F(HelpMenuTest, TheOptionsOneToFourAskTheirQuestions) {
  run({"1", "200", "2", "-40", "3", "2.25", "4", "-5", "14"});
  EXPECT_EQ(state.julian_day, 200);
  EXPECT_EQ(state.year, -40);
  // Choice 4 and the final 14 come in later cycles, so the snapshot that 14 restores was made from
  // 2.25.
  EXPECT_EQ(state.water_days, 2) << "2.25, rounded by the snapshot of the next cycle";
  EXPECT_EQ(state.food_days, -5);
  const std::string& history = world.terminal.history();
  EXPECT_NE(history.find("JULIAN DATE (1-365) - CURRENT:  ? 200"), std::string::npos);
  EXPECT_NE(history.find("YEAR ? -40"), std::string::npos);
  EXPECT_NE(history.find("CHANGE AMOUNT OF DAYS OF WATER TO ? 2.25"), std::string::npos);
  EXPECT_NE(history.find("CHANGE AMOUNT OF FOOD TO ? -5"), std::string::npos);
}

// The bounds are those of a 16-bit integer, and water is judged by what it rounds to, since the
// menu's snapshot must hold it: 32767.4 rounds to 32767 and fits, while 32767.5 goes to the even
// 32768 and does not. At the other end -32768.4 fits and -32768.6 would give -32769. 1E39 exceeds
// a single and 1E400 even a double.
TEST_F(HelpMenuTest, NumbersThatDoNotFitTheirFieldAreAskedAgain) {
  struct Case {
    std::string option, too_large, fitting;
  } cases[] = {
      {"1", "32768", "365"},       {"2", "-32769", "-32768"},      {"4", "40000", "32767"},
      {"3", "32767.5", "32767.4"}, {"3", "-32768.6", "-32768.4"}, {"3", "1E39", "5"},
      {"1", "1E400", "12"},
  };
  for (const Case& c : cases) {
    TestWorld fresh({TerrainRecord::make("Open PLAINS")});
    for (const std::string& key : {c.option, c.too_large, c.fitting, std::string("14")}) {
      fresh.terminal.type(key);
    }
    run_help_menu(fresh.game);
    // Exactly one refusal, together with an empty queue, shows that the first number was turned
    // down and the second taken.
    EXPECT_EQ(count_of(fresh.terminal.history(), "Redo from start"), 1) << c.too_large;
    EXPECT_EQ(fresh.terminal.keys_left(), 0u) << c.too_large;
  }
}

TEST_F(HelpMenuTest, AChoiceBeyondTheRangeOfASingleIsAskedAgain) {
  run({"1E39", "14"});
  EXPECT_EQ(count_of(world.terminal.history(), "Redo from start"), 1);
  // The repeated question stands on the same screen; the menu is not drawn again for it.
  EXPECT_EQ(world.terminal.clears(), 1);
}

// Each row gives the three values before the toggle and then the three after it. The rows starting
// from 2 keep the tests apart: the horse toggle asks whether the value is zero, so 2 counts as on
// and becomes 0, while the flight toggle asks whether it is on, which 2 is not, so it becomes 1.
TEST_F(HelpMenuTest, TogglesTestTheirOwnValues) {
  struct Case {
    std::string option;
    float underwater;
    int16_t mounted, flying;
    float underwater_after;
    int16_t mounted_after, flying_after;
  } cases[] = {
      {"11", 0, 0, 1, 1, 0, 0},  // underwater on puts flight off
      {"11", 1, 0, 1, 0, 0, 1},  // off again leaves flight alone
      {"11", 2, 0, 0, 0, 0, 0},  // anything but 0 counts as on
      {"12", 0, 0, 0, 0, 1, 0},  {"12", 0, 1, 0, 0, 0, 0},
      {"12", 0, 2, 0, 0, 0, 0},  // anything but 0 counts as on
      {"13", 1, 0, 0, 0, 0, 1},  // flight on puts underwater off
      {"13", 1, 0, 1, 1, 0, 0},  // off again leaves underwater alone
      {"13", 0, 0, 2, 0, 0, 1},  // only 1 counts as on
  };
  for (const Case& c : cases) {
    world.game.state = GameState{};
    state.underwater = c.underwater;
    // Going through from_number allows a 2 to be stored, which set could not do with its true or
    // false.
    state.mounted = KeptSwitch<int16_t>::from_number(c.mounted);
    state.flying = KeptSwitch<int16_t>::from_number(c.flying);
    run({c.option, "14"});
    std::string input = c.option + " from " + std::to_string(c.underwater) + "," +
                        std::to_string(c.mounted) + "," + std::to_string(c.flying);
    EXPECT_EQ(state.underwater, c.underwater_after) << input;
    EXPECT_EQ(state.mounted.number(), c.mounted_after) << input;
    EXPECT_EQ(state.flying.number(), c.flying_after) << input;
  }
}

// The terrain rules bring a party up on land only when it went under water
// because of its over-water answer, so the menu marks a dive as its own.
TEST_F(HelpMenuTest, TheUnderwaterToggleMarksTheDiveAsTheReferees) {
  run({"11", "14"});
  EXPECT_EQ(state.underwater, 1);
  EXPECT_TRUE(state.underwater_by_menu);
}

// The referee's toggle says how the party travels from now on: the answer
// given on deep water before is forgotten, diving or surfacing, so that it
// cannot set the switch back at the next scan.
TEST_F(HelpMenuTest, TheUnderwaterToggleForgetsTheOverWaterAnswer) {
  // Both directions are tried because the answer is cleared ahead of the branch that dives or
  // surfaces; moving it into one branch would fail one of the two rounds.
  for (float underwater : {0.0f, 1.0f}) {
    state.underwater = underwater;
    state.over_water_answer = underwater == 0 ? "Y" : "N";
    run({"11", "14"});
    EXPECT_EQ(state.underwater, 1 - underwater);
    EXPECT_EQ(state.over_water_answer, "") << "from underwater " << underwater;
  }
}

TEST_F(HelpMenuTest, FlightAfterUnderwaterAndBackAgain) {
  state.underwater = true;
  // The first 13 switches flight on and underwater off. The second switches only flight off and
  // does not bring underwater back, so the party ends on the surface.
  run({"13", "13", "14"});
  EXPECT_EQ(state.flying.number(), 0);
  EXPECT_EQ(state.underwater, 0);
}

TEST_F(HelpMenuTest, ForcingTheNextHexAsksUntilYesOrNo) {
  state.hex_miles = 12;
  // Only a single Y or N, in either case, is an answer; the word yes and the empty line make the
  // question come again, and n ends it.
  run({"7", "yes", "", "n", "14"});
  EXPECT_EQ(state.hex_miles, 12);
  // Counted before the second run below, which asks the question once more.
  EXPECT_EQ(count_of(world.terminal.history(), "DO YOU WANT THE PARTY TO MAKE IT TO\n"
                                               "THE NEXT HEX NO MATTER WHAT (Y/N) ? "),
            3);
  run({"7", "y", "14"});
  EXPECT_EQ(state.hex_miles, 31);
}

TEST_F(HelpMenuTest, TeleportGoesToTheTypedHexAndLooksItUp) {
  TestWorld world2({TerrainRecord::make("Open PLAINS"), TerrainRecord::make("Dense FOREST")});
  // The target hex gets code 2 so that the lookup after the teleport can be told from one that
  // found the first record.
  world2.game.map.set(82, 45, 2);
  world2.type({"5", "D4", "86", "14"});
  run_help_menu(world2.game);
  const GameState& s = world2.game.state;
  EXPECT_EQ(s.position.column, 82);
  EXPECT_EQ(s.position.diagonal, 45);
  EXPECT_EQ(s.saved_position.column, 82);
  EXPECT_EQ(s.saved_position.diagonal, 45);
  EXPECT_EQ(s.terrain_code, 2);
  EXPECT_EQ(trim_right(world2.game.record_buffer.description), "Dense FOREST");
  // The next showing of the menu resets the direction, whatever entering the position left in it.
  EXPECT_EQ(s.direction.code(), 0) << "the typed diagonal does not survive the menu";
}

TEST_F(HelpMenuTest, RandomTeleportRollsColumnThenDiagonal) {
  world.game.map.set(147, 96, 1);
  // The results are the highest faces of the two dice, and they differ, so rolling the diagonal
  // first would leave the party in the wrong column.
  world.dice_results({147, 96});
  run({"6", "14"});
  EXPECT_EQ(world.dice.dice_asked(), (std::vector<float>{147, 96}));
  EXPECT_EQ(state.position.column, 147);
  EXPECT_EQ(state.position.diagonal, 96);
  EXPECT_EQ(state.saved_position.column, 147);
  EXPECT_EQ(state.saved_position.diagonal, 96);
  EXPECT_EQ(state.terrain_code, 1);
}

TEST_F(HelpMenuTest, EveryShowingSetsDirectionToZero) {
  state.direction = Heading::from_code(3);
  // The very first choice is 14, so the reset can come only from showing the menu, not from an
  // option.
  run({"14"});
  EXPECT_EQ(state.direction.code(), 0);
}

TEST_F(HelpMenuTest, SaveAndLoadThroughTheMenu) {
  world.place_party(23, 45);
  state.food_days = 10;
  state.water_days = 14.5;
  // Food is 10 when the game is saved and is then set to 2. The short load restores the water but
  // not the food, which is why 2 is still there.
  run({"8", "trip", "4", "2", "10", "trip", "14"});
  EXPECT_EQ(state.food_days, 2) << "the short layout keeps the food";
  EXPECT_EQ(state.water_days, 14) << "14.5 rounded when the menu is left";
  // The full load reads the same file, this time with the food of 10.
  run({"9", "trip", "14"});
  EXPECT_EQ(state.food_days, 10);
  EXPECT_EQ(state.game_loaded, 1);
  EXPECT_EQ(state.position.column, 23);
  EXPECT_EQ(state.position.diagonal, 45);
}

TEST_F(HelpMenuTest, AFailedSaveIsNamedOnTheNextShowingOnly) {
  MemoryFiles& files = world.files;
  files.contents["trip.GAM"] = "older save\r\n";
  // The older contents stay in place under the failure, so the test can also see that a save which
  // fails does not damage the file already there.
  files.failures["trip.GAM"] = kPermissionDenied;
  world.place_party(23, 45);
  run({"8", "trip", "12", "12", "14"});
  // The showings of the menu, each from its clear to the next.
  const std::string& history = world.terminal.history();
  // A clear stands in the history as a form feed. The text before the first one is skipped, and
  // the last piece runs to the end of the history.
  std::vector<std::string> showings;
  for (size_t at = history.find('\f'); at != std::string::npos;) {
    size_t next = history.find('\f', at + 1);
    showings.push_back(history.substr(at + 1, next == std::string::npos ? next : next - at - 1));
    at = next;
  }
  // The failed save, the two horse toggles and the 14 are each typed at a showing of their own.
  ASSERT_EQ(showings.size(), 4u);
  EXPECT_EQ(count_of(showings[0], "Permission denied"), 0);
  EXPECT_NE(showings[1].find("15 QUIT\n\nPermission denied: trip.GAM\n? 12"), std::string::npos)
      << showings[1];
  EXPECT_EQ(count_of(showings[2], "Permission denied"), 0) << "said once, then forgotten";
  EXPECT_EQ(files.contents["trip.GAM"], "older save\r\n");
  EXPECT_EQ(state.mounted.number(), 0) << "12 twice";
}

// The changes that show nowhere on the menu are told on its next showing, in
// the row above the prompt; the menu's own lines stay as they are.
TEST_F(HelpMenuTest, TheNextShowingTellsWhatTheOptionDid) {
  struct Case {
    std::vector<std::string> keys;
    std::string notice;  // empty: the prompt follows the empty row at once
  } cases[] = {
      {{"8", "trip"}, "Saved trip.GAM"},
      {{"8", "trip.gam"}, "Saved trip.gam"},
      {{"9", "example"}, "Loaded example.GAM: W 1 56, day 12 of 585"},
      {{"10", "example.GAM"}, "Loaded example.GAM: W 1 56, day 12 of 585"},
      {{"5", "D4", "86"}, "Teleported to D 4 86"},
      {{"6"}, "Teleported at random to Q 6 169"},
      {{"7", "yes", "y"}, "The party will make it to the next hex"},
      {{"7", "n"}, "Distance within the hex unchanged"},
      {{"8.2", "trip"}, "Saved trip.GAM"},
      {{"6", "8", "trip"}, "Saved trip.GAM"},  // not a whole choice, yet the save was made
      {{"1", "40"}, ""},
      {{"3", "9"}, ""},
      {{"11"}, ""},
      {{"12"}, ""},
      {{"13"}, ""},
      {{"14.5"}, ""},
  };
  for (const Case& c : cases) {
    TestWorld fresh({TerrainRecord::make("Open PLAINS")});
    // Item 14, the final 10, is the food that the full load needs; the short load takes the same
    // file.
    fresh.files.contents["example.GAM"] =
        "23,45,585,12,\"Temparate Zone\",\"\",14.5,0,\"Y\",1,\"\",14.5,0,10\r\n";
    fresh.dice_results({147, 96});
    // Without a place on the map the save options would report that there is no position yet
    // instead of saving.
    fresh.place_party(30, 20);
    for (const std::string& key : c.keys) fresh.terminal.type(key);
    fresh.terminal.type("14");
    run_help_menu(fresh.game);

    std::string label = c.keys.front();
    ASSERT_EQ(fresh.terminal.keys_left(), 0u) << label;
    // Returning prints nothing more, so the final screen is the showing at which 14 was typed, the
    // one after the option under test.
    const std::vector<std::string>& last = fresh.terminal.screen();
    // The empty row under the last option, the first after the title's.
    size_t gap = 2;
    while (gap < last.size() && !last[gap].empty()) ++gap;
    ASSERT_GE(last.size(), gap + 3) << label;
    EXPECT_EQ(last[gap - 1], "15 QUIT") << label;
    if (c.notice.empty()) {
      EXPECT_EQ(last[gap + 1], "? 14") << label;
    } else {
      EXPECT_EQ(last[gap + 1], c.notice) << label;
      EXPECT_EQ(last[gap + 2], "? 14") << label;
    }
  }
}

// At set-up, before the party is placed, a save would hold 0, 0, off the map:
// the menu says so and asks nothing.
TEST_F(HelpMenuTest, ASaveBeforeThePartyIsPlacedSavesNothing) {
  // No file name is queued: if the save asked for one, it would take the 14 and the menu would
  // have no line left to leave by.
  run({"8", "14"});
  const std::vector<std::string>& last = world.terminal.screen();
  ASSERT_GE(last.size(), 20u);
  // Rows count from 0: the title and an empty row, the fifteen option rows 2 to 16, and an empty
  // row 17 put the notice on row 18 and the prompt on row 19.
  EXPECT_EQ(last[18], kNoPositionYet);
  EXPECT_EQ(last[19], "? 14");
  EXPECT_EQ(count_of(world.terminal.history(), "SAVE GAME AS"), 0);
  EXPECT_EQ(world.files.names_in_folder("").size(), 1u) << "the terrain file alone";
}

TEST_F(HelpMenuTest, AFailedLoadIsNamedAndChangesNothing) {
  // This file stops after 13 items, one short of what the full load needs. Its position, day and
  // water differ from the party's, so a load that copied items before finding the end would show
  // in the checks below.
  world.files.contents["short.GAM"] = "23,45,585,12,\"Z\",\"\",3,0,\"Y\",1,\"\",3,0\r\n";
  world.place_party(100, 50);
  state.water_days = 16;
  run({"9", "short", "9", "nothing", "14"});
  EXPECT_EQ(state.position.column, 100);
  EXPECT_EQ(state.saved_position.diagonal, 50);
  EXPECT_EQ(state.julian_day, 1);
  // 16 is already whole, so the rounding on leaving cannot hide a change.
  EXPECT_EQ(state.water_days, 16);
  EXPECT_EQ(state.game_loaded, 0);
  const std::string& history = world.terminal.history();
  // The match runs on into the prompt, which pins the message to the row directly above it.
  EXPECT_EQ(count_of(history,
                     "Input past end of file: short.GAM (the file ends before item 14)\n? "),
            1);
  EXPECT_EQ(count_of(history, "File not found: nothing.GAM\n? "), 1);
}

TEST_F(HelpMenuTest, OtherFileFailuresStillEndTheRun) {
  // A broken terrain file is no saved game: the run cannot go on without it.
  world.files.contents[kTerrainFileName] = "";
  // Opening the emptied file succeeds; the failure comes only when the option runs.
  world.game.terrain = std::make_unique<TerrainFile>(TerrainFile::open(world.files).value());
  world.dice_results({10, 20});
  world.type({"6"});
  // Random teleport is a plain action, and run_option catches failures only around the options
  // that have a file_action, so the FileError passes through the menu. The shared run helper is
  // not used because the menu does not return here.
  EXPECT_THROW(run_help_menu(world.game), FileError);
}

}  // namespace

}  // namespace hexwend
