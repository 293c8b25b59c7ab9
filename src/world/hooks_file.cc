#include "world/hooks_file.h"

#include <optional>

#include "console/items.h"

namespace hexwend {

namespace {

// The lines of a text in memory, each with its line end.
class TextLines : public LineChannel {
 public:
  explicit TextLines(std::string_view text) : text_(text) {}
  FileResult<bool> next_line(std::string* line, size_t /*longest*/) override {
    if (text_.empty()) return false;
    size_t end = text_.find('\n');
    end = end == std::string_view::npos ? text_.size() : end + 1;
    line->assign(text_.substr(0, end));
    text_.remove_prefix(end);
    return true;
  }

 private:
  std::string_view text_;
};

}  // namespace

FileResult<bool> read_hooks(LineChannel& lines,
                            const std::function<bool(std::string& hook)>& visit) {
  std::string line;
  while (true) {
    FileResult<bool> read = lines.next_line(&line, kLongestHookLine);
    if (!read.has_value()) return read.problem();
    if (!read.value()) return false;
    // A line read with its line end gives the items the whole text would.
    ItemReader reader(line);
    while (std::optional<std::string> item = reader.next_text()) {
      if (*item == kHooksEndMarker) return true;
      if (!visit(*item)) return false;
    }
  }
}

HookList parse_hooks(std::string_view text) {
  HookList list;
  TextLines lines(text);
  // Lines held in memory cannot fail to be read.
  list.has_marker = read_hooks(lines, [&](std::string& hook) {
                      list.hooks.push_back(std::move(hook));
                      return true;
                    }).value();
  return list;
}

}  // namespace hexwend
