/*
 * Tests the check of a map's codes and links against the terrain file. Each test builds a sound
 * world, spoils one or two hexes or a link, and looks at the problems found or at the error thrown
 * for the first of them.
 */
#include "world/world_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/file_error.h"
#include "testing/memory_files.h"

namespace hexwend {

namespace {

// Three records: 1 plain, 2 marked and continued in 3, whose own link is
// never followed and so may hold anything.
struct CheckWorld {
  explicit CheckWorld(int16_t continuation_link = 999, int16_t first_link = 0) {
    files.contents[kTerrainFileName] =
        TerrainRecord::make("Plains", "", first_link).encode() +
        TerrainRecord::make("Town", "", 3).encode() +
        TerrainRecord::make("  market", "", continuation_link).encode();
    for (int c = 1; c <= kMapColumns; ++c) {
      for (int d = 1; d <= kMapDiagonals; ++d) map.set(c, d, 1);
    }
    // The one hex that uses record 2; the others hold code 1, so first_link is tested through
    // record 1 and continuation_link belongs to a record no hex names.
    map.set(10, 20, 2);
  }
  SourceErrors problems() {
    // The terrain file is opened afresh at each call, while the map is used as the test has left
    // it.
    TerrainFile terrain = TerrainFile::open(files).value();
    return find_map_problems(map, terrain);
  }
  MemoryFiles files;
  HexMap map;
};

TEST(WorldCheck, ASoundWorldHasNoProblems) {
  // 999 and 32767 lie past record 3, so the quick pass doubts the world and the full walk has to
  // clear it; 0 and -5 satisfy the quick pass.
  for (int16_t link : {0, 999, -5, 32767}) {
    CheckWorld world(link);
    // Diagonal 98 of an even column is no hex: what is stored there is never read.
    world.map.set(2, 98, 0);
    // Codes 0 and 500 would both be refused on a real hex.
    world.map.set(146, 98, 500);
    EXPECT_TRUE(world.problems().empty()) << "continuation link " << link;
  }
  // Only a link above the record count is a problem, so record 1 may carry -1.
  CheckWorld negative_link(0, -1);
  EXPECT_TRUE(negative_link.problems().empty());
}

TEST(WorldCheck, CodesOutsideTheTerrainFileAreBadRecordNumbers) {
  // With three records, 4 is the first code past the end. Column 3 is labelled C 1, and its
  // storage diagonal 7 is map diagonal 7 + 1 = 8.
  static const struct {
    int16_t code;
    const char* says;
  } cases[] = {{0, "terrain code 0 at column 3, diagonal 7 (map C 1, diagonal 8)"},
               {-2, "terrain code -2 at column 3, diagonal 7"},
               {4,
                "terrain code 4 at column 3, diagonal 7 (map C 1, diagonal 8) is past the "
                "last record (3) of terrain.dat"}};
  for (const auto& c : cases) {
    CheckWorld world;
    world.map.set(3, 7, c.code);
    SourceErrors problems = world.problems();
    // Every other hex still holds a good code, so the changed one must be the only problem.
    ASSERT_EQ(problems.size(), 1u) << c.code;
    EXPECT_EQ(problems[0].file, kMapFileName) << c.code;
    EXPECT_NE(problems[0].reason.find(c.says), std::string::npos) << problems[0].reason;
  }
}

TEST(WorldCheck, ALinkPastTheLastRecordIsNamedOnceAtItsFirstHex) {
  CheckWorld world(0, 4);  // record 1, on almost every hex, continues in record 4
  SourceErrors problems = world.problems();
  // Record 2 links to record 3, which exists, so record 1 alone is at fault, told once however
  // many hexes use it.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].file, kMapFileName);
  EXPECT_NE(problems[0].reason.find("record 1 (used at column 1, diagonal 1"), std::string::npos)
      << problems[0].reason;
  EXPECT_NE(problems[0].reason.find("continues in record 4"), std::string::npos)
      << problems[0].reason;
}

TEST(WorldCheck, TheFirstProblemEndsTheRunNamingTheMapFile) {
  CheckWorld world;
  // The walk goes column by column, so the 9 in column 5 is met before the 0 in column 6 and is
  // the one thrown.
  world.map.set(5, 5, 9);
  world.map.set(6, 6, 0);
  TerrainFile terrain = TerrainFile::open(world.files).value();
  try {
    check_map_against_terrain(world.map, terrain);
    FAIL() << "the map was taken";
  } catch (const FileError& error) {
    EXPECT_EQ(error.name(), kBadRecordNumber);
    EXPECT_EQ(error.file(), kMapFileName);
    EXPECT_NE(error.detail().find("terrain code 9 at column 5, diagonal 5"), std::string::npos);
  }
}

}  // namespace

}  // namespace hexwend
