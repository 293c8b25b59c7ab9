/*
 * Drives the road options through the real help menu rather than calling them directly. Each test
 * scripts option numbers and answers with run, ending in 14 to leave the menu, and then checks the
 * road state, the screen or the journey log. The fixture's party stands at column 20, diagonal 45.
 */
#include "referee/road_options.h"

#include <gtest/gtest.h>

#include <string>

#include "referee/help_menu.h"
#include "testing/test_world.h"

namespace hexwend {

namespace {

class RoadOptionsTest : public ::testing::Test {
 protected:
  RoadOptionsTest() : world({TerrainRecord::make("Open PLAINS")}) { world.place_party(20, 45); }

  // Keys left over mean that the menu took fewer answers than the script expected, for example
  // because a bad one was accepted.
  void run(std::initializer_list<std::string> keys) {
    world.type(keys);
    run_help_menu(world.game);
    EXPECT_EQ(world.terminal.keys_left(), 0u) << "the menu returned before its last key";
  }

  bool screen_holds(const std::string& text) const {
    for (const std::string& line : world.terminal.screen()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  // The believed hex differs from the true one, 20 and 45, in both column and diagonal, so a test
  // can see each of them corrected.
  void lose_the_party() {
    state.road.lost = true;
    state.road.veer = Veer::kLeft;
    state.road.believed.column = 22;
    state.road.believed.diagonal = 40;
  }

  // Must be declared before state, which is bound to a member of it during construction.
  TestWorld world;
  GameState& state = world.game.state;
};

// F fits both FAST and FORCED, "run" and the empty answer fit no pace, and "fo" fits FORCED alone,
// which makes four prompts.
TEST_F(RoadOptionsTest, PaceIsAskedUntilOneIsNamedAndHolds) {
  run({"16", "F", "run", "", "fo", "14"});
  EXPECT_EQ(state.road.pace, Pace::kForced);
  EXPECT_TRUE(screen_holds("16 PACE - CURRENT: FORCED"));
  const std::string& history = world.terminal.history();
  int asked = 0;
  for (size_t at = 0; (at = history.find("PACE (SLOW, NORMAL, FAST, FORCED) ? ", at)) !=
                      std::string::npos;
       ++at) {
    // The loop's ++at then steps past the start of this match, or find would return the same one
    // forever.
    ++asked;
  }
  EXPECT_EQ(asked, 4);
}

TEST_F(RoadOptionsTest, SkillsAreTwoBonusesFromNoneToAHundred) {
  // The navigation prompt refuses 101 and takes 12; the foraging prompt refuses -1 and 2.5 and
  // takes 100.
  run({"17", "101", "12", "-1", "2.5", "100", "14"});
  EXPECT_EQ(state.road.navigation_bonus, 12);
  EXPECT_EQ(state.road.foraging_bonus, 100);
  EXPECT_TRUE(screen_holds("17 PARTY SKILLS - NAV 12, FORAGE 100"));
}

TEST_F(RoadOptionsTest, FindBearingsPutsTheBeliefWhereThePartyIs) {
  lose_the_party();
  run({"18", "14"});
  EXPECT_FALSE(state.road.lost);
  EXPECT_EQ(state.road.believed.column, 20);
  EXPECT_EQ(state.road.believed.diagonal, 45);
  EXPECT_EQ(state.today.road.bearings, "menu");
  EXPECT_TRUE(screen_holds("The party finds its bearings at "));
  // The first run cleared lost, so the same option now only reports that there is nothing to find.
  run({"18", "14"});
  EXPECT_TRUE(screen_holds("The party is not lost"));
}

TEST_F(RoadOptionsTest, ATeleportFindsTheBearingsWhereItLands) {
  lose_the_party();
  // The two results become the column and the diagonal that option 6 lands on.
  world.dice_results({30, 50});
  run({"6", "14"});
  EXPECT_FALSE(state.road.lost);
  EXPECT_EQ(state.road.believed.column, 30);
  EXPECT_EQ(state.road.believed.diagonal, 50);
  EXPECT_EQ(state.today.road.bearings, "teleport");
}

TEST_F(RoadOptionsTest, TheMenuTakesEveryOptionOfItsTableAndFitsTheScreen) {
  EXPECT_GE(last_menu_choice(), 18);
  // Three-digit bonuses and a six-letter pace make the option lines as wide as these values can.
  state.road.navigation_bonus = 100;
  state.road.foraging_bonus = 100;
  state.road.pace = Pace::kForced;
  run({"14"});
  const std::vector<std::string>& screen = world.terminal.screen();
  for (const std::string& line : screen) EXPECT_LE(line.size(), 80u) << line;
  // Title, blank, the options, blank, the prompt, with room for a notice
  // and a line the game owes on a 25-line screen.
  EXPECT_LE(screen.size(), 23u);
}

// The log has to be open before the menu runs. The expected text also fixes the order of the keys,
// navigation before foraging, as add_road_changes adds them.
TEST_F(RoadOptionsTest, TheJourneyLogNamesTheRoadsChanges) {
  world.game.journey_log.set_session(1, "trip.jsonl");
  world.game.journey_log.open(world.files, "trip.jsonl", JourneyLine::object());
  run({"16", "slow", "17", "5", "6", "14"});
  const std::string& log = world.files.contents["trip.jsonl"];
  EXPECT_NE(log.find("\"action\":\"pace\",\"choice\":16,\"changes\":{\"pace\":{\"old\":\"normal\","
                     "\"new\":\"slow\"}}"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("\"navigation_bonus\":{\"old\":0,\"new\":5},\"foraging_bonus\":{\"old\":0,"
                     "\"new\":6}"),
            std::string::npos)
      << log;
}

}  // namespace

}  // namespace hexwend
