// The world tool's terrain source compiler: any text as a terrain source. A
// source it accepts must give a terrain file the game can open record for
// record, and its dump must compile to the same bytes; a source it refuses
// must say which line and why.
#include "console/file_error.h"
#include "fuzz_support.h"
#include "testing/memory_files.h"
#include "worldtool/terrain_source.h"

using namespace hexwend;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text = fuzz_text(data, size);
  TerrainCompile compiled = compile_terrain_source(text, "terrain.src");
  if (!compiled.errors.empty()) {
    FUZZ_REQUIRE(compiled.records.empty());
    size_t lines = 1;
    for (char c : text) lines += c == '\n';
    for (const SourceError& error : compiled.errors) {
      FUZZ_REQUIRE(error.file == "terrain.src");
      FUZZ_REQUIRE(error.line >= 1 && static_cast<size_t>(error.line) <= lines);
      FUZZ_REQUIRE(!error.reason.empty());
    }
    return 0;
  }
  std::string bytes = terrain_file_bytes(compiled.records);
  FUZZ_REQUIRE(bytes.size() == compiled.records.size() * TerrainRecord::kSize);

  TerrainCompile again = compile_terrain_source(dump_terrain_source(compiled.records), "dump.src");
  FUZZ_REQUIRE(again.errors.empty());
  FUZZ_REQUIRE(terrain_file_bytes(again.records) == bytes);

  MemoryFiles files;
  files.contents[kTerrainFileName] = bytes;
  TerrainFile terrain = TerrainFile::open(files).value();
  FUZZ_REQUIRE(terrain.record_count() == static_cast<long>(compiled.records.size()));
  std::vector<TerrainRecord> records = read_all_records(terrain);
  FUZZ_REQUIRE(records.size() == compiled.records.size());
  for (size_t i = 0; i < records.size(); ++i) {
    FUZZ_REQUIRE(records[i].encode() == compiled.records[i].encode());
    // A compiled link always names a record of the file, or none.
    FUZZ_REQUIRE(records[i].next_record <= static_cast<long>(records.size()));
  }
  return 0;
}
