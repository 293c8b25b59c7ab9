#ifndef HEXWEND_DAY_TURN_CYCLE_H_
#define HEXWEND_DAY_TURN_CYCLE_H_

#include "run/game.h"

namespace hexwend {

// One day of the journey, in its fixed order: terrain rules and encounters,
// column label, calendar and weather, progress and supplies, the report of the
// party's hex and its six neighbours, supply warnings, encounters, and the
// direction prompt with the move. What one day leaves in the state (the
// record buffer, the encounter die, direction, wind) is what the next reads.
void run_day(Game& game);

// The end of a day: the direction prompt (and the help menu from it), the
// move, the transcript's separator.
void finish_day(Game& game);

// A journey loaded from its autosave at set-up goes on as it stood: progress
// in the hex, advance, direction and wind as the autosave kept them, and,
// when the run stopped with the day shown, that day's direction is asked
// before the next day begins. Does nothing for any other start.
void take_up_resumed_journey(Game& game);

// Day after day; it ends only by an exception (quit, end of input, a failed
// file operation).
[[noreturn]] void run_turn_cycle(Game& game);

}  // namespace hexwend

#endif  // HEXWEND_DAY_TURN_CYCLE_H_
