/*
 * Rounds reals and narrows them to 16 bits or single range: both 16-bit conversions share one
 * rounding, then one refuses what lies outside and the other clamps it.
 */
#include "console/numbers.h"

#include <cmath>
#include <limits>

namespace hexwend {

// Relies on the default floating-point rounding mode; under another mode halves would go
// elsewhere.
double round_half_even(double value) { return std::nearbyint(value); }

double int_floor(double value) { return std::floor(value); }

std::optional<int16_t> to_int16(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  double rounded = round_half_even(value);
  // Checked after rounding, so 32767.4 fits as 32767.
  if (rounded < std::numeric_limits<int16_t>::min() ||
      rounded > std::numeric_limits<int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int16_t>(rounded);
}

bool fits_single(double value) {
  return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max();
}

bool fits_water_days(double value) {
  // The range test must come first, since casting a double beyond float's range is undefined. The
  // cast can change the answer: 32767.4999 becomes 32767.5, rounds to 32768 and is refused.
  return fits_single(value) && to_int16(static_cast<float>(value)).has_value();
}

int16_t store_int16(double value) {
  // NaN fails both comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  double rounded = round_half_even(value);
  if (rounded < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
  if (rounded > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
  return static_cast<int16_t>(rounded);
}

}  // namespace hexwend
