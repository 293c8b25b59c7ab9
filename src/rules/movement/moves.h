#ifndef HEXWEND_RULES_MOVEMENT_MOVES_H_
#define HEXWEND_RULES_MOVEMENT_MOVES_H_

#include <string>

#include "run/game_state.h"
#include "world/terrain_record.h"
#include "world/world_view.h"

namespace hexwend {

// The day's progress within the hex: the miles cut to tenths and added to
// hex_miles. The day's miles count twice in
// the test that carries the party into the next hex.
void record_progress(GameState& state);

// Whether the direction prompt takes the answer (already in capitals): a
// direction or "H", the stay.
bool is_direction_answer(const std::string& answer);

// Sets the direction from the answer given (anything but a direction is a
// stay). The party moves only when the day's progress carried it on;
// otherwise its own hex is looked up again where it stands.
// The rules print nothing: each returns how many times the party's position
// was found off the map (a step that bounced back), which the game tells with
// a beep and a line each time.
int take_direction(GameState& state, World world, TerrainRecord& record_buffer);

// Moves one hex in `direction` and looks the new hex up; a step off the map
// bounces the party back into the hex it came from.
int step(GameState& state, World world, TerrainRecord& record_buffer);

// Turns `direction` round and steps back, then labels the column again.
int step_back(GameState& state, World world, TerrainRecord& record_buffer);

}  // namespace hexwend

#endif  // HEXWEND_RULES_MOVEMENT_MOVES_H_
