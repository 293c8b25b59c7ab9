#ifndef HEXWEND_CONSOLE_FILE_NAMES_H_
#define HEXWEND_CONSOLE_FILE_NAMES_H_

#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"

namespace hexwend {

// The file a typed name stands for: the name as typed when it already ends
// with the extension, in any case ("trip.GAM", "trip.gam"), else the name with
// the extension added ("trip" gives "trip.GAM"). Nothing when the name, less
// such an ending, is empty or only spaces, since that would make a hidden
// file such as ".GAM".
std::optional<std::string> file_name_for(std::string_view typed, std::string_view extension);

// Asks the question until the answer names a file, and returns that file.
std::string ask_for_file(Console& console, std::string_view prompt, std::string_view extension);

}  // namespace hexwend

#endif  // HEXWEND_CONSOLE_FILE_NAMES_H_
