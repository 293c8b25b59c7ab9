#include "testing/tiny_world.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "world/hex_map.h"
#include "world/terrain_file.h"
#include "testing/memory_files.h"

namespace hexwend {

namespace {

std::string committed(const std::string& name) {
  std::ifstream file(std::string(HEXWEND_SOURCE_DIR) + "/tests/worlds/tiny/" + name,
                     std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The journeys play the committed copy; it must be what the generator makes
// (build and run make_tiny_world to write it again).
TEST(TinyWorld, TheCommittedCopyIsTheGeneratorsOwn) {
  for (const auto& [name, bytes] : tiny_world_files()) {
    EXPECT_TRUE(committed(name) == bytes) << "tests/worlds/tiny/" << name
                                          << " differs from the generator";
  }
}

// The map file holds the codes of tiny_world_code and names only records
// the terrain file holds.
TEST(TinyWorld, TheFilesReadBackAsTheWorld) {
  std::map<std::string, std::string> files = tiny_world_files();
  HexMap map = parse_map(files[kMapFileName]).value();
  MemoryFiles memory;
  memory.contents = files;
  TerrainFile terrain = TerrainFile::open(memory).value();
  for (int column = 1; column <= kMapColumns; ++column) {
    for (int diagonal = 1; diagonal <= kMapDiagonals; ++diagonal) {
      ASSERT_EQ(map.code_at(column, diagonal), tiny_world_code(column, diagonal));
    }
  }
  EXPECT_EQ(terrain.read(tiny_world::kTown).next_record, 3);
  EXPECT_EQ(terrain.read(tiny_world::kQuay).description.substr(0, 10), "Stone quay");
}

}  // namespace

}  // namespace hexwend
