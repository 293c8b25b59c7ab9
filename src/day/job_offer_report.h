#ifndef HEXWEND_DAY_JOB_OFFER_REPORT_H_
#define HEXWEND_DAY_JOB_OFFER_REPORT_H_

#include "run/game.h"

namespace hexwend {

// The job offer of a day on which the party stayed put in a special hex: the
// hook picked from "MODULES.DAT" shown on the screen under a blinking
// "JOB OFFER", in reverse video, and kept in the journey log. The transcript
// gets nothing of it. A file that cannot serve costs only the offer: one line
// says why, and the day goes on.
void offer_job(Game& game);

}  // namespace hexwend

#endif  // HEXWEND_DAY_JOB_OFFER_REPORT_H_
