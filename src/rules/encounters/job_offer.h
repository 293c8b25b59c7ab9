#ifndef HEXWEND_ENCOUNTERS_JOB_OFFER_H_
#define HEXWEND_ENCOUNTERS_JOB_OFFER_H_

#include "console/files.h"
#include "run/day_record.h"
#include "run/dice.h"
#include "run/journey_log.h"

namespace hexwend {

// The adventure hook step of a day on which the party stayed put: when the
// record the party's terrain block left in the record buffer links on (a
// special hex), one hook of "MODULES.DAT" is picked at random (and noted in
// the journey log) for the report to show. Prints nothing.
//
// The file is read afresh each time, so the referee may edit it between days.
// A file that cannot be read, or that lacks its end marker 999, costs only
// the offer: one line says why, and the day goes on.
JobOffer offer_job(const TerrainRecord& record_buffer, Files& files, Dice& dice,
                   JourneyLog& journey_log);

}  // namespace hexwend

#endif  // HEXWEND_ENCOUNTERS_JOB_OFFER_H_
