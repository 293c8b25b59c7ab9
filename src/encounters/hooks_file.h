#ifndef HEXWEND_ENCOUNTERS_HOOKS_FILE_H_
#define HEXWEND_ENCOUNTERS_HOOKS_FILE_H_

#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* kHooksFileName = "MODULES.DAT";
inline constexpr const char* kHooksEndMarker = "999";

// The items of the adventure hooks file read by the file item rules, one
// hook an item, up to the end marker "999". A line with a comma outside
// double quotes holds two hooks; an empty line is an empty hook.
struct HookList {
  std::vector<std::string> hooks;  // the hooks before the marker
  bool has_marker = false;         // false when the text ended first
};

HookList parse_hooks(std::string_view text);

#endif  // HEXWEND_ENCOUNTERS_HOOKS_FILE_H_
