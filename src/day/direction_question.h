#ifndef HEXWEND_DAY_DIRECTION_QUESTION_H_
#define HEXWEND_DAY_DIRECTION_QUESTION_H_

#include "run/game.h"

namespace hexwend {

// The direction prompt at the end of each day: asks until the answer is a
// direction, "H" or "?", each answer going to the transcript, and returns
// true for "?", the help menu.
bool ask_direction(Game& game);

// The move or the stay the answer asked for (veered while the party is
// lost), with a beep and a line each time the party's position was found off
// the map.
void take_heading_told(Game& game);

// The beep and the line that tell the referee a position was off the map,
// `times` times.
void tell_off_map(Console& console, int times);

}  // namespace hexwend

#endif  // HEXWEND_DAY_DIRECTION_QUESTION_H_
