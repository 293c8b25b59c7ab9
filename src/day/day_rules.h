#ifndef HEXWEND_DAY_DAY_RULES_H_
#define HEXWEND_DAY_DAY_RULES_H_

#include "run/day_record.h"
#include "run/game.h"
#include "run/game_state.h"

namespace hexwend {

// The values the report's head shows, taken once the morning's rules have
// run; then the day is counted as passed (julian_day goes on by one) and the
// water is turned into the whole days the report shows, before the travel
// explanation is read.
void take_day_head(GameState& state, bool explain_travel, DayHead& head);

// The day's rules in their fixed order, filling the day's record and the
// report's: terrain rules (asking the over-water question when deep water is
// first met) and the encounter count, column label, almanac, calendar and
// weather, pace, progress and supplies, getting lost and foraging, the
// report's head, the party's hex with its special-hex rule, the job offer on
// a day the party stayed, the six neighbours and the encounters drawn.
// Nothing is shown: the report reads what this leaves.
void work_out_day(Game& game, DayReport& report);

}  // namespace hexwend

#endif  // HEXWEND_DAY_DAY_RULES_H_
