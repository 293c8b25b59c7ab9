#ifndef HEXWEND_REFEREE_POSITION_QUESTION_H_
#define HEXWEND_REFEREE_POSITION_QUESTION_H_

#include "run/game.h"

namespace hexwend {

// The position entry dialogue, asked at the set-up and from the help menu's
// teleport: asks for the referee's map coordinates (a column such as D4 and
// a map diagonal such as 86) until they name a hex on the map. Leaves
// position and saved_position at that hex and the typed map diagonal in
// direction. It does not look the hex up.
void enter_position(Game& game);

// Looks the party's own hex up where it stands, with a beep and a line when
// it is off the map (only a hand-edited game puts it there).
void look_up_party_hex(Game& game);

}  // namespace hexwend

#endif  // HEXWEND_REFEREE_POSITION_QUESTION_H_
