#include "rules/weather/climate_profiles.h"

#include "console/numbers.h"

namespace hexwend {

// The offsets are -45 times the rate rounded to single precision, not the
// two-decimal numbers: -34.649998 is one single step above the nearest single
// to -34.65, as are -31.949999 and -29.249998. Near a half degree that step
// decides which way the base temperature rounds.
const std::array<ClimateProfile, 12> climate_profiles = {{
    {32, 0.83f, -37.349998f, 24, 51, 46, 10, 0, 10, 0},
    {34, 0.80f, -36.0f, 26, 51, 40, 6, 4, 10, 4},
    {42, 0.77f, -34.649998f, 28, 55, 44, 8, 4, 10, 4},
    {52, 0.74f, -33.299999f, 21, 56, 42, 10, 6, 8, 4},
    {63, 0.71f, -31.949999f, 21, 54, 42, 10, 6, 10, 6},
    {71, 0.68f, -30.6f, 31, 61, 36, 8, 8, 6, 6},
    {77, 0.65f, -29.249998f, 33, 63, 33, 6, 4, 6, 6},
    {75, 0.68f, -30.6f, 36, 61, 33, 4, 6, 6, 6},
    {68, 0.71f, -31.949999f, 39, 55, 33, 8, 6, 8, 6},
    {57, 0.74f, -33.299999f, 30, 55, 36, 10, 5, 10, 5},
    {46, 0.77f, -34.649998f, 21, 51, 40, 10, 6, 10, 4},
    {33, 0.80f, -36.0f, 26, 51, 43, 8, 5, 20, 0},
}};

const ClimateProfile& climate_profile(int number) { return climate_profiles.at(number - 1); }

int16_t base_temperature(const ClimateProfile& profile, float diagonal) {
  double drop = static_cast<double>(diagonal) * profile.temp_per_diagonal + profile.temp_offset;
  return store_int16(profile.reference_temp - drop);
}

}  // namespace hexwend
