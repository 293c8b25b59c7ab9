#ifndef HEXWEND_DAY_TRAVEL_EXPLANATION_H_
#define HEXWEND_DAY_TRAVEL_EXPLANATION_H_

#include <string>

#include "run/game_state.h"

namespace hexwend {

// The line under the TRAVEL line that tells how the day's miles came about,
// read from the steps the rules recorded as they ran: the terrain words that
// set the pace in the order they applied, the travel modes, the weather's
// cuts and a stay, then the day's miles and the party's progress in its hex:
//
//   Travel: FORE 10, RIVE /2, mounted x2, rain /2 = 5 miles, 20 of 30 in hex
//
// It never runs past 80 columns: when it would, the steps that a later one
// made count for nothing give way to "...", then the steps after the first.
std::string travel_explanation(const GameState& state);

}  // namespace hexwend

#endif  // HEXWEND_DAY_TRAVEL_EXPLANATION_H_
