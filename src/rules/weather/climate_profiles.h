#ifndef HEXWEND_RULES_WEATHER_CLIMATE_PROFILES_H_
#define HEXWEND_RULES_WEATHER_CLIMATE_PROFILES_H_

#include <array>
#include <cstdint>

namespace hexwend {

// The climate of one stretch of the year: the temperature line across the
// map's diagonals, the thresholds of the sky and precipitation rolls, and the
// dice that lift the day and lower the night from the base temperature.
struct ClimateProfile {
  float reference_temp;     // base temperature at diagonal 45, whole degrees
  float temp_per_diagonal;  // degrees lost per diagonal step south
  float temp_offset;        // -45 * temp_per_diagonal, formed in single precision
  int partly_cloudy_above;  // a sky roll above this is "Partly Cloudy"
  int cloudy_above;         // a sky roll above this is "Cloudy"
  int precipitation_above;  // a precipitation roll above this (adjusted) brings rain or snow
  int day_die;              // die added to the base for the day
  int day_bonus;            // fixed amount added for the day
  int night_die;            // die taken from the base for the night
  int night_bonus;          // fixed amount taken for the night
};

// The twelve profiles; profile n is climate_profiles[n - 1].
extern const std::array<ClimateProfile, 12> climate_profiles;

// Profile number 1 to 12, as the calendar names it.
const ClimateProfile& climate_profile(int number);

// reference_temp - (diagonal * temp_per_diagonal + temp_offset), worked out in
// double from the single-precision values and rounded to a whole degree, a
// half going to the even neighbour.
int16_t base_temperature(const ClimateProfile& profile, float diagonal);

}  // namespace hexwend

#endif  // HEXWEND_RULES_WEATHER_CLIMATE_PROFILES_H_
