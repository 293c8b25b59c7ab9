#ifndef HEXWEND_DAY_KEPT_NUMBER_FORM_H_
#define HEXWEND_DAY_KEPT_NUMBER_FORM_H_

#include <cstdint>
#include <cstring>

#include "console/number_text.h"

namespace hexwend {

// The printed form of one of the report's numbers, kept with the value it
// was made for: most of the day's head (the position, the year, the miles
// of a steady pace) shows yesterday's numbers again, and their forms need
// not be made again. The form depends on the value alone, so a kept one is
// never out of date, whatever happened to the game between two days.
class KeptSingleForm {
 public:
  const NumberForm& of(float value) {
    // Compared bit for bit: -0 and 0, or two different NaNs, print apart.
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    if (!made_ || bits != bits_) {
      form_ = printed_single(value);
      bits_ = bits;
      made_ = true;
    }
    return form_;
  }

 private:
  NumberForm form_;
  uint32_t bits_ = 0;
  bool made_ = false;
};

class KeptIntegerForm {
 public:
  const NumberForm& of(long value) {
    if (!made_ || value != value_) {
      form_ = printed_integer(value);
      value_ = value;
      made_ = true;
    }
    return form_;
  }

 private:
  NumberForm form_;
  long value_ = 0;
  bool made_ = false;
};

}  // namespace hexwend

#endif  // HEXWEND_DAY_KEPT_NUMBER_FORM_H_
