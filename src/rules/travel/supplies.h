#ifndef HEXWEND_RULES_TRAVEL_SUPPLIES_H_
#define HEXWEND_RULES_TRAVEL_SUPPLIES_H_

#include "run/dice.h"
#include "run/game_state.h"

namespace hexwend {

// The party's water and food, counted in days. Nothing ends the game when
// they run out: the warnings only tell the referee.

// The day's use: one day of water and one of food.
void consume_supplies(GameState& state);

// The warnings the supplies call for: thirst below 0 days of water and death
// from it below -2, hunger below 0 days of food and death from it below -7.
// The thirst warnings tell of the water before the day's check finds more.
struct SupplyWarnings {
  bool thirsty = false;
  bool dead_from_thirst = false;
  bool hungry = false;
  bool dead_from_hunger = false;

  bool operator==(const SupplyWarnings&) const = default;
};
// Asked every day, and small enough to be inlined where it is asked.
inline SupplyWarnings supply_warnings_due(const GameState& state) {
  return {.thirsty = state.water_days < 0,
          .dead_from_thirst = state.water_days < -2,
          .hungry = state.food_days < 0,
          .dead_from_hunger = state.food_days < -7};
}

// Whether the day's water check runs: not under water, and less than a week
// of water left.
inline constexpr float kWeekOfWater = 7;
inline bool checks_for_water(const GameState& state) {
  return !state.underwater && state.water_days < kWeekOfWater;
}

// Where the day's water check finds more, if anywhere: a roll of the die
// against `water_chance` (none when it is exactly 100) finds a source, else
// the day's snow or rain, day before night and snow before rain, can be
// collected. The referee then says how many days were gained.
enum class WaterSource { kNone, kFound, kRain, kSnow };
WaterSource find_water_source(const GameState& state, Dice& dice);

// Whether a gain of water the referee gives can be added: the help menu
// keeps water in 16 bits, so a gain that would take the days beyond them is
// refused. Days already beyond them take a gain that goes no further out.
bool keeps_water_storable(double water_days, double gained);

// Adds the days of water gained, a single as every single field is.
void gain_water(GameState& state, float gained);

// The report turns the day's water into whole days before it shows it.
void round_water_down(GameState& state);

}  // namespace hexwend

#endif  // HEXWEND_RULES_TRAVEL_SUPPLIES_H_
