#include "console/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace hexwend {

namespace {

// Room for the longest text of a number: a long's 20 characters, or a real's
// point, up to 7 zeros and 7 digits, or its mantissa and "E+38".
constexpr size_t kRoom = 32;

// 10^-8 to 10^6 (the lower ones only near their value: they only start the
// search for the power of ten), and 5^0 to 5^14.
constexpr double kPowersOfTen[] = {1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1,
                                   1,    1e1,  1e2,  1e3,  1e4,  1e5,  1e6};
constexpr uint64_t kPowersOfFive[] = {1,         5,          25,          125,         625,
                                      3125,      15625,      78125,       390625,      1953125,
                                      9765625,   48828125,   244140625,   1220703125,  6103515625};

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

// The value rounded to 7 significant digits, exactly and with a half going
// to the even digit, as the C library's "%.6e" rounds: the digits, and the
// power of ten of the first. Every real the game makes lies between 1e-8 and
// 1e7, where the single is a whole number of at most 24 bits times a power
// of two, so that value times 10^k (k up to 14) is a whole number of at
// most 57 bits shifted: worked out in whole numbers, it is exact. Anything
// else is rounded by std::to_chars.
void seven_digits(double magnitude, char* digits, int* exponent) {
  if (magnitude >= 1e-8 && magnitude < 1e7) {
    int binary_exponent = 0;
    double fraction = std::frexp(magnitude, &binary_exponent);
    auto whole = static_cast<uint64_t>(std::ldexp(fraction, 24));  // exact for a single
    int shift = binary_exponent - 24;  // magnitude = whole * 2^shift
    int power = 6;
    while (power > -8 && magnitude < kPowersOfTen[power + 8]) --power;
    while (true) {
      int scale = 6 - power;  // 0 to 14
      uint64_t scaled = whole * kPowersOfFive[scale];
      int twos = shift + scale;  // value * 10^scale = scaled * 2^twos
      uint64_t rounded = scaled;
      if (twos >= 0) {
        rounded = scaled << twos;
      } else {
        int dropped = -twos;
        rounded = dropped >= 64 ? 0 : scaled >> dropped;
        uint64_t rest = dropped >= 64 ? scaled : scaled - (rounded << dropped);
        uint64_t half = dropped >= 65 ? 0 : uint64_t{1} << (dropped - 1);
        if (dropped < 65 && (rest > half || (rest == half && (rounded & 1) != 0))) ++rounded;
      }
      if (rounded >= 10000000 && scale > 0) {
        ++power;
        continue;
      }
      if (rounded < 1000000 && scale < 14) {
        --power;
        continue;
      }
      if (rounded >= 1000000 && rounded < 10000000) {
        std::to_chars(digits, digits + 7, rounded);
        *exponent = power;
        return;
      }
      break;  // at the edge of the range: left to the general rounding
    }
  }
  char scientific[kRoom];
  const char* end =
      std::to_chars(scientific, scientific + kRoom, magnitude, std::chars_format::scientific, 6)
          .ptr;
  std::string_view text(scientific, static_cast<size_t>(end - scientific));
  // The text is not ended by a zero byte: the exponent is read within it.
  std::string_view exponent_text = text.substr(text.find('e') + 1);
  if (exponent_text.front() == '+') exponent_text.remove_prefix(1);
  std::from_chars(exponent_text.data(), exponent_text.data() + exponent_text.size(), *exponent);
  digits[0] = text[0];
  for (size_t i = 1; i < 7; ++i) digits[i] = text[i + 1];
}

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
  if (magnitude < 1e7) {
    auto whole = static_cast<long>(magnitude);
    if (static_cast<double>(whole) == magnitude) {
      out.add_whole(whole);
      return out;
    }
  }
  // A value of at most three decimals and seven digits in all, as the
  // game's halves and quarters of a mile are, is its own rounding to seven
  // digits: its digits are written as they stand. A single times 1000 is
  // exact in a double.
  double thousandths = magnitude * 1000;
  if (thousandths < 1e7) {
    auto count = static_cast<long>(thousandths);
    if (static_cast<double>(count) == thousandths) {
      // Below 1 there is no zero before the point.
      if (count >= 1000) out.add_whole(count / 1000);
      long fraction = count % 1000;
      const char decimals[] = {static_cast<char>('0' + fraction / 100),
                               static_cast<char>('0' + fraction / 10 % 10),
                               static_cast<char>('0' + fraction % 10)};
      out.add_fraction(std::string_view(decimals, sizeof decimals));
      return out;
    }
  }
  int exponent = 0;
  char mantissa[7];  // the 7 significant digits, without a point
  seven_digits(magnitude, mantissa, &exponent);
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


// The texts of a number are made in place (NumberForm): the sign character
// or none, the digits, and the space after for the printed forms.
static_assert(sizeof(NumberForm::text) >= kRoom + 2);

NumberForm integer_form(long value, bool printed) {
  NumberForm form;
  // The digits carry the minus sign themselves; only the space stands in for it.
  if (printed && value >= 0) form.text[form.size++] = ' ';
  form.size = static_cast<size_t>(
      std::to_chars(form.text + form.size, form.text + kRoom + 1, value).ptr - form.text);
  if (printed) form.text[form.size++] = ' ';
  return form;
}

NumberForm single_form(float value, bool printed) {
  // A whole number below 1e7, as most singles of the game are, is written as
  // the whole number it is (-0 as 0).
  if (value > -1e7f && value < 1e7f) {
    auto whole = static_cast<long>(value);
    if (static_cast<float>(whole) == value) return integer_form(whole, printed);
  }
  NumberText digits = single_digits(value);
  NumberForm form;
  bool negative = value < 0 && digits.view() != "0";
  if (printed || negative) form.text[form.size++] = negative ? '-' : ' ';
  std::string_view text = digits.view();
  std::copy(text.begin(), text.end(), form.text + form.size);
  form.size += text.size();
  if (printed) form.text[form.size++] = ' ';
  return form;
}

}  // namespace

NumberForm printed_integer(long value) { return integer_form(value, true); }
NumberForm printed_single(float value) { return single_form(value, true); }

std::string bare_integer_text(long value) { return std::string(integer_form(value, false).view()); }
std::string bare_single_text(float value) { return std::string(single_form(value, false).view()); }
std::string integer_text(long value) { return std::string(integer_form(value, true).view()); }
std::string single_text(float value) { return std::string(single_form(value, true).view()); }

void append_bare_integer_text(std::string& out, long value) {
  out += integer_form(value, false).view();
}
void append_integer_text(std::string& out, long value) { out += integer_form(value, true).view(); }
void append_bare_single_text(std::string& out, float value) {
  out += single_form(value, false).view();
}
void append_single_text(std::string& out, float value) { out += single_form(value, true).view(); }

size_t put_bare_single_text(float value, char* room) {
  if (value > -1e7f && value < 1e7f) {
    auto whole = static_cast<long>(value);
    if (static_cast<float>(whole) == value) {
      return static_cast<size_t>(std::to_chars(room, room + kNumberTextRoom, whole).ptr - room);
    }
  }
  NumberForm form = single_form(value, false);
  std::copy_n(form.text, form.size, room);
  return form.size;
}

}  // namespace hexwend
