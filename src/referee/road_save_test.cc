/*
 * Checks how the road's state travels through saved games, using whole saves and loads on
 * TestWorld's in-memory files. The fixture fills the game state so that its record line comes out
 * as kRecordLine, and the tests then look at what follows that line. Loading tests first put other
 * values in the state, so that a load which left a field alone would show.
 */
#include "referee/road_save.h"

#include <gtest/gtest.h>

#include <string>

#include "console/file_error.h"
#include "referee/saved_games.h"
#include "testing/test_world.h"

namespace hexwend {

namespace {

// The 14 items of the record line for the state the fixture sets up. The two must change together,
// down to the spelling of the climate zone.
const std::string kRecordLine = "23,45,585,12,\"Temparate Zone\",\"\",14.5,0,\"Y\",1,\"\",14.5,0,10\r\n";

class RoadSaveTest : public ::testing::Test {
 protected:
  RoadSaveTest() : world({TerrainRecord::make("Open PLAINS")}) {
    GameState& s = world.game.state;
    world.place_party(23, 45);
    s.year = 585;
    s.julian_day = 12;
    s.climate_zone = "Temparate Zone";
    s.water_days = 14.5;
    s.mounts_answer = "Y";
    s.mounted.set(true);
    s.food_days = 10;
  }

  // The name is typed without an extension; the file appears under the name with .GAM added.
  void save(const std::string& name) {
    world.type({name});
    EXPECT_TRUE(save_game(world.game));
  }
  void load(const std::string& name) {
    world.type({name});
    EXPECT_TRUE(load_game(world.game));
  }

  TestWorld world;
  GameState& state = world.game.state;
};

// road_line gives the empty text for a road equal to RoadState{}, so the file ends with the record
// line.
TEST_F(RoadSaveTest, ANewJourneysRoadWritesNothingBeyondTheRecordLine) {
  save("trip");
  EXPECT_EQ(world.files.contents["trip.GAM"], kRecordLine);
}

TEST_F(RoadSaveTest, TheRoadRoundTripsOnASecondLineAfterTheUnchangedRecord) {
  state.road = {.pace = Pace::kForced,
                .fatigue = 2,
                .navigation_bonus = 10,
                .foraging_bonus = 5,
                .lost = true,
                .veer = Veer::kLeft,
                .believed = {24, 44}};
  const RoadState saved = state.road;
  save("trip");
  EXPECT_EQ(world.files.contents["trip.GAM"],
            kRecordLine + "\"ROAD\",\"FORCED\",2,10,5,1,-1,24,44\r\n");
  // Cleared so that the comparison below can hold only if the load brought the values back.
  state.road = {};
  load("trip");
  EXPECT_TRUE(state.road == saved);
  EXPECT_EQ(state.food_days, 10) << "the record line reads as before";
}

// The autosave carries what the next day needs on its record line and the
// road on the line after, and a load gives back both.
TEST_F(RoadSaveTest, TheAutosaveKeepsTheResumeItemsAndTheRoad) {
  state.road = {
      .pace = Pace::kSlow, .fatigue = 1, .lost = true, .veer = Veer::kRight, .believed = {24, 46}};
  const RoadState saved = state.road;
  JourneyResume kept;
  kept.at_direction = true;
  kept.hex_miles = 12;
  kept.advance = false;
  kept.direction = Heading::from_code(4);
  kept.wind = "Calm";
  // Placed in the files directly, so the test covers the autosave's text and its loading, not the
  // moment it is written.
  world.files.contents["AUTOSAVE.GAM"] = autosave_text(state, kept);
  state.road = {};
  load("AUTOSAVE");
  EXPECT_TRUE(state.road == saved);
  ASSERT_TRUE(world.game.resume.has_value());
  EXPECT_EQ(world.game.resume->hex_miles, 12);
  EXPECT_EQ(world.game.resume->wind, "Calm");
}

// The short file lacks the last item, the food days, and is read by load_short_game. The pace is
// changed again between the loads, so each of them has to reset the road by itself.
TEST_F(RoadSaveTest, AnOldSaveLoadsAtNormalPaceAndNotLost) {
  world.files.contents["old.GAM"] = kRecordLine;
  world.files.contents["short.GAM"] = "23,45,585,12,\"Temparate Zone\",\"\",14.5,0,\"Y\",1,\"\",14.5,0\r\n";
  state.road = {.pace = Pace::kFast, .fatigue = 3, .lost = true, .veer = Veer::kRight, .believed = {}};
  load("old");
  EXPECT_TRUE(state.road == RoadState{});
  state.road.pace = Pace::kSlow;
  world.type({"short"});
  EXPECT_TRUE(load_short_game(world.game));
  EXPECT_TRUE(state.road == RoadState{});
}

// In order, the lines hold an unknown pace, a fatigue below 0, a navigation bonus above 100, a
// lost party without a veer, a lost flag of 2, no believed diagonal, and a bonus that is not
// whole.
TEST_F(RoadSaveTest, ABadRoadLineRefusesTheLoadAndChangesNothing) {
  static const char* const lines[] = {
      "\"ROAD\",\"RUN\",0,0,0,0,0,0,0",  "\"ROAD\",\"FAST\",-1,0,0,0,0,0,0",
      "\"ROAD\",\"FAST\",0,101,0,0,0,0,0", "\"ROAD\",\"FAST\",0,0,0,1,0,5,5",
      "\"ROAD\",\"FAST\",0,0,0,2,1,5,5",   "\"ROAD\",\"FAST\",0,0,0,1,1,5",
      "\"ROAD\",\"FAST\",0,0.5,0,0,0,0,0",
  };
  for (const char* line : lines) {
    world.files.contents["bad.GAM"] = kRecordLine + line + "\r\n";
    // The record line before the bad one is valid and says day 12, so 99 surviving shows that
    // nothing of the file was stored.
    state.julian_day = 99;
    world.type({"bad"});
    EXPECT_FALSE(load_game(world.game)) << line;
    EXPECT_EQ(state.julian_day, 99) << line;
    EXPECT_TRUE(state.road == RoadState{}) << line;
  }
}

// read_road_line passes over the blank line, finds that NOTES is not its mark and returns a new
// road without an error, so the load succeeds.
TEST_F(RoadSaveTest, AnotherLineAfterTheRecordIsNoRoadLine) {
  world.files.contents["other.GAM"] = kRecordLine + "\r\n\"NOTES\",\"camp by the ford\"\r\n";
  load("other");
  EXPECT_TRUE(state.road == RoadState{});
  EXPECT_EQ(state.julian_day, 12);
}

}  // namespace

}  // namespace hexwend
