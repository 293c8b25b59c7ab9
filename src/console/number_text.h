#ifndef HEXWEND_CONSOLE_NUMBER_TEXT_H_
#define HEXWEND_CONSOLE_NUMBER_TEXT_H_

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

}  // namespace hexwend

#endif  // HEXWEND_CONSOLE_NUMBER_TEXT_H_
