// The world tool's map source compiler: any text as a map source. A source it
// accepts must give a map file the game loads back cell for cell; one it
// refuses must say which line and why.
#include "fuzz_support.h"
#include "worldtool/map_source.h"

using namespace hexwend;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text = fuzz_text(data, size);
  MapCompile compiled = compile_map_source(text, "map.src");
  if (!compiled.errors.empty()) {
    size_t lines = 1;
    for (char c : text) lines += c == '\n';
    for (const SourceError& error : compiled.errors) {
      FUZZ_REQUIRE(error.file == "map.src");
      FUZZ_REQUIRE(error.line >= 1 && static_cast<size_t>(error.line) <= lines);
      FUZZ_REQUIRE(!error.reason.empty());
    }
    return 0;
  }
  HexMap loaded = parse_map(map_file_text(compiled.map)).value();
  for (int c = 0; c <= kMapColumns + 1; ++c) {
    for (int d = 0; d <= kMapDiagonals; ++d)
      FUZZ_REQUIRE(loaded.cell(c, d) == compiled.map.cell(c, d));
  }
  return 0;
}
