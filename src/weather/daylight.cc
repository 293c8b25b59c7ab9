#include "weather/daylight.h"

#include <algorithm>
#include <cmath>

#include "console/numbers.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180;
constexpr double kLastDiagonal = 98;
constexpr double kDaysOfYear = 365;
constexpr int kNoon = 12 * 60;

}  // namespace

double latitude_at(const WorldLatitude& latitude, double diagonal) {
  double degrees = latitude.north + (latitude.south - latitude.north) * (diagonal - 1) / (kLastDiagonal - 1);
  return std::clamp(degrees, -90.0, 90.0);
}

double sun_declination(double tilt, int midsummer, int julian_day) {
  return tilt * std::cos(2 * kPi * (julian_day - midsummer) / kDaysOfYear);
}

double daylight_hours(double latitude, double declination) {
  double cosine = -std::tan(latitude * kDegree) * std::tan(declination * kDegree);
  // Beyond the polar circles the sun stays below, or above, the horizon all day.
  if (cosine >= 1) return 0;
  if (cosine <= -1) return 24;
  // The sun turns 15 degrees an hour; it is up for twice the hour angle of sunset.
  return 2 * (std::acos(cosine) / kDegree) / 15;
}

SunToday sun_today(double latitude, double declination) {
  SunToday sun;
  sun.daylight = daylight_hours(latitude, declination);
  if (sun.daylight <= 0 || sun.daylight >= 24) return sun;
  // Sunrise is rounded to the minute and sunset stands as far after noon.
  int half = static_cast<int>(round_half_even(sun.daylight * 30));
  sun.sunrise = kNoon - half;
  sun.sunset = kNoon + half;
  return sun;
}

std::string clock_text(int minutes) {
  int hours = minutes / 60;
  int rest = minutes % 60;
  std::string text;
  text += static_cast<char>('0' + hours / 10);
  text += static_cast<char>('0' + hours % 10);
  text += ':';
  text += static_cast<char>('0' + rest / 10);
  text += static_cast<char>('0' + rest % 10);
  return text;
}
