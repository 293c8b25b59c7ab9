// The map loader: any text as "MAP.DAT". A map it accepts is written out again
// and must load back cell for cell; one it refuses must say why in one short
// readable line naming the file.
#include "console/file_error.h"
#include "fuzz_support.h"

using namespace hexwend;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FileResult<HexMap> read = parse_map(fuzz_text(data, size));
  if (!read) {
    const FileError& error = read.problem();
    FUZZ_REQUIRE(error.file() == kMapFileName);
    FUZZ_REQUIRE(!error.name().empty());
    FUZZ_REQUIRE(error.message().find(kMapFileName) != std::string::npos);
    FUZZ_REQUIRE(readable_message(error.message()));
    return 0;
  }
  const HexMap& map = read.value();
  FileResult<HexMap> read_again = parse_map(map_text(map));
  FUZZ_REQUIRE(read_again);
  const HexMap& again = read_again.value();
  for (int c = -2; c <= kMapColumns + 2; ++c) {
    for (int d = -2; d <= kMapDiagonals + 2; ++d) {
      FUZZ_REQUIRE(again.cell(c, d) == map.cell(c, d));
      bool stored = c >= 1 && c <= kMapColumns && d >= 1 && d <= kMapDiagonals;
      if (!stored) FUZZ_REQUIRE(map.cell(c, d) == 0);
    }
  }
  return 0;
}
