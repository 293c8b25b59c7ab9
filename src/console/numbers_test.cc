/*
 * Runs the conversions over tables of halves, values at the 16-bit edges and non-finite values,
 * passing each through both functions of a pair so that their differences show side by side.
 */
#include "console/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace hexwend {

namespace {

TEST(Numbers, RoundHalfEvenAndIntFloor) {
  static const struct {
    // The -0 in the table is an integer zero; it still matches the negative zero that -0.5 rounds
    // to, because the two compare equal.
    double value, rounded, floored;
  } cases[] = {{22.5, 22, 22}, {23.5, 24, 23}, {2.5, 2, 2},    {-2.5, -2, -3}, {-0.5, -0, -1},
               {0.4, 0, 0},    {0.6, 1, 0},    {-3.5, -4, -4}, {7, 7, 7},      {-86.9, -87, -87}};
  for (const auto& c : cases) {
    EXPECT_EQ(round_half_even(c.value), c.rounded) << c.value;
    EXPECT_EQ(int_floor(c.value), c.floored) << c.value;
  }
}

TEST(Numbers, ToInt16RefusesWhatDoesNotFitAndStoreInt16StopsAtTheBounds) {
  constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // The edges are not symmetric: 32767.5 goes to the even 32768 and is refused, while -32768.5
  // goes to the even -32768 and fits. Infinities stay infinite through rounding, so storing them
  // gives the nearest bound.
  static const struct {
    double value;
    std::optional<int16_t> fitted;
    int16_t stored;
  } cases[] = {
      {2.5, 2, 2},
      {32767, 32767, 32767},
      {32767.5, std::nullopt, 32767},
      {-32768, -32768, -32768},
      {-32768.5, -32768, -32768},
      {-32769, std::nullopt, -32768},
      {40000, std::nullopt, 32767},
      {kInf, std::nullopt, 32767},
      {-kInf, std::nullopt, -32768},
      {kNan, std::nullopt, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(to_int16(c.value), c.fitted) << c.value;
    EXPECT_EQ(store_int16(c.value), c.stored) << c.value;
  }
}

}  // namespace

}  // namespace hexwend
