/*
 * Tests opening the terrain file and reading its records and links by number, on files held in
 * memory. A shared file of three records, the second continuing in the third, is read as it stands
 * or lengthened to reach an edge.
 */
#include "world/terrain_file.h"

#include <gtest/gtest.h>

#include <string>

#include "console/file_error.h"
#include "testing/memory_files.h"

namespace hexwend {

namespace {

// 456 bytes in all; records 1 and 3 keep the default link of 0.
std::string terrain_bytes() {
  return TerrainRecord::make("Plains").encode() + TerrainRecord::make("Town", "", 3).encode() +
         TerrainRecord::make("  its market").encode();
}

TEST(TerrainFile, ReadsRecordsByNumberFromOne) {
  MemoryFiles files;
  files.contents[kTerrainFileName] = terrain_bytes();
  TerrainFile terrain = TerrainFile::open(files).value();
  EXPECT_EQ(terrain.record_count(), 3);
  EXPECT_EQ(trim_right(terrain.read(1).description), "Plains");
  EXPECT_EQ(terrain.read(2).next_record, 3);
  EXPECT_EQ(trim_right(terrain.read(3).description), "  its market");
}

// The link alone, read before or after the whole record, is the record's.
TEST(TerrainFile, TheContinuationIsReadWithoutTheRecord) {
  MemoryFiles files;
  // The fourth record's link is below zero, which shows that the sign survives when the link is
  // read alone.
  files.contents[kTerrainFileName] = terrain_bytes() + TerrainRecord::make("Sea", "", -7).encode();
  TerrainFile terrain = TerrainFile::open(files).value();
  EXPECT_EQ(terrain.next_record_of(2).value(), 3);
  EXPECT_EQ(terrain.next_record_of(4).value(), -7);
  EXPECT_EQ(terrain.next_record_of(1).value(), 0);
  // Until here record 2 has been asked only for its link; this read decodes and keeps it, so the
  // next call answers from the kept record.
  EXPECT_EQ(terrain.read(2).next_record, 3);
  EXPECT_EQ(terrain.next_record_of(2).value(), 3);
  EXPECT_EQ(trim_right(terrain.read(4).description), "Sea");
}

TEST(TerrainFile, ANumberBelowOneOrPastTheLastRecordIsABadRecordNumber) {
  MemoryFiles files;
  files.contents[kTerrainFileName] = terrain_bytes();
  TerrainFile terrain = TerrainFile::open(files).value();
  // With three records, 0 and 4 are the nearest numbers out of range; -32768 and 32767 are the
  // ends of a 16-bit code.
  for (long n : {0L, -1L, -32768L, 4L, 32767L}) {
    try {
      terrain.read(n);
      ADD_FAILURE() << "record " << n << " was read";
    } catch (const FileError& error) {
      EXPECT_EQ(error.name(), kBadRecordNumber) << n;
      EXPECT_EQ(error.file(), kTerrainFileName) << n;
    }
    // read throws its failure, while next_record_of gives the same one back as a result.
    if (auto result = terrain.next_record_of(n); result) {
      ADD_FAILURE() << "the link of record " << n << " was read";
    } else {
      const FileError& error = result.problem();
      EXPECT_EQ(error.name(), kBadRecordNumber) << n;
      EXPECT_EQ(error.file(), kTerrainFileName) << n;
    }
  }
}

TEST(TerrainFile, OpeningRefusesAMissingFileAndAPartRecord) {
  // The two files that are present hold 457 and 151 bytes: one byte past three records, and one
  // short of a single record.
  static const struct {
    bool present;
    std::string bytes;
    const char* error;
  } cases[] = {{false, "", kFileNotFound},
               {true, terrain_bytes() + "x", "Bad record length"},
               {true, std::string(151, ' '), "Bad record length"}};
  for (const auto& c : cases) {
    MemoryFiles files;
    if (c.present) files.contents[kTerrainFileName] = c.bytes;
    if (auto result = TerrainFile::open(files); result) {
      ADD_FAILURE() << c.bytes.size() << " bytes were taken";
    } else {
      const FileError& error = result.problem();
      EXPECT_EQ(error.name(), c.error) << c.bytes.size();
    }
  }
}

// Zero bytes divide evenly by 152, so opening succeeds with a count of 0, and even record 1 is out
// of range.
TEST(TerrainFile, AnEmptyFileHoldsNoRecords) {
  MemoryFiles files;
  files.contents[kTerrainFileName] = "";
  TerrainFile terrain = TerrainFile::open(files).value();
  EXPECT_EQ(terrain.record_count(), 0);
  EXPECT_THROW(terrain.read(1), FileError);
}

}  // namespace

}  // namespace hexwend
