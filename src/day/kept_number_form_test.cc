#include "day/kept_number_form.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace hexwend {

namespace {

// A kept form is always the form of the value it is asked for: values that
// repeat, alternate, differ only in the sign of zero or are not numbers at
// all each get their own text, never the one kept before.
TEST(KeptNumberForm, EachValueGetsItsOwnFormWhateverCameBefore) {
  std::vector<float> singles = {0.0f, -0.0f, 0.0f, 2.5f, 2.5f, 5, 2.5f, 0.5f, -0.5f, 1e7f, 1e-7f,
                                std::numeric_limits<float>::quiet_NaN(),
                                std::numeric_limits<float>::infinity(), -117, 42, 42};
  for (int k = -300; k <= 300; ++k) singles.push_back(static_cast<float>(k) / 8);
  for (int k = 300; k >= -300; k -= 7) singles.push_back(std::ldexp(1.0f, k / 3));
  KeptSingleForm kept_single;
  for (float value : singles) {
    EXPECT_EQ(kept_single.of(value).view(), printed_single(value).view()) << value;
  }

  std::vector<long> integers = {0, 0, -1, 1, 585, 585, 586, 32767, -32768, 49, 31, 49};
  for (long k = -1000; k <= 1000; k += 3) integers.push_back(k);
  KeptIntegerForm kept_integer;
  for (long value : integers) {
    EXPECT_EQ(kept_integer.of(value).view(), printed_integer(value).view()) << value;
  }
}

}  // namespace

}  // namespace hexwend
