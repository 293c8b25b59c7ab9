#ifndef HEXWEND_RULES_TRAVEL_TRAVEL_MODES_H_
#define HEXWEND_RULES_TRAVEL_TRAVEL_MODES_H_

#include <string>

#include "run/game_state.h"

namespace hexwend {

// The party's travel switches as they stand: each on when its field is 1.
TravelModes travel_modes(const GameState& state);

// One line that tells what changed between two moments of a day, such as
// "The party takes to the water by craft and leaves its mounts behind";
// empty when nothing changed. The rules change modes on their own (deep
// water, a day ashore, a landing), and the referee reads it here.
std::string mode_change_line(const TravelModes& before, const TravelModes& after);

}  // namespace hexwend

#endif  // HEXWEND_RULES_TRAVEL_TRAVEL_MODES_H_
