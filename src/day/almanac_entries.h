#ifndef HEXWEND_DAY_ALMANAC_ENTRIES_H_
#define HEXWEND_DAY_ALMANAC_ENTRIES_H_

#include "world/day_almanac.h"
#include "run/journey_log.h"

namespace hexwend {

// The almanac's fields of the day's line: `moons` (name, phase and age of
// each) when the world has moons; `daylight`, `sunrise` and `sunset` when it
// has a latitude (the times null on a day the sun does not rise or set);
// `events` when the day has dated events. Ages and hours to two decimals.
void add_almanac_fields(JourneyText& line, const DayAlmanac& almanac);

}  // namespace hexwend

#endif  // HEXWEND_DAY_ALMANAC_ENTRIES_H_
