#ifndef HEXWEND_DAY_STARTUP_H_
#define HEXWEND_DAY_STARTUP_H_

#include "run/game.h"

namespace hexwend {

// The title screen, rows 6, 9 and 12, with the world's name.
void show_title(Game& game);

// Gives the state its start values, those its fields are declared with (year
// 585, day 1, 16 days of water and food, a 15-mile start into the hex).
void set_start_values(GameState& state);

// Opens the terrain file, loads "MAP.DAT" with its "Initializing map..."
// line, and checks that every hex of the map names a record the terrain file
// holds. Any failure throws FileError before a question is asked.
void load_world(Game& game);

// Reads the world's encounter tables when it has the file. A file with any
// bad line throws FileError naming its first problem, so a broken table is
// refused at start-up, never met in the middle of a journey.
void load_encounter_tables(Game& game);

// The whole of start-up: the world's description (WORLD.DAT, when there is
// one), title, terrain file, start values, map, encounter tables; a broken
// description throws FileError before the title, an example hex at sea after
// the map, a broken encounter table after that. The die is
// seeded by whoever made it, before this runs.
void start_up(Game& game);

}  // namespace hexwend

#endif  // HEXWEND_DAY_STARTUP_H_
