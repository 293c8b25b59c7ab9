#ifndef HEXWEND_MAP_POSITION_ENTRY_H_
#define HEXWEND_MAP_POSITION_ENTRY_H_

#include "run/game.h"

namespace hexwend {

// Sets column_label from column.
void make_column_label(GameState& state);

// The position entry dialogue: asks for the referee's map coordinates (a
// column such as D4 and a map diagonal such as 86) until they name a hex on
// the map. Leaves position and saved_position at that hex and the typed
// map diagonal in direction. It does not look the hex up.
void enter_position(Game& game);

}  // namespace hexwend

#endif  // HEXWEND_MAP_POSITION_ENTRY_H_
