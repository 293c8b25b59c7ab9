#include "console/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace hexwend {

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

// The number text worked out the slow way, through the C library's "%.6e",
// whose rounding is exact with a half to the even digit: the text above is
// made without it, and must agree with it everywhere.
std::string printf_single_digits(float value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return "INF";
  double magnitude = std::fabs(static_cast<double>(value));
  if (magnitude == 0) return "0";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.6e", magnitude);
  std::string text(buffer);
  size_t e = text.find('e');
  int exponent = std::atoi(text.c_str() + e + 1);
  std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
  auto trimmed = [](std::string fraction) {
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    return fraction;
  };
  if (exponent >= 7 || exponent < -7) {
    std::string fraction = trimmed(digits.substr(1));
    char exponent_text[16];
    std::snprintf(exponent_text, sizeof exponent_text, "E%c%02d", exponent < 0 ? '-' : '+',
                  std::abs(exponent));
    return digits.substr(0, 1) + (fraction.empty() ? "" : "." + fraction) + exponent_text;
  }
  std::string whole = exponent >= 0 ? digits.substr(0, exponent + 1) : "";
  std::string fraction = trimmed(exponent >= 0 ? digits.substr(exponent + 1)
                                               : std::string(-exponent - 1, '0') + digits);
  if (fraction.empty()) return whole.empty() ? "0" : whole;
  return whole + "." + fraction;
}

std::string printf_single_text(float value) {
  std::string digits = printf_single_digits(value);
  return (value < 0 && digits != "0" ? "-" : " ") + digits + " ";
}

// Floats of every size and kind: a stride through all bit patterns (both
// signs, every exponent, subnormals, infinities and not-a-number), the whole
// numbers and halves about 1e7 and the other edges of the forms, and values
// whose seventh digit is followed by an exact half, which must go to the even
// digit.
std::vector<float> wide_table_of_singles() {
  std::vector<float> values;
  for (uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 40503) {
    values.push_back(std::bit_cast<float>(static_cast<uint32_t>(bits)));
  }
  for (float around : {1e7f, 1e-7f, 1e6f, 1.0f, 0.1f, 16777216.0f, 8388608.0f}) {
    float below = around, above = around;
    for (int step = 0; step < 200; ++step) {
      values.push_back(below = std::nextafter(below, 0.0f));
      values.push_back(above = std::nextafter(above, 1e30f));
    }
  }
  for (int whole = 0; whole < 20000; ++whole) {
    values.push_back(static_cast<float>(whole) + 0.5f);
    values.push_back(static_cast<float>(whole) / 8);
    values.push_back(static_cast<float>(whole) * 0.1f);
    values.push_back(1234560.0f + static_cast<float>(whole % 20) * 0.5f);
    values.push_back(9999990.0f + static_cast<float>(whole % 20) * 0.5f);
    // Exact halves at the eighth digit, at several sizes.
    values.push_back(static_cast<float>(100000 + whole % 400) + (whole % 2 == 0 ? 0.25f : 0.75f));
    values.push_back(1000.0f + static_cast<float>(whole % 200) / 16);
    values.push_back(static_cast<float>(whole % 4096) / 1024 / 1024);
    // Thousandths, and eighths on either side of 10^4, where seven digits
    // stop holding three decimals.
    values.push_back(static_cast<float>(whole) / 1000);
    values.push_back(9000.0f + static_cast<float>(whole) / 8);
  }
  size_t count = values.size();
  for (size_t i = 0; i < count; ++i) values.push_back(-values[i]);
  return values;
}

TEST(NumberText, SinglesAgreeWithTheCLibrarysRoundingEverywhere) {
  int wrong = 0;
  for (float value : wide_table_of_singles()) {
    std::string expected = printf_single_text(value);
    std::string text = single_text(value);
    std::string bare = bare_single_text(value);
    std::string expected_bare = expected.substr(expected[0] == '-' ? 0 : 1);
    expected_bare.pop_back();
    // The forms added to a text, and written into room of their own, are the same.
    std::string appended = "<";
    append_single_text(appended, value);
    append_bare_single_text(appended, value);
    char room[kNumberTextRoom];
    std::string put(room, put_bare_single_text(value, room));
    appended += printed_single(value).view();
    if (appended != "<" + expected + expected_bare + expected || put != expected_bare) {
      ADD_FAILURE() << std::hexfloat << value << ": " << appended << " / " << put;
      if (++wrong == 20) break;
    }
    if (text != expected || bare != expected_bare) {
      ADD_FAILURE() << std::hexfloat << value << ": " << text << " / " << bare << ", not "
                    << expected;
      if (++wrong == 20) break;
    }
  }
}

TEST(NumberText, IntegersAgreeWithTheCLibraryEverywhere) {
  std::vector<long> values = {std::numeric_limits<long>::min(), std::numeric_limits<long>::max()};
  for (long value = -70000; value <= 70000; value += 7) values.push_back(value);
  for (long power = 1; power < 1000000000000000000L; power *= 10) {
    for (long near : {power - 1, power, power + 1}) {
      values.push_back(near);
      values.push_back(-near);
    }
  }
  for (long value : values) {
    char expected[32];
    std::snprintf(expected, sizeof expected, "%ld", value);
    EXPECT_EQ(bare_integer_text(value), expected);
    EXPECT_EQ(integer_text(value), (value < 0 ? "" : " ") + std::string(expected) + " ");
    std::string appended = "<";
    append_integer_text(appended, value);
    append_bare_integer_text(appended, value);
    appended += printed_integer(value).view();
    EXPECT_EQ(appended, "<" + integer_text(value) + expected + integer_text(value));
  }
}

}  // namespace

}  // namespace hexwend
