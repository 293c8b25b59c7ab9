#ifndef HEXWEND_CONSOLE_COUNTED_H_
#define HEXWEND_CONSOLE_COUNTED_H_

#include <string>

namespace hexwend {

// A count with its noun, singular for one: "1 marked place", "2 marked
// places"; "1 hex", "2 hexes" where the plural is not the noun and an s.
inline std::string counted(long count, const std::string& one, const std::string& many = "") {
  return std::to_string(count) + " " + (count == 1 ? one : many.empty() ? one + "s" : many);
}

}  // namespace hexwend

#endif  // HEXWEND_CONSOLE_COUNTED_H_
