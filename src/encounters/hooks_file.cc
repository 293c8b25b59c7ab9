/*
 * Collects items in order until the marker or the end of the text, and records which came first.
 */
#include "encounters/hooks_file.h"

#include <optional>

#include "console/items.h"

HookList parse_hooks(std::string_view text) {
  HookList list;
  ItemReader reader(text);
  while (std::optional<std::string> item = reader.next_text()) {
    if (*item == kHooksEndMarker) {
      list.has_marker = true;
      return list;
    }
    list.hooks.push_back(std::move(*item));
  }
  return list;
}
