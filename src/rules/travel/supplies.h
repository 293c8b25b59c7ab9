#ifndef HEXWEND_TRAVEL_SUPPLIES_H_
#define HEXWEND_TRAVEL_SUPPLIES_H_

#include "run/dice.h"
#include "run/game.h"
#include "run/game_state.h"

namespace hexwend {

// The party's water and food, counted in days. Nothing ends the game when
// they run out: the warnings only tell the referee.

// The day's use: one day of water and one of food.
void consume_supplies(GameState& state);

// The thirst warnings, the water check when the party is not under water and
// has less than a week of water, then the hunger warnings. Each warning is a
// line on the screen and the same line in the transcript when it is open.
void supply_warnings(Game& game);

// The chance to top up the water: a roll against `water_chance` (none when it
// is exactly 100), else rain or snow to collect; either way the referee types
// the days of water gained. Screen only.
void find_water(Game& game);

// Where the day's water check finds more, if anywhere: the rule of the check
// without its question. The game asks the referee how many days were gained.
enum class WaterSource { kNone, kFound, kRain, kSnow };
WaterSource find_water_source(const GameState& state, Dice& dice);

// Whether the day's water check runs: not under water, and less than a week
// of water left.
bool checks_for_water(const GameState& state);

// The report turns the day's water into whole days before it shows it.
void round_water_down(GameState& state);

}  // namespace hexwend

#endif  // HEXWEND_TRAVEL_SUPPLIES_H_
