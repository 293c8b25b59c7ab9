#include "console/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Digits of |value| rounded to 7 significant digits, without a sign.
std::string single_digits(float value) {
  // No rule of the game makes these, but a value gone wrong still prints as a
  // word instead of as digits read from nowhere.
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return "INF";
  double magnitude = std::fabs(static_cast<double>(value));
  if (magnitude == 0) return "0";
  // A whole number below 1e7 has at most 7 digits, so rounding to 7 keeps it
  // exact: the common case (positions, supplies) needs no formatting.
  if (magnitude < 1e7 && magnitude == std::floor(magnitude)) {
    return std::to_string(static_cast<long>(magnitude));
  }
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.6e", magnitude);
  // buffer holds d.dddddde±XX: split the mantissa digits and the exponent.
  std::string text(buffer);
  size_t e = text.find('e');
  int exponent = std::atoi(text.c_str() + e + 1);
  std::string digits = text.substr(0, 1) + text.substr(2, e - 2);  // 7 digits
  // Reals this large or this small are written as a mantissa and exponent.
  if (exponent >= 7 || exponent < -7) {
    std::string mantissa = digits.substr(0, 1);
    std::string fraction = digits.substr(1);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) mantissa += "." + fraction;
    char exponent_text[16];
    std::snprintf(exponent_text, sizeof exponent_text, "E%c%02d", exponent < 0 ? '-' : '+',
                  std::abs(exponent));
    return mantissa + exponent_text;
  }
  std::string whole;
  std::string fraction;
  if (exponent >= 0) {
    whole = digits.substr(0, exponent + 1);
    fraction = digits.substr(exponent + 1);
  } else {
    fraction = std::string(-exponent - 1, '0') + digits;
  }
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (fraction.empty()) return whole.empty() ? "0" : whole;
  return whole + "." + fraction;
}

}  // namespace

std::string bare_integer_text(long value) { return std::to_string(value); }

std::string bare_single_text(float value) {
  std::string digits = single_digits(value);
  return (value < 0 && digits != "0" ? "-" : "") + digits;
}

std::string integer_text(long value) {
  // std::to_string writes the minus sign itself; only the space stands in for it.
  return (value < 0 ? "" : " ") + std::to_string(value) + " ";
}

std::string single_text(float value) {
  std::string digits = single_digits(value);
  bool negative = value < 0 && digits != "0";
  return (negative ? "-" : " ") + digits + " ";
}
