#ifndef HEXWEND_RULES_WEATHER_DAYLIGHT_H_
#define HEXWEND_RULES_WEATHER_DAYLIGHT_H_

#include <string>

#include "world/almanac_lines.h"
#include "world/day_almanac.h"
#include "world/world_sky.h"

namespace hexwend {

// The sun's hours: its centre above a flat horizon, without the bending of
// the light by the air, in the hours of local sun time (noon at 12:00).

// The degrees of latitude of a diagonal, on the straight line from diagonal
// 1 to diagonal 98, held within the poles for a position off the map.
double latitude_at(const WorldLatitude& latitude, double diagonal);

// The sun's declination in degrees on a day of the year: the tilt at
// midsummer, falling off as the cosine of the year's turn from it.
double sun_declination(double tilt, int midsummer, int julian_day);

// The hours between sunrise and sunset: 0 where the sun does not rise that
// day, 24 where it does not set.
double daylight_hours(double latitude, double declination);

// The daylight with sunrise and sunset to the minute, half of it either side
// of noon.
SunToday sun_today(double latitude, double declination);


}  // namespace hexwend

#endif  // HEXWEND_RULES_WEATHER_DAYLIGHT_H_
