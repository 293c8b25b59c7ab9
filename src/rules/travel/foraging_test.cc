#include "rules/travel/foraging.h"

#include <gtest/gtest.h>

#include <vector>

#include "testing/fixed_dice.h"

namespace hexwend {

namespace {

// A world whose forests give 1d4 days of food at 40 in 100, and any other
// hex 2 days at 10 in 100; a party in a forest with 5 days of food.
class ForagingTest : public ::testing::Test {
 protected:
  ForagingTest() {
    DiceExpression one_d4{.count = 1, .sides = 4, .modifier = 0};
    road.forage = {{"FORE", 40, {.dice = one_d4}}, {"", 10, {.dice = std::nullopt, .days = 2}}};
    state.last_scan.words = {"FORE"};
    state.food_days = 5;
  }

  void forage_with(std::initializer_list<float> rolls) {
    for (float roll : rolls) dice.push(roll);
    forage(state, dice, road);
  }

  GameState state;
  FixedDice dice;
  RoadRules road;
};

TEST_F(ForagingTest, ARollAtOrUnderTheChanceFindsTheDicesDaysOfFood) {
  forage_with({40, 3});
  EXPECT_EQ(state.food_days, 8);
  EXPECT_EQ(state.today.road.foraged, 3);
  EXPECT_EQ(dice.dice_asked(), (std::vector<float>{100, 4}));
}

TEST_F(ForagingTest, AWholeNumberIsTheDaysFoundAndAMissFindsNone) {
  state.last_scan.words = {"PLAI"};
  forage_with({10});
  EXPECT_EQ(state.food_days, 7);
  state.today.begin();
  forage_with({11});
  EXPECT_EQ(state.food_days, 7);
  EXPECT_EQ(state.today.road.foraged, 0);
}

TEST_F(ForagingTest, TheBonusRaisesTheChance) {
  state.road.foraging_bonus = 15;
  forage_with({55, 1});
  EXPECT_EQ(state.food_days, 6);
}

TEST_F(ForagingTest, FoodStaysWithinItsField) {
  state.food_days = 32766;
  forage_with({1, 4});
  EXPECT_EQ(state.food_days, 32767);
}

// The chance of the first forage line that names a word of the hex, or of
// the line for any hex, with the party's bonus; none in a world without
// forage lines.
TEST_F(ForagingTest, TheChanceComesFromTheHexsLineAndTheBonus) {
  struct Case {
    std::vector<std::string_view> words;
    int16_t bonus;
    bool world_forages;
    std::optional<double> percent;
    int days;  // of a line without dice
  } cases[] = {
      {{"FORE"}, 0, true, 40, 0},
      {{"FORE"}, 15, true, 55, 0},
      {{"PLAI"}, 0, true, 10, 2},
      {{"", "HILL"}, 0, true, 10, 2},
      {{"HILL", "FORE"}, 0, true, 40, 0},
      {{"FORE"}, 0, false, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    GameState s;
    s.last_scan.words = c.words;
    s.road.foraging_bonus = c.bonus;
    std::optional<ForageChance> chance = forage_chance(s, c.world_forages ? road : RoadRules{});
    ASSERT_EQ(chance.has_value(), c.percent.has_value()) << c.words.back();
    if (!chance) continue;
    EXPECT_EQ(chance->percent, *c.percent) << c.words.back();
    EXPECT_EQ(chance->food.dice.has_value(), c.days == 0) << c.words.back();
    EXPECT_EQ(chance->food.days, c.days) << c.words.back();
  }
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
  RoadRules always;
  always.forage = {{"", 100, {.dice = std::nullopt, .days = 1}}};
  for (const auto& c : cases) {
    GameState s;
    c.set(s);
    EXPECT_FALSE(forage_chance(s, always)) << c.what;
    FixedDice none;
    forage(s, none, always);  // fixed dice with none queued would throw
    EXPECT_EQ(s.food_days, 16) << c.what;
    EXPECT_FALSE(s.today.road.foraged) << c.what;
  }
}

TEST_F(ForagingTest, AStayAndASlowDayForageAlike) {
  state.road.pace = Pace::kSlow;
  state.today.miles(MilesCause::kStay, 0);
  forage_with({1, 2});
  EXPECT_EQ(state.food_days, 7);
}

}  // namespace

}  // namespace hexwend
