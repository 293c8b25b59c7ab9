#include "rules/travel/foraging.h"

#include <gtest/gtest.h>

#include "testing/test_world.h"

namespace hexwend {

namespace {

class ForagingTest : public ::testing::Test {
 protected:
  ForagingTest() : world({TerrainRecord::make("Dark FOREst")}) {
    DiceExpression one_d4{.count = 1, .sides = 4, .modifier = 0};
    world.game.world.road.forage = {{"FORE", 40, {.dice = one_d4}}, {"", 10, {.dice = std::nullopt, .days = 2}}};
    state.last_scan.words = {"FORE"};
    state.food_days = 5;
  }

  TestWorld world;
  GameState& state = world.game.state;
};

TEST_F(ForagingTest, ARollAtOrUnderTheChanceFindsTheDicesDaysOfFood) {
  world.dice_results({40, 3});
  forage(world.game);
  EXPECT_EQ(state.food_days, 8);
  EXPECT_EQ(state.today.road.foraged, 3);
  EXPECT_EQ(world.dice.dice_asked(), (std::vector<float>{100, 4}));
}

TEST_F(ForagingTest, AWholeNumberIsTheDaysFoundAndAMissFindsNone) {
  state.last_scan.words = {"PLAI"};
  world.dice_results({10});
  forage(world.game);
  EXPECT_EQ(state.food_days, 7);
  world.dice_results({11});
  state.today.begin();
  forage(world.game);
  EXPECT_EQ(state.food_days, 7);
  EXPECT_EQ(state.today.road.foraged, 0);
}

TEST_F(ForagingTest, TheBonusRaisesTheChance) {
  state.road.foraging_bonus = 15;
  world.dice_results({55, 1});
  forage(world.game);
  EXPECT_EQ(state.food_days, 6);
}

TEST_F(ForagingTest, FoodStaysWithinItsField) {
  state.food_days = 32766;
  world.dice_results({1, 4});
  forage(world.game);
  EXPECT_EQ(state.food_days, 32767);
}

TEST_F(ForagingTest, NoForagingInAHurryInFlightUnderWaterOrOnDeepWater) {
  static const struct {
    const char* what;
    void (*set)(GameState&);
  } cases[] = {
      {"fast", [](GameState& s) { s.road.pace = Pace::kFast; }},
      {"forced march", [](GameState& s) { s.road.pace = Pace::kForced; }},
      {"flight", [](GameState& s) { s.flying.set(true); }},
      {"under water", [](GameState& s) { s.underwater = true; }},
      {"by boat", [](GameState& s) { s.water_craft = true; }},
      {"deep water",
       [](GameState& s) {
         s.last_scan.words = {"FATH", "SEA,"};
       }},
  };
  for (const auto& c : cases) {
    TestWorld fresh({TerrainRecord::make("Dark FOREst")});
    fresh.game.world.road.forage = {{"", 100, {.dice = std::nullopt, .days = 1}}};
    GameState& s = fresh.game.state;
    c.set(s);
    forage(fresh.game);  // fixed dice with none queued would throw
    EXPECT_EQ(s.food_days, 16) << c.what;
    EXPECT_FALSE(s.today.road.foraged) << c.what;
  }
}

TEST_F(ForagingTest, AStayAndASlowDayForageAlike) {
  state.road.pace = Pace::kSlow;
  state.today.miles(MilesCause::kStay, 0);
  world.dice_results({1, 2});
  forage(world.game);
  EXPECT_EQ(state.food_days, 7);
}

}  // namespace

}  // namespace hexwend
