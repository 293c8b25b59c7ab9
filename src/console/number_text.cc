#include "console/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Room for the longest text of a number: a long's 20 characters, or a real's
// point, up to 7 zeros and 7 digits, or its mantissa and "E+38".
constexpr size_t kRoom = 32;

// The text of one number, built in place without allocating.
class NumberText {
 public:
  void add(char c) { text_[size_++] = c; }
  void add(std::string_view text) {
    for (char c : text) add(c);
  }
  void add_whole(long value) {
    // A long always fits in the room.
    size_ = static_cast<size_t>(std::to_chars(text_ + size_, text_ + kRoom, value).ptr - text_);
  }
  // The digits after the point without the zeros they end with, and the point
  // before them only when any are left.
  void add_fraction(std::string_view digits) {
    while (!digits.empty() && digits.back() == '0') digits.remove_suffix(1);
    if (digits.empty()) return;
    add('.');
    add(digits);
  }
  std::string_view view() const { return {text_, size_}; }

 private:
  char text_[kRoom];
  size_t size_ = 0;
};

// Digits of |value| rounded to 7 significant digits, without a sign.
NumberText single_digits(float value) {
  NumberText out;
  // No rule of the game makes these, but a value gone wrong still prints as a
  // word instead of as digits read from nowhere.
  if (std::isnan(value)) {
    out.add("NAN");
    return out;
  }
  if (std::isinf(value)) {
    out.add("INF");
    return out;
  }
  double magnitude = std::fabs(static_cast<double>(value));
  // A whole number below 1e7 has at most 7 digits, so rounding to 7 keeps it
  // exact: the common case (positions, supplies) needs no rounding.
  if (magnitude < 1e7 && magnitude == std::floor(magnitude)) {
    out.add_whole(static_cast<long>(magnitude));
    return out;
  }
  // d.dddddde±XX: the value rounded to 7 significant digits, exactly and
  // with a half going to the even digit, as the C library's "%.6e" rounds.
  char scientific[kRoom];
  const char* end =
      std::to_chars(scientific, scientific + kRoom, magnitude, std::chars_format::scientific, 6)
          .ptr;
  std::string_view text(scientific, static_cast<size_t>(end - scientific));
  // The text is not ended by a zero byte: the exponent is read within it.
  std::string_view exponent_text = text.substr(text.find('e') + 1);
  if (exponent_text.front() == '+') exponent_text.remove_prefix(1);
  int exponent = 0;
  std::from_chars(exponent_text.data(), exponent_text.data() + exponent_text.size(), exponent);
  char mantissa[7];  // its 7 digits, without the point
  mantissa[0] = text[0];
  for (size_t i = 1; i < 7; ++i) mantissa[i] = text[i + 1];
  std::string_view digits(mantissa, 7);
  // Reals this large or this small are written as a mantissa and exponent.
  if (exponent >= 7 || exponent < -7) {
    out.add(digits[0]);
    out.add_fraction(digits.substr(1));
    out.add('E');
    out.add(exponent < 0 ? '-' : '+');
    int shown = std::abs(exponent);
    if (shown < 10) out.add('0');
    out.add_whole(shown);
    return out;
  }
  if (exponent >= 0) {
    out.add(digits.substr(0, static_cast<size_t>(exponent) + 1));
    out.add_fraction(digits.substr(static_cast<size_t>(exponent) + 1));
  } else {
    // Below 1 the digits follow the point and the zeros the exponent gives.
    // The first digit is never 0, so some digits are always left.
    while (digits.back() == '0') digits.remove_suffix(1);
    out.add('.');
    for (int zeros = -exponent - 1; zeros > 0; --zeros) out.add('0');
    out.add(digits);
  }
  return out;
}

// The sign character ("-", or a space), the digits and, for the printed
// form, one space after.
std::string signed_text(bool negative, std::string_view digits, bool printed) {
  std::string text;
  if (printed || negative) text += negative ? '-' : ' ';
  text += digits;
  if (printed) text += ' ';
  return text;
}

NumberText whole_digits(long value) {
  NumberText out;
  out.add_whole(value);
  return out;
}

}  // namespace

std::string bare_integer_text(long value) { return std::string(whole_digits(value).view()); }

std::string bare_single_text(float value) {
  NumberText digits = single_digits(value);
  return signed_text(value < 0 && digits.view() != "0", digits.view(), false);
}

std::string integer_text(long value) {
  // The digits carry the minus sign themselves; only the space stands in for it.
  NumberText digits = whole_digits(value);
  std::string text(value < 0 ? "" : " ");
  text += digits.view();
  text += ' ';
  return text;
}

std::string single_text(float value) {
  NumberText digits = single_digits(value);
  return signed_text(value < 0 && digits.view() != "0", digits.view(), true);
}
