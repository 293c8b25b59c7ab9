/*
 * Completes a typed file name with its extension, and repeats the question until a usable name
 * comes.
 */
#include "console/file_names.h"

#include "console/capitals.h"

namespace hexwend {

std::optional<std::string> file_name_for(std::string_view typed, std::string_view extension) {
  // The sizes are compared first, as the subtraction would wrap round for a name shorter than the
  // extension.
  bool has_extension =
      typed.size() >= extension.size() &&
      capitals(typed.substr(typed.size() - extension.size())) == capitals(extension);
  std::string_view stem = has_extension ? typed.substr(0, typed.size() - extension.size()) : typed;
  // "  .gam" leaves two spaces here and is refused.
  if (stem.find_first_not_of(' ') == std::string_view::npos) return std::nullopt;
  std::string name(typed);
  if (!has_extension) name += extension;
  return name;
}

std::string ask_for_file(Console& console, std::string_view prompt, std::string_view extension) {
  while (true) {
    if (std::optional<std::string> name = file_name_for(console.ask_text(prompt), extension)) {
      return *name;
    }
  }
}

}  // namespace hexwend
