#ifndef HEXWEND_RULES_MOVEMENT_NEIGHBOUR_SCAN_H_
#define HEXWEND_RULES_MOVEMENT_NEIGHBOUR_SCAN_H_

#include <array>

#include "run/day_record.h"
#include "run/game_state.h"
#include "world/world_view.h"

namespace hexwend {

// The six hexes around the party, in the report's order (N, S, NE, SE, NW,
// SW), each looked up where it lies, its continuation read when it is marked
// and the special-hex rule applied to it when it is on the map. The party
// does not move: its position and terrain code stay as they are. As each
// lookup does, the scan leaves the last neighbour's record (or continuation)
// in the buffer and its off_map in the state, neighbour_lookup on, and the
// party's position in saved_position.
void scan_neighbours(GameState& state, World world, TerrainRecord& record_buffer,
                     std::array<HexSight, 6>& neighbours);

}  // namespace hexwend

#endif  // HEXWEND_RULES_MOVEMENT_NEIGHBOUR_SCAN_H_
