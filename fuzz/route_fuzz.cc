// The route reader of hexwend-world draw: any text as a transcript. Every
// position it gives lies on the map and comes from a position line; every
// refusal names a line of the text and prints as one line.
#include "fuzz_support.h"
#include "map/hex_map.h"
#include "tools/line_scanner.h"
#include "tools/route.h"

namespace {

bool one_printable_line(const std::string& text) {
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) return false;
  }
  return !text.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text = fuzz_text(data, size);
  RouteRead route = read_transcript_route(text, "trip\x1b.txt");
  std::vector<std::string_view> lines = split_lines(text);
  size_t position_lines = 0;
  for (std::string_view line : lines) position_lines += line.substr(0, 9) == "Vertical:";

  FUZZ_REQUIRE(route.positions.size() + route.errors.size() >= 1);
  FUZZ_REQUIRE(route.positions.size() <= position_lines);
  for (const HexPosition& position : route.positions) {
    FUZZ_REQUIRE(!is_off_map(position.column, position.diagonal));
  }
  FUZZ_REQUIRE(route.positions.size() + route.warnings.size() <= position_lines);
  for (const SourceErrors* problems : {&route.errors, &route.warnings}) {
    for (const SourceError& error : *problems) {
      FUZZ_REQUIRE(error.line >= 0 && static_cast<size_t>(error.line) <= lines.size());
      FUZZ_REQUIRE(one_printable_line(error.text()));
    }
  }
  // Without a position line there is one refusal and no position.
  if (position_lines == 0) FUZZ_REQUIRE(route.positions.empty() && route.errors.size() == 1);
  return 0;
}
