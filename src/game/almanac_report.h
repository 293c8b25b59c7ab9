#ifndef HEXWEND_GAME_ALMANAC_REPORT_H_
#define HEXWEND_GAME_ALMANAC_REPORT_H_

#include "game/game.h"

// The day's almanac under the report head: the moons and the sun, then each
// dated event of the day, on the screen and in the transcript. A world
// without moons, latitude or events shows nothing here.
void report_almanac(Game& game);

#endif  // HEXWEND_GAME_ALMANAC_REPORT_H_
