/*
 * Tests the party's water and food through one day's steps: using a day of each, deciding which
 * warnings are due, checking for a water source, accepting and adding a gain, and rounding for the
 * report. Most cases sit on either side of a limit, because the rules turn on strict comparisons
 * and on the 16-bit range. Rolls come from a queue of fixed dice, which also records which dice
 * were asked for.
 */
#include "rules/travel/supplies.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "testing/fixed_dice.h"

namespace hexwend {

namespace {

TEST(ConsumeSupplies, TakesADayOfEach) {
  GameState state;
  state.water_days = 2.5f;
  state.food_days = 0;
  consume_supplies(state);
  EXPECT_EQ(state.water_days, 1.5f);
  EXPECT_EQ(state.food_days, -1);

  // Food stops at the lowest 16-bit value: one day less than -32768 must not wrap round to a large
  // positive store.
  state.food_days = -32768;
  consume_supplies(state);
  EXPECT_EQ(state.food_days, -32768);
}

// Each limit itself is still on the milder side: -2 days of water is thirst but not death, and -7
// days of food is hunger but not death. Water can be a fraction, so -2.5 already counts as below
// -2, while food moves in whole days and first passes its limit at -8.
TEST(SupplyWarnings, ThirstFromBelowNoneAndHungerFromBelowNone) {
  struct Case {
    float water_days;
    int16_t food_days;
    SupplyWarnings due;
  } cases[] = {
      {0, 0, {}},
      {-0.5f, 16, {.thirsty = true}},
      {-2, 16, {.thirsty = true}},
      {-2.5f, 16, {.thirsty = true, .dead_from_thirst = true}},
      {16, -1, {.hungry = true}},
      {16, -7, {.hungry = true}},
      {16, -8, {.hungry = true, .dead_from_hunger = true}},
      {-3, -8, {true, true, true, true}},
  };
  for (const Case& c : cases) {
    GameState state;
    state.water_days = c.water_days;
    state.food_days = c.food_days;
    EXPECT_EQ(supply_warnings_due(state), c.due) << "water " << c.water_days << " food " << c.food_days;
  }
}

// Exactly 7 days is a full week and needs no check. Being under water stops the check even when
// the party is already thirsty.
TEST(WaterCheck, RunsAboveWaterWithLessThanAWeekLeft) {
  struct Case {
    float water_days;
    float underwater;
    bool checks;
  } cases[] = {
      {6.5f, 0, true}, {-40, 0, true}, {7, 0, false}, {6, 1, false}, {-3, 1, false},
  };
  for (const Case& c : cases) {
    GameState state;
    state.water_days = c.water_days;
    state.underwater = c.underwater;
    EXPECT_EQ(checks_for_water(state), c.checks) << c.water_days << " under water " << c.underwater;
  }
}

// The roll is made on the day's own die, only when the chance is not sure;
// a failed roll still offers the day's snow or rain.
TEST(WaterCheck, TheRollThenTheWeatherDecideTheSource) {
  // A roll equal to the chance succeeds, so 15 against 15 finds water and 16 does not. A chance of
  // 0 still rolls, and even a 1 misses.
  struct Case {
    float chance;
    std::vector<float> rolls;  // queued, and all asked of a d100
    const char* day;
    const char* night;
    WaterSource source;
  } cases[] = {
      {15, {15}, "Clear", "Clear", WaterSource::kFound},
      {15, {16}, "Clear", "Clear", WaterSource::kNone},
      {0, {1}, "Clear", "Clear", WaterSource::kNone},
      {15, {90}, "Rain", "Clear", WaterSource::kRain},
      {15, {1}, "Snow", "Rain", WaterSource::kFound},
      {100, {}, "Clear", "Partly Cloudy", WaterSource::kNone},
      {100, {}, "Snow", "Rain", WaterSource::kSnow},
      {100, {}, "Rain", "Snow", WaterSource::kRain},
      {100, {}, "Clear", "Snow", WaterSource::kSnow},
      {100, {}, "Clear", "Rain", WaterSource::kRain},
      {100, {}, "Rainstorm", "Clear", WaterSource::kRain},
      {100, {}, "Snowstorm", "Rain", WaterSource::kSnow},
      {100, {}, "Clear", "Snowstorm", WaterSource::kSnow},
  };
  for (const Case& c : cases) {
    GameState state;
    state.water_chance = c.chance;
    state.day_weather = c.day;
    state.night_weather = c.night;
    FixedDice dice;
    for (float roll : c.rolls) dice.push(roll);
    std::string label = std::to_string(c.chance) + " " + c.day + " / " + c.night;

    EXPECT_EQ(find_water_source(state, dice), c.source) << label;
    // With a chance of 100 the queue is empty, so this also proves that no die was rolled.
    EXPECT_EQ(dice.dice_asked(), std::vector<float>(c.rolls.size(), 100)) << label;
  }
}

// The help menu keeps water in 16 bits: a gain within them is taken, one
// beyond them refused, and days already beyond them take what goes no
// further out.
TEST(WaterCheck, AGainIsTakenWhileTheWaterStaysStorable) {
  // Out of range, the distance to the nearest bound decides. -40000 lies 7232 beyond -32768:
  // gaining 5 leaves 7227 and is taken, gaining -1 makes it 7233 and is refused. A gain of 1e6
  // overshoots to 960000, further out on the other side, and is refused as well.
  struct Case {
    double water_days;
    double gained;
    bool taken;
  } cases[] = {
      {0, 2.5, true},          {3, -1, true},          {0, 32767, true},
      {0, -32768, true},       {0, 40000, false},      {0, 32767.5, false},
      {-5, -32764, false},     {0, 1e39, false},       {0, INFINITY, false},
      {0, NAN, false},         {-40000, 0, true},      {-40000, -1, false},
      {-40000, 5, true},       {-40000, 1e6, false},   {-40000, 72767, true},
      {40000, 1, false},       {40000, -1, true},      {-40000, -3.4e38, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(keeps_water_storable(c.water_days, c.gained), c.taken)
        << c.water_days << " + " << c.gained;
  }
}

TEST(WaterCheck, TheGainIsAddedAsASingle) {
  GameState state;
  state.water_days = -3;
  gain_water(state, 2.6f);
  // 2.6 is 2.5999999 as a single: -0.4000001, not the single nearest -0.4.
  EXPECT_EQ(state.water_days, -0.40000010f);
}

TEST(RoundWaterDown, KeepsTheFloor) {
  // The floor goes down for negative water too. Cutting -0.5 towards zero would give 0, which
  // supply_warnings_due no longer counts as thirst.
  for (auto [before, after] : {std::pair{2.5f, 2.0f}, {-0.5f, -1.0f}, {3.0f, 3.0f}}) {
    GameState state;
    state.water_days = before;
    round_water_down(state);
    EXPECT_EQ(state.water_days, after) << before;
  }
}

}  // namespace

}  // namespace hexwend
