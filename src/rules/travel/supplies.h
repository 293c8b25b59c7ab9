#ifndef HEXWEND_TRAVEL_SUPPLIES_H_
#define HEXWEND_TRAVEL_SUPPLIES_H_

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

}  // namespace hexwend

#endif  // HEXWEND_TRAVEL_SUPPLIES_H_
