#ifndef HEXWEND_DAY_JOB_OFFER_REPORT_H_
#define HEXWEND_DAY_JOB_OFFER_REPORT_H_

#include <optional>

#include "console/console.h"
#include "run/day_record.h"

namespace hexwend {

// The job offer of a day on which the party stayed put in a special hex: the
// hook picked from "MODULES.DAT" shown under a blinking "JOB OFFER", in
// reverse video; or, when the file could not serve, one line that says why.
// It is the referee's alone: only the screen shows it, never the transcript.
// No offer shows nothing.
void report_job_offer(const std::optional<JobOffer>& offer, Console& screen);

}  // namespace hexwend

#endif  // HEXWEND_DAY_JOB_OFFER_REPORT_H_
