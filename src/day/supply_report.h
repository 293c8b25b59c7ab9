#ifndef HEXWEND_DAY_SUPPLY_REPORT_H_
#define HEXWEND_DAY_SUPPLY_REPORT_H_

#include "run/game.h"

namespace hexwend {

// The thirst warnings, the water check when the party is not under water and
// has less than a week of water, then the hunger warnings. Each warning is a
// line on the screen and the same line in the transcript when it is open.
void supply_warnings(Game& game);

// The day's water check: where more water is, if anywhere, told on the
// screen only, and the days of water gained asked of the referee and kept in
// the journey log.
void find_water(Game& game);

}  // namespace hexwend

#endif  // HEXWEND_DAY_SUPPLY_REPORT_H_
