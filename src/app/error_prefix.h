#ifndef HEXWEND_APP_ERROR_PREFIX_H_
#define HEXWEND_APP_ERROR_PREFIX_H_

#include <string>
#include <string_view>

namespace hexwend {

// The messages with the program's name before each line that lacks it
// ("hexwend-world: t.src:4: ..."), so that every complaint on standard error
// says where it comes from, whichever part of the tool made it.
std::string with_prefix(std::string_view messages, std::string_view prefix);

}  // namespace hexwend

#endif  // HEXWEND_APP_ERROR_PREFIX_H_
