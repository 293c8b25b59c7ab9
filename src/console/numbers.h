#ifndef HEXWEND_CONSOLE_NUMBERS_H_
#define HEXWEND_CONSOLE_NUMBERS_H_

#include <cstdint>
#include <optional>

namespace hexwend {

// The conversions every rule uses when it stores a number. Expressions are
// worked out in double; a real stored into a 16-bit field is rounded to the
// nearest whole number with a half going to the even neighbour.

// Nearest whole number, a half to the even neighbour: 22.5 -> 22, 23.5 -> 24.
double round_half_even(double value);

// INT: the largest whole number not above the value (-0.5 -> -1).
double int_floor(double value);

// The 16-bit value a real rounds to, or nothing when it does not fit in
// -32768..32767 (or is not a number). Typed answers and loaded files use this
// to refuse a value rather than wrap it.
std::optional<int16_t> to_int16(double value);

// Whether a real can be held by a single field (finite and within its range);
// a value beyond it is refused, never converted.
bool fits_single(double value);

// Whether a number of days of water can be held: the help menu keeps water
// as a 16-bit whole number while it is open, so typed and loaded water must
// round into 16 bits once stored as a single.
bool fits_water_days(double value);

// Stores a computed result into a 16-bit field. Results of the day's own
// arithmetic (a year past 32767, food below -32768) stop at the nearest bound
// instead of wrapping; only typed or loaded values can come near them.
int16_t store_int16(double value);

}  // namespace hexwend

#endif  // HEXWEND_CONSOLE_NUMBERS_H_
