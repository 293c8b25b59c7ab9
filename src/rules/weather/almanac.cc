/*
 * Fills one day's almanac from the date and position in the game state: moons first, then the sun,
 * then dated events.
 */
#include "rules/weather/almanac.h"

#include "rules/weather/daylight.h"
#include "rules/weather/moons.h"

namespace hexwend {

void almanac_step(const GameState& state, const WorldSky& sky, const DatedEvents* events,
                  DayAlmanac& almanac) {
  // The moons are appended below, so without this a reused almanac would still list the day
  // before's.
  almanac.clear();
  long day_number = sky_day_number(state.year, state.julian_day);
  for (const WorldMoon& moon : sky.moons) {
    double age = moon_age(moon, day_number);
    almanac.moons.push_back({moon.name, moon_phase(age, moon.cycle), age});
  }
  if (sky.latitude) {
    double latitude = latitude_at(*sky.latitude, state.position.diagonal);
    almanac.sun = sun_today(latitude, sun_declination(sky.tilt, sky.midsummer, state.julian_day));
  }
  if (events != nullptr) events->on(state.year, state.julian_day, almanac.events);
}

}  // namespace hexwend
