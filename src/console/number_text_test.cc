#include "console/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(NumberText, IntegersCarryASignCharacterAndASpaceAfter) {
  static const struct {
    long value;
    const char* text;
    const char* bare;
  } cases[] = {
      {0, " 0 ", "0"},
      {-3, "-3 ", "-3"},
      {585, " 585 ", "585"},
      {32767, " 32767 ", "32767"},
      {-32768, "-32768 ", "-32768"},
      {std::numeric_limits<long>::min(), "-9223372036854775808 ", "-9223372036854775808"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(integer_text(c.value), c.text) << c.value;
    EXPECT_EQ(bare_integer_text(c.value), c.bare) << c.value;
  }
}

TEST(NumberText, SinglesKeepSevenDigitsAndNoZeroBeforeThePoint) {
  static const struct {
    float value;
    const char* text;
    const char* bare;
  } cases[] = {
      {0.0f, " 0 ", "0"},
      {-0.0f, " 0 ", "0"},
      {16.0f, " 16 ", "16"},
      {7.5f, " 7.5 ", "7.5"},
      {-7.25f, "-7.25 ", "-7.25"},
      {3.3333333f, " 3.333333 ", "3.333333"},
      {0.5f, " .5 ", ".5"},
      {-0.5f, "-.5 ", "-.5"},
      {0.1f, " .1 ", ".1"},
      {0.001f, " .001 ", ".001"},
      {100.5f, " 100.5 ", "100.5"},
      {1234567.8f, " 1234568 ", "1234568"},
      {9999999.0f, " 9999999 ", "9999999"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(single_text(c.value), c.text) << c.value;
    EXPECT_EQ(bare_single_text(c.value), c.bare) << c.value;
  }
}

// From 1e7 up and below 1e-7 a single is written as mantissa, E, sign and
// two exponent digits.
TEST(NumberText, LargeAndSmallSinglesUseAnExponent) {
  static const struct {
    float value;
    const char* text;
  } cases[] = {
      {1e7f, " 1E+07 "},
      {16777216.0f, " 1.677722E+07 "},
      {-16777216.0f, "-1.677722E+07 "},
      {std::numeric_limits<float>::max(), " 3.402823E+38 "},
      {1e-7f, " .0000001 "},
      {1.5e-7f, " .00000015 "},
      {9e-8f, " 9E-08 "},
      {-1.25e-10f, "-1.25E-10 "},
  };
  for (const auto& c : cases) EXPECT_EQ(single_text(c.value), c.text) << c.value;
}

TEST(NumberText, ValuesThatAreNoNumberPrintAsWords) {
  static const struct {
    float value;
    const char* text;
  } cases[] = {
      {std::numeric_limits<float>::infinity(), " INF "},
      {-std::numeric_limits<float>::infinity(), "-INF "},
      {std::numeric_limits<float>::quiet_NaN(), " NAN "},
  };
  for (const auto& c : cases) EXPECT_EQ(single_text(c.value), c.text) << c.value;
}

}  // namespace
