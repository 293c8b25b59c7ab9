#include "day/over_water_question.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/test_world.h"

namespace hexwend {

namespace {

constexpr const char* kQuestion = "Do you have facilities to go over water (Y/N) ? ";

// The question stands on the screen with the answer as typed, and the rules
// get it in capitals: "N" goes under water, any other answer by craft.
TEST(OverWaterQuestion, TheRefereeAnswersAndTheRulesGetCapitals) {
  struct Case {
    const char* typed;
    const char* kept;
    int16_t water_craft;
    float underwater;
  } cases[] = {
      {"y", "Y", 1, 0},
      {"n", "N", 0, 1},
      {"maybe", "MAYBE", 1, 0},
      {"", "", 1, 0},
  };
  for (const Case& c : cases) {
    TestWorld world({TerrainRecord::make("Open sea")});
    world.game.record_buffer = TerrainRecord::make("Deep water, forty fathoms");
    world.game.state.direction = Heading::from_code(1);
    world.type({c.typed});

    apply_terrain_rules(world.game);

    EXPECT_EQ(world.terminal.screen_text(), std::string(kQuestion) + c.typed + "\n") << c.typed;
    EXPECT_EQ(world.game.state.over_water_answer, c.kept) << c.typed;
    EXPECT_EQ(world.game.state.water_craft, c.water_craft) << c.typed;
    EXPECT_EQ(world.game.state.underwater, c.underwater) << c.typed;
  }
}

// The answer goes to the journey log as the referee gave it, in capitals.
TEST(OverWaterQuestion, TheAnswerIsKeptInTheJourneyLog) {
  TestWorld world({TerrainRecord::make("Deep FATH of the grey sea")});
  world.game.journey_log.open(world.files, "trip.log", {});
  world.game.journey_log.begin_day();
  world.type({"y"});
  OverWaterQuestion question(world.game);

  EXPECT_EQ(question.answer(), "Y");

  world.game.journey_log.end({});
  const std::string& log = world.files.contents["trip.log"];
  EXPECT_NE(log.find(R"("type":"over_water")"), std::string::npos) << log;
  EXPECT_NE(log.find(R"("answer":"Y")"), std::string::npos) << log;
}

// The rules read the party's hex from the record buffer; land asks nothing.
TEST(OverWaterQuestion, LandAsksNothing) {
  TestWorld world({TerrainRecord::make("Open sea")});
  world.game.record_buffer = TerrainRecord::make("Dense old forest");
  world.game.state.direction = Heading::from_code(1);

  apply_terrain_rules(world.game);

  EXPECT_EQ(world.terminal.screen_text(), "");
  EXPECT_EQ(world.game.state.daily_miles, 10);
  EXPECT_EQ(world.game.state.encounter_checks, 6);
}

}  // namespace

}  // namespace hexwend
