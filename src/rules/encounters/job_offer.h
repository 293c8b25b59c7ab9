#ifndef HEXWEND_ENCOUNTERS_JOB_OFFER_H_
#define HEXWEND_ENCOUNTERS_JOB_OFFER_H_

#include "run/game.h"

namespace hexwend {

// The adventure hook step of a day on which the party stayed put: when the
// record the party's terrain block left in the record buffer links on (a
// special hex), one hook of "MODULES.DAT" is picked at random and shown on the
// screen under a blinking "JOB OFFER", in reverse video. The transcript gets
// nothing of it.
//
// The file is read afresh each time, so the referee may edit it between days.
// A file that cannot be read, or that lacks its end marker 999, costs only
// the offer: one line says why, and the day goes on.
void offer_job(Game& game);

}  // namespace hexwend

#endif  // HEXWEND_ENCOUNTERS_JOB_OFFER_H_
