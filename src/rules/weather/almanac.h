#ifndef HEXWEND_RULES_WEATHER_ALMANAC_H_
#define HEXWEND_RULES_WEATHER_ALMANAC_H_

#include "world/day_almanac.h"
#include "run/game_state.h"
#include "world/world_sky.h"
#include "world/events_file.h"

namespace hexwend {

// Works out the day's almanac: the moons and the sun of the world's sky and
// the world's dated events, for the day the calendar is about to take
// (julian_day and year before the year's end rolls them over, so that day
// 365 is the last day of its year) and the party's diagonal. Prints nothing
// and changes nothing else.
void almanac_step(const GameState& state, const WorldSky& sky, const DatedEvents* events,
                  DayAlmanac& almanac);

}  // namespace hexwend

#endif  // HEXWEND_RULES_WEATHER_ALMANAC_H_
