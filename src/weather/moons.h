#ifndef HEXWEND_WEATHER_MOONS_H_
#define HEXWEND_WEATHER_MOONS_H_

#include <array>
#include <string_view>

#include "game/world_sky.h"

// The moons of a world: how old each is on a day of the calendar, and the
// phase the referee is told.

// The eight phases from new moon on, each an eighth of the cycle.
inline constexpr std::array<std::string_view, 8> kMoonPhases = {
    "new",  "waxing crescent", "first quarter", "waxing gibbous",
    "full", "waning gibbous",  "last quarter",  "waning crescent",
};
inline constexpr size_t kLongestPhase = 15;  // "waxing crescent"

// The day counted from day 1 of year 1 (day 0), every year taken as 365
// days; negative before it.
long sky_day_number(int year, int julian_day);

// The moon's age on that day, from 0 up to its cycle, also before year 1.
double moon_age(const WorldMoon& moon, long day_number);

// The phase of the eighth of the cycle nearest to the age. An age halfway
// between two goes to the new moon, the quarters and the full moon.
std::string_view moon_phase(double age, double cycle);

#endif  // HEXWEND_WEATHER_MOONS_H_
