#ifndef HEXWEND_RULES_TRAVEL_PACE_H_
#define HEXWEND_RULES_TRAVEL_PACE_H_

#include <optional>
#include <string_view>

#include "run/game_state.h"

namespace hexwend {

// The pace the referee set, after the terrain, the mounts, flight and the
// weather have made the day's miles and before they are cut to tenths:
// slow two thirds, fast four thirds, a forced march three halves. Normal pace
// leaves them alone, and so does any pace under water and on a stay. A
// forced march adds a day to the party's fatigue; a day at slow pace and a
// stay each take one off.
void apply_pace(GameState& state);

// The pace an answer names: a word in any case, or a prefix of one that
// no other word shares ("S", "N", "FA", "FO"). Nothing for anything else.
std::optional<Pace> pace_for_answer(std::string_view answer);

}  // namespace hexwend

#endif  // HEXWEND_RULES_TRAVEL_PACE_H_
