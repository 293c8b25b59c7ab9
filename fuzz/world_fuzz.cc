// A hostile world: a terrain file of any bytes and a map of any codes, put
// through the terrain file reader, the world check, the world tool's check
// and its dump of the terrain file, and then the game itself for a few days.
//
// The input: one byte of switches, two bytes (little-endian) giving how many
// map codes follow, the codes as 16-bit little-endian numbers laid over the
// hexes column by column and repeated to fill the map, and the rest of the
// input as "terrain.dat". Switch bit 0 keeps the terrain bytes whole (else
// they are cut to whole records, so the records themselves get fuzzed); bit 1
// plays the world; bit 2 asks for mounts; bit 3 picks the entry by
// coordinates instead of at random; bit 4 runs the world tool's check; bit 5
// plays even a world refused at many hexes. (A map full of bad codes makes a
// message for every hex, so each of these costs its time and runs only when
// asked.)
#include <optional>

#include "console/file_error.h"
#include "fuzz_support.h"
#include "day/play.h"
#include "world/world_check.h"
#include "testing/memory_files.h"
#include "worldtool/terrain_source.h"
#include "worldtool/world_commands.h"
#include "worldtool/world_survey.h"

using namespace hexwend;

namespace {

constexpr size_t kHeader = 3;
constexpr size_t kMostCodes = 512;

struct WorldInput {
  uint8_t switches = 0;
  std::vector<int16_t> codes;
  std::string terrain;
};

std::optional<WorldInput> read_input(const uint8_t* data, size_t size) {
  if (size < kHeader) return std::nullopt;
  WorldInput input;
  input.switches = data[0];
  size_t count = (data[1] | static_cast<size_t>(data[2]) << 8) % (kMostCodes + 1);
  size_t at = kHeader;
  for (size_t i = 0; i < count && at + 1 < size; ++i, at += 2) {
    input.codes.push_back(
        static_cast<int16_t>(static_cast<uint16_t>(data[at] | data[at + 1] << 8)));
  }
  if (input.codes.empty()) input.codes.push_back(1);
  input.terrain.assign(reinterpret_cast<const char*>(data) + at, size - at);
  if ((input.switches & 1) == 0) {
    input.terrain.resize(input.terrain.size() / TerrainRecord::kSize * TerrainRecord::kSize);
  }
  return input;
}

HexMap map_of(const std::vector<int16_t>& codes) {
  HexMap map;
  size_t i = 0;
  for (int c = 1; c <= kMapColumns; ++c) {
    for (int d = 1; d <= kMapDiagonals; ++d) map.set(c, d, codes[i++ % codes.size()]);
  }
  return map;
}

const char* const kHooks = "Escort the salt wagons\r\n\"Find the ring, then return it\"\r\n999\r\n";

void put_world(MemoryFiles& files, const std::string& folder, const WorldInput& input,
               const std::string& map_file) {
  files.contents[path_in(folder, kMapFileName)] = map_file;
  files.contents[path_in(folder, kTerrainFileName)] = input.terrain;
  files.contents[path_in(folder, "MODULES.DAT")] = kHooks;
}

// The records the report reads for a hex: its own and, for a marked hex, one
// continuation. The world check promises that both exist.
void read_as_the_report_does(const HexMap& map, TerrainFile& terrain) {
  for (int c = 1; c <= kMapColumns; ++c) {
    for (int d = 1; d <= kMapDiagonals; ++d) {
      if (is_off_map(c, d)) continue;
      TerrainRecord record = terrain.read(map.cell(c, d));
      if (record.next_record > 0) terrain.read(record.next_record);
    }
  }
}

void play_world(const WorldInput& input, const std::string& map_file, bool refused) {
  FuzzWorld world(input.switches);
  world.files.contents.clear();
  put_world(world.files, "", input, map_file);
  world.type({"N", "N", input.switches & 4 ? "Y" : "N"});
  if (input.switches & 8) {
    world.type({"N", "D4", "86"});
  } else {
    world.type({"Y"});
  }
  world.type({"N", "H", "NE", "H", "?", "7", "14", "S", "SW", "Y", "H", "NW", "SE"});
  size_t keys = world.terminal.keys_left();
  try {
    play(world.game);
  } catch (const FileError& error) {
    // A world the check refuses ends at start-up, before any question; one
    // it passes never fails on a record.
    FUZZ_REQUIRE(refused);
    FUZZ_REQUIRE(readable_message(error.message()));
    FUZZ_REQUIRE(world.terminal.keys_left() == keys);
    return;
  } catch (const InputEnded&) {
  } catch (const QuitGame&) {
  }
  FUZZ_REQUIRE(!refused);
}

// Whatever bytes the records hold, their dump compiles to the same file, as
// long as every link names a record of it (the compiler refuses others).
void check_dump(MemoryFiles& files, const std::string& name, const std::string& bytes) {
  TerrainFile terrain = TerrainFile::open(files, name).value();
  std::vector<TerrainRecord> records = read_all_records(terrain);
  for (const TerrainRecord& record : records) {
    if (record.next_record > static_cast<long>(records.size())) return;
  }
  TerrainCompile compiled = compile_terrain_source(dump_terrain_source(records), "dump.src");
  FUZZ_REQUIRE(compiled.errors.empty());
  FUZZ_REQUIRE(terrain_file_bytes(compiled.records) == bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::optional<WorldInput> input = read_input(data, size);
  if (!input) return 0;
  HexMap map = map_of(input->codes);
  std::string map_file = map_text(map);

  MemoryFiles files;
  put_world(files, "", *input, map_file);
  bool refused = false;
  size_t problem_count = 0;
  if (FileResult<TerrainFile> opened = TerrainFile::open(files); opened) {
    TerrainFile& terrain = opened.value();
    FUZZ_REQUIRE(terrain.record_count() * static_cast<long>(TerrainRecord::kSize) ==
                 static_cast<long>(input->terrain.size()));
    SourceErrors problems = find_map_problems(map, terrain);
    for (const SourceError& problem : problems) FUZZ_REQUIRE(readable_message(problem.reason));
    problem_count = problems.size();
    refused = !problems.empty();
    if (!refused) read_as_the_report_does(map, terrain);
    check_dump(files, kTerrainFileName, input->terrain);
  } else {
    const FileError& error = opened.problem();
    FUZZ_REQUIRE(error.file() == kTerrainFileName);
    FUZZ_REQUIRE(readable_message(error.message()));
    refused = true;
  }

  if (input->switches & 16) {
    put_world(files, "world", *input, map_file);
    std::string out;
    std::string err;
    int status = run_world_command({"check", "world"}, files, &out, &err);
    FUZZ_REQUIRE(status == kDone || status == kRefused);
    if (refused) FUZZ_REQUIRE(status == kRefused);
    FUZZ_REQUIRE(!out.empty());
  }

  // Start-up finds every problem again, so a world refused at many hexes is
  // played only now and then: the refusal itself was tested above.
  if ((input->switches & 2) && (problem_count <= 64 || (input->switches & 32))) {
    play_world(*input, map_file, refused);
  }
  return 0;
}
