#ifndef HEXWEND_RULES_MOVEMENT_POSITION_ENTRY_H_
#define HEXWEND_RULES_MOVEMENT_POSITION_ENTRY_H_

#include <string>

#include "run/game_state.h"

namespace hexwend {

// Sets column_label from column.
void make_column_label(GameState& state);

// The column a typed label names (in capitals, such as "D4": a letter and a
// cycle digit), or 0 when the label is refused before its column is known. A
// column past the map's last is returned as it is, for the caller to refuse.
int column_for_label(const std::string& label);

// The referee's map diagonal typed for the party's column: the whole number
// of it goes to direction, and the diagonal it names to diagonal. Returns
// whether that names a hex of the column on the map.
bool take_typed_diagonal(GameState& state, double typed);

}  // namespace hexwend

#endif  // HEXWEND_RULES_MOVEMENT_POSITION_ENTRY_H_
