#include "day/over_water_question.h"

#include <gtest/gtest.h>

#include "testing/test_world.h"

namespace hexwend {

namespace {

TEST(OverWaterQuestionTest, AsksAtTheConsoleAndLogsTheAnswerInCapitals) {
  TestWorld world({TerrainRecord::make("Deep FATH of the grey sea")});
  world.game.journey_log.open(world.files, "trip.log", {});
  world.game.journey_log.begin_day();
  world.type({"y"});
  AskedOverWater ask(world.game);
  EXPECT_EQ(ask.answer(), "Y");
  EXPECT_EQ(world.terminal.screen()[0], "Do you have facilities to go over water (Y/N) ? y");
  world.game.journey_log.end({});
  const std::string& log = world.files.contents["trip.log"];
  EXPECT_NE(log.find(R"("type":"over_water")"), std::string::npos) << log;
  EXPECT_NE(log.find(R"("answer":"Y")"), std::string::npos) << log;
}

TEST(OverWaterQuestionTest, TheDaysRulesAskOnlyAtDeepWater) {
  TestWorld world({TerrainRecord::make("Open PLAINS")});
  world.game.state.direction = 1;
  world.game.record_buffer = TerrainRecord::make("Open PLAINS");
  apply_terrain_rules_asking(world.game);
  EXPECT_EQ(world.terminal.screen_text(), "");

  world.game.record_buffer = TerrainRecord::make("Deep FATH of the grey sea");
  world.type({"n"});
  apply_terrain_rules_asking(world.game);
  EXPECT_EQ(world.terminal.keys_left(), 0u);
  EXPECT_EQ(world.game.state.underwater, 1) << "no craft: the party goes under water";
}

}  // namespace

}  // namespace hexwend
