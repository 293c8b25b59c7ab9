#ifndef HEXWEND_WORLD_HOOKS_FILE_H_
#define HEXWEND_WORLD_HOOKS_FILE_H_

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/files.h"

namespace hexwend {

inline constexpr const char* kHooksFileName = "MODULES.DAT";
inline constexpr const char* kHooksEndMarker = "999";
// The longest line of the hooks file the game reads: a hook is one line, and
// a line of thousands of hooks separated by commas still fits.
inline constexpr size_t kLongestHookLine = size_t{1} << 20;

// The items of the adventure hooks file read by the file item rules, one
// hook an item, up to the end marker "999". A line with a comma outside
// double quotes holds two hooks; an empty line is an empty hook. No item
// runs past its line, so the file is read a line at a time and costs only
// its longest line, however many hooks it holds.

// Hands each hook of the file in turn to visit, which returns false to stop
// early; true when the end marker was reached. A line longer than
// kLongestHookLine, or one that cannot be read, is the problem given back.
FileResult<bool> read_hooks(LineChannel& lines,
                            const std::function<bool(std::string& hook)>& visit);

struct HookList {
  std::vector<std::string> hooks;  // the hooks before the marker
  bool has_marker = false;         // false when the text ended first
};

// All the hooks of a text held in memory.
HookList parse_hooks(std::string_view text);

}  // namespace hexwend

#endif  // HEXWEND_WORLD_HOOKS_FILE_H_
