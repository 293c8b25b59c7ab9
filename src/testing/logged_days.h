#ifndef HEXWEND_TESTING_LOGGED_DAYS_H_
#define HEXWEND_TESTING_LOGGED_DAYS_H_

#include <string>
#include <vector>

#include "run/journey_record.h"

namespace hexwend {

// A record made by hand for a test: each day written as the game's log
// writes it (its date, weather, miles, marks, met, calendar's events and
// notes), and the log read back, so that the record reads its days again as
// the tools do. Jumps and events are the caller's to add after.
JourneyRecord record_of_days(const std::vector<LoggedDay>& days);

}  // namespace hexwend

#endif  // HEXWEND_TESTING_LOGGED_DAYS_H_
