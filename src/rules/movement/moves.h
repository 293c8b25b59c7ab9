#ifndef HEXWEND_MAP_MOVES_H_
#define HEXWEND_MAP_MOVES_H_

#include "run/game.h"

namespace hexwend {

// The day's progress within the hex: the miles cut to tenths and added to
// hex_miles. The day's miles count twice in
// the test that carries the party into the next hex.
void record_progress(Game& game);

// The direction prompt at the end of each day: asks until the answer is a
// direction, "H" or "?", and returns true for "?", the help menu.
bool ask_direction(Game& game);

// Sets the direction from the answer given (anything but a direction is a
// stay). The party moves only when the day's progress carried it on;
// otherwise its own hex is looked up again where it stands.
void take_direction(Game& game);

// Moves one hex in `direction` and looks the new hex up; a step off the map
// bounces the party back into the hex it came from.
void step(Game& game);

// Turns `direction` round and steps back, then labels the column again.
void step_back(Game& game);

}  // namespace hexwend

#endif  // HEXWEND_MAP_MOVES_H_
