#include "world/hooks_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "console/items.h"

namespace hexwend {

namespace {

// The hooks the item rules give when the whole text is read at once.
HookList hooks_of_whole_text(std::string_view text) {
  HookList list;
  ItemReader reader(text);
  while (std::optional<std::string> item = reader.next_text()) {
    if (*item == kHooksEndMarker) {
      list.has_marker = true;
      break;
    }
    list.hooks.push_back(*item);
  }
  return list;
}

// Read a line at a time, the file gives the very hooks the whole text gives:
// no item runs past its line end, whatever ends the line.
TEST(HooksFileTest, LineByLineGivesTheHooksOfTheWholeText) {
  const std::string texts[] = {
      "Guard the caravan\r\nFind the lost ring, then return\r\n999\r\nnever read\r\n",
      "a,\n,b\n\n  \n999",
      "\"quoted, with a comma\"\r\n\"left open\r\n999 \r\n",
      "one\rtwo\r\rthree\r\n999\n",
      "  spaced  ,  out  \n\t999\t\n",
      "no marker\nat all",
      "last line,\n",
      "last line,",
      "",
  };
  for (const std::string& text : texts) {
    HookList streamed = parse_hooks(text);
    HookList whole = hooks_of_whole_text(text);
    EXPECT_EQ(streamed.hooks, whole.hooks) << text;
    EXPECT_EQ(streamed.has_marker, whole.has_marker) << text;
  }
}

// Reading stops where the visitor says, and a stop is no marker.
TEST(HooksFileTest, TheVisitorStopsTheReading) {
  class Lines : public LineChannel {
   public:
    FileResult<bool> next_line(std::string* line, size_t) override {
      ++read;
      *line = "hook\n";
      return read <= 10;
    }
    int read = 0;
  } lines;
  int seen = 0;
  EXPECT_FALSE(read_hooks(lines, [&](std::string& hook) {
                 EXPECT_EQ(hook, "hook");
                 return ++seen < 3;
               }).value());
  EXPECT_EQ(seen, 3);
  EXPECT_EQ(lines.read, 3);
}

}  // namespace

}  // namespace hexwend
