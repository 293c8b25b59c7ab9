#ifndef HEXWEND_DAY_KEPT_NUMBER_FORM_H_
#define HEXWEND_DAY_KEPT_NUMBER_FORM_H_

#include <bit>
#include <cstdint>

#include "console/number_text.h"

namespace hexwend {

// The printed form of one of the report's numbers, kept with the value it
// was made for: most of the day's head (the position, the year, the miles
// of a steady pace) shows yesterday's numbers again, and their forms need
// not be made again. The form depends on the value alone, so a kept one is
// never out of date, whatever happened to the game between two days.
template <typename Value, typename Key, NumberForm (*kPrint)(Value)>
class KeptNumberForm {
 public:
  const NumberForm& of(Value value) {
    // Compared bit for bit: -0 and 0, or two different NaNs, print apart.
    Key key = std::bit_cast<Key>(value);
    if (!made_ || key != key_) {
      form_ = kPrint(value);
      key_ = key;
      made_ = true;
    }
    return form_;
  }

 private:
  NumberForm form_;
  Key key_{};
  bool made_ = false;
};

using KeptSingleForm = KeptNumberForm<float, uint32_t, printed_single>;
using KeptIntegerForm = KeptNumberForm<long, long, printed_integer>;

}  // namespace hexwend

#endif  // HEXWEND_DAY_KEPT_NUMBER_FORM_H_
