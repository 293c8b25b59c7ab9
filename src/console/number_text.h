#ifndef HEXWEND_CONSOLE_NUMBER_TEXT_H_
#define HEXWEND_CONSOLE_NUMBER_TEXT_H_

#include <cstddef>
#include <string>

namespace hexwend {

// How numbers print: a sign character ("-", or a space for a value not below
// zero), the digits, and one space after. Reals keep 7 significant digits,
// drop trailing zeros and have no zero before the point (0.5 prints " .5 ").
std::string integer_text(long value);
std::string single_text(float value);

// The same digits without the sign space and without the trailing space, as a
// number is written in a record line (585 -> "585", -0.5 -> "-.5").
std::string bare_integer_text(long value);
std::string bare_single_text(float value);

// The same texts added to the end of a text, without a text of their own:
// the forms a day prints by the dozen.
void append_integer_text(std::string& out, long value);
void append_single_text(std::string& out, float value);
void append_bare_integer_text(std::string& out, long value);
void append_bare_single_text(std::string& out, float value);

// The bare text of a single written into `room`, which holds
// kNumberTextRoom bytes; its length is returned.
inline constexpr size_t kNumberTextRoom = 32;
size_t put_bare_single_text(float value, char* room);

}  // namespace hexwend

#endif  // HEXWEND_CONSOLE_NUMBER_TEXT_H_
