#ifndef HEXWEND_RULES_WEATHER_MOONS_H_
#define HEXWEND_RULES_WEATHER_MOONS_H_

#include <array>
#include <string_view>

#include "world/world_sky.h"

namespace hexwend {

// The moons of a world: how old each is on a day of the calendar, and the
// phase the referee is told.


// The day counted from day 1 of year 1 (day 0), every year taken as 365
// days; negative before it.
long sky_day_number(int year, int julian_day);

// The moon's age on that day, from 0 up to its cycle, also before year 1.
double moon_age(const WorldMoon& moon, long day_number);

// The phase of the eighth of the cycle nearest to the age. An age halfway
// between two goes to the new moon, the quarters and the full moon.
std::string_view moon_phase(double age, double cycle);

}  // namespace hexwend

#endif  // HEXWEND_RULES_WEATHER_MOONS_H_
