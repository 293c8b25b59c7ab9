#ifndef HEXWEND_WEATHER_ALMANAC_H_
#define HEXWEND_WEATHER_ALMANAC_H_

#include "game/day_almanac.h"
#include "game/game_state.h"
#include "game/world_sky.h"
#include "map/events_file.h"

// Works out the day's almanac: the moons and the sun of the world's sky and
// the world's dated events, for the day the calendar is about to take
// (julian_day and year before the year's end rolls them over, so that day
// 365 is the last day of its year) and the party's diagonal. Prints nothing
// and changes nothing else.
void almanac_step(const GameState& state, const WorldSky& sky, const DatedEvents* events,
                  DayAlmanac& almanac);

#endif  // HEXWEND_WEATHER_ALMANAC_H_
