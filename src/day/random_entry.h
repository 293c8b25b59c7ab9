#ifndef HEXWEND_DAY_RANDOM_ENTRY_H_
#define HEXWEND_DAY_RANDOM_ENTRY_H_

#include "run/game.h"

namespace hexwend {

// Sets the party's position for a random entry: a column from 1 to 147,
// then a diagonal from 1 to 96, drawn in that order, and the saved position
// to match. In a world that keeps random entries on land, a draw that falls
// on water is replaced by one of the land hexes in that range, drawn on the
// second die, so that the journey's own rolls stay as they were; a world
// without land keeps the draw it made.
void draw_random_entry(Game& game);

}  // namespace hexwend

#endif  // HEXWEND_DAY_RANDOM_ENTRY_H_
