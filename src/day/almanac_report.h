#ifndef HEXWEND_DAY_ALMANAC_REPORT_H_
#define HEXWEND_DAY_ALMANAC_REPORT_H_

#include "run/game.h"

namespace hexwend {

// The day's almanac under the report head: the moons and the sun, then each
// dated event of the day, on the screen and in the transcript. A world
// without moons, latitude or events shows nothing here.
void report_almanac(Game& game);

}  // namespace hexwend

#endif  // HEXWEND_DAY_ALMANAC_REPORT_H_
