#include "weather/moons.h"

#include <cmath>

#include "console/numbers.h"

long sky_day_number(int year, int julian_day) {
  return (static_cast<long>(year) - 1) * 365 + julian_day - 1;
}

double moon_age(const WorldMoon& moon, long day_number) {
  double age = std::fmod(moon.age + static_cast<double>(day_number), moon.cycle);
  // fmod keeps the sign of the days: before year 1 the age counts back from
  // a whole cycle.
  if (age < 0) age += moon.cycle;
  // A tiny negative remainder comes back as the cycle itself, which is new.
  return age >= moon.cycle ? 0 : age;
}

std::string_view moon_phase(double age, double cycle) {
  // The eighths are numbered from 0 at new moon; the eighth past the last
  // is the next new moon.
  double eighth = round_half_even(age / (cycle / 8));
  int index = static_cast<int>(eighth) % 8;
  return kMoonPhases[static_cast<size_t>(index < 0 ? index + 8 : index)];
}
