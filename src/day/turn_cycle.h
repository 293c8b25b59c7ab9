#ifndef HEXWEND_GAME_TURN_CYCLE_H_
#define HEXWEND_GAME_TURN_CYCLE_H_

#include "run/game.h"

namespace hexwend {

// One day of the journey, in its fixed order: terrain rules and encounters,
// column label, calendar and weather, progress and supplies, the report of the
// party's hex and its six neighbours, supply warnings, encounters, and the
// direction prompt with the move. What one day leaves in the state (the
// record buffer, the encounter die, direction, wind) is what the next reads.
void run_day(Game& game);

// Day after day; it ends only by an exception (quit, end of input, a failed
// file operation).
[[noreturn]] void run_turn_cycle(Game& game);

}  // namespace hexwend

#endif  // HEXWEND_GAME_TURN_CYCLE_H_
