// The world's description file: any text as WORLD.DAT. Every refused line is
// named by a line the text has; whatever is taken fits the columns it is
// printed in, and the example line stays on one line of the screen.
#include "fuzz_support.h"
#include "world/world_description.h"

using namespace hexwend;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text = fuzz_text(data, size);
  WorldDescriptionRead read = parse_world_description(text);
  size_t lines = 1;
  for (char c : text) lines += c == '\n';
  for (const SourceError& problem : read.problems) {
    FUZZ_REQUIRE(problem.within_file().rfind("line ", 0) == 0);
    FUZZ_REQUIRE(problem.line >= 1 && static_cast<size_t>(problem.line) <= lines);
  }
  const WorldDescription& d = read.description;
  FUZZ_REQUIRE(!d.name.empty() && d.name.size() <= kLongestWorldName);
  FUZZ_REQUIRE(d.example_line().size() < 80);
  for (const CalendarLabel& row : d.calendar) {
    FUZZ_REQUIRE(!row.label.empty() && row.label.size() <= kLongestLabel);
    FUZZ_REQUIRE(!row.season.empty() && row.season.size() <= kLongestSeason);
  }
  return 0;
}
