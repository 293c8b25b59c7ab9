/*
 * Checks that terrain sources and terrain files convert into each other without loss, and that bad
 * sources are refused line by line. One awkward set of records feeds the round trips: dumped to
 * source and compiled back, compiled and dumped again, and read through an in-memory file. The
 * other tests compile short literal sources and look at the links, the gaps, or the errors with
 * their line numbers.
 */
#include "worldtool/terrain_source.h"

#include <gtest/gtest.h>

#include "console/files.h"
#include "testing/memory_files.h"

namespace hexwend {

namespace {

// Reports each compile error as a non-fatal failure and goes on. A refused source leaves no
// records, so the bytes come back empty and the caller's comparison fails too.
std::string compiled_bytes(const std::string& source) {
  TerrainCompile compiled = compile_terrain_source(source, "t.src");
  for (const SourceError& error : compiled.errors) ADD_FAILURE() << error.text();
  return terrain_file_bytes(compiled.records);
}

// Records with every kind of content a terrain file can hold: links up, down
// and below 0, quotes, backslashes and bytes outside printable ASCII, leading
// spaces, a text that fills its whole field, and blank records in a gap and
// at the end.
std::vector<TerrainRecord> awkward_records() {
  // Indexes 2 and 6 stay blank: record 3 is the gap and record 7 the blank end. The tests below
  // rely on both places.
  std::vector<TerrainRecord> records(7);
  records[0] = TerrainRecord::make("Open SEA, forty FATHoms", "", 0);
  records[1] = TerrainRecord::make("Town of \"Quill\\Gate\"", "  indented notes", 4);
  // Exactly 70 and 80 characters, the longest texts the two fields hold; one more would be
  // refused.
  records[3] = TerrainRecord::make(std::string(70, 'x'), std::string(80, 'y'), -3);
  records[4] = TerrainRecord::make("Tab\there, \x01 and \xE9", "", 2);
  records[5].description[10] = 'z';  // a record that is spaces but for one byte
  return records;
}

TEST(TerrainSourceTest, DumpThenCompileGivesTheSameBytes) {
  std::vector<TerrainRecord> records = awkward_records();
  std::string bytes = terrain_file_bytes(records);
  std::string source = dump_terrain_source(records);
  EXPECT_EQ(compiled_bytes(source), bytes) << source;
  // Equal bytes alone would not show a blank last record missing from both sides; the size pins
  // all seven.
  EXPECT_EQ(bytes.size(), 7 * TerrainRecord::kSize);
}

TEST(TerrainSourceTest, CompileThenDumpGivesTheSameSource) {
  std::string source = dump_terrain_source(awkward_records());
  TerrainCompile compiled = compile_terrain_source(source, "t.src");
  // Stops here on an error, since there would be no records left to dump.
  ASSERT_TRUE(compiled.errors.empty());
  EXPECT_EQ(dump_terrain_source(compiled.records), source);
}

// Record 3 may be left out because compiling fills gaps with blanks. Record 7 must be written
// though blank, or the compiled file would end at record 6.
TEST(TerrainSourceTest, DumpWritesLinksByNumberAndSkipsBlankRecordsButTheLast) {
  std::string source = dump_terrain_source(awkward_records());
  EXPECT_NE(source.find("record 2\n  description \"Town of \\\"Quill\\\\Gate\\\"\"\n"
                        "  notes \"  indented notes\"\n  next 4\n"),
            std::string::npos)
      << source;
  EXPECT_NE(source.find("\\x09here, \\x01 and \\xE9"), std::string::npos) << source;
  EXPECT_EQ(source.find("record 3\n"), std::string::npos) << source;
  EXPECT_NE(source.find("record 7\n"), std::string::npos) << source;
}

// Record 3 links forward to jobs (5), and record 1 to hall (3), which is given before it. The
// highest number sets the size: four entries make five records.
TEST(TerrainSourceTest, LinksByNameReachRecordsInAnyOrder) {
  TerrainCompile compiled = compile_terrain_source(
      "record 3 hall   # a continuation\n"
      "  description \"Guild hall\"\n"
      "  next jobs\n"
      "record 1 town\n"
      "  description \"Walled town\"\n"
      "  next hall\n"
      "record 5 jobs\n"
      "record 2\n"
      "  next -1\n",
      "t.src");
  ASSERT_TRUE(compiled.errors.empty()) << compiled.errors.front().text();
  ASSERT_EQ(compiled.records.size(), 5u);
  EXPECT_EQ(compiled.records[0].next_record, 3);
  // A negative number is kept as it stands and needs no record to point at.
  EXPECT_EQ(compiled.records[1].next_record, -1);
  EXPECT_EQ(compiled.records[2].next_record, 5);
  EXPECT_EQ(trim_right(compiled.records[3].description), "");  // the gap
  EXPECT_EQ(trim_right(compiled.records[0].description), "Walled town");
}

TEST(TerrainSourceTest, RefusesBadLinesWithTheirLineNumbers) {
  const struct {
    const char* source;
    int line;
    // Matched as a part of the reported reason, so a case may quote just a fragment.
    const char* reason;
  } cases[] = {
      {"record 1\n  description \""
       "0123456789012345678901234567890123456789012345678901234567890123456789x\"\n",
       2, "description is 71 characters long; the field holds 70"},
      {"record 1\n\n  notes \""
       "012345678901234567890123456789012345678901234567890123456789012345678901234567890\"\n",
       3, "notes is 81 characters long; the field holds 80"},
      {"record 1\n  next nowhere\n", 2, "unknown link: no record is named 'nowhere'"},
      {"record 1\n  next 2\n", 2, "unknown link: record 2 is past the last record (1)"},
      {"# top\n  description \"x\"\n", 2, "'description' before the first record line"},
      {"record 1\nrecods 2\n", 2,
       "a line begins with record, description, notes or next, not 'recods'"},
      {"record 0\n", 1, "record number '0' is not a whole number from 1 to 32767"},
      {"record 1 a\nrecord 1 b\n", 2, "record 1 is already given at line 1"},
      {"record 1 a\nrecord 2 a\n", 2, "the name 'a' is already given to record 1 at line 1"},
      {"record 1 9lives\n", 1, "record name '9lives' must begin with a letter"},
      {"record 1\n  description \"a\"\n  description \"b\"\n", 3, "a second description"},
      {"record 1\n  description \"a\" extra\n", 2, "unexpected 'extra' at the end of the line"},
      {"record 1\n  next 40000\n", 2, "neither a record's name nor a whole number"},
      {"record 1\n  description unquoted\n", 2, "expected a text between double quotes"},
  };
  for (const auto& c : cases) {
    TerrainCompile compiled = compile_terrain_source(c.source, "world/t.src");
    // Each source has a single bad line and must give a single error. A mismatch ends the whole
    // test, leaving the later cases unrun.
    ASSERT_EQ(compiled.errors.size(), 1u) << c.source;
    EXPECT_EQ(compiled.errors[0].file, "world/t.src");
    EXPECT_EQ(compiled.errors[0].line, c.line) << c.source;
    EXPECT_NE(compiled.errors[0].reason.find(c.reason), std::string::npos)
        << c.source << " gave: " << compiled.errors[0].text();
    EXPECT_TRUE(compiled.records.empty()) << c.source;
  }
}

// The expected order is 4, 2, 6, not line order: the unknown word comes first, then the two links,
// which can be judged only once the records are known.
TEST(TerrainSourceTest, ListsEveryRefusedLine) {
  TerrainCompile compiled = compile_terrain_source(
      "record 1\n  next gone\nrecord 2\n  colour \"red\"\nrecord 3\n  next 9\n", "t.src");
  ASSERT_EQ(compiled.errors.size(), 3u);
  EXPECT_EQ(compiled.errors[0].line, 4);
  EXPECT_EQ(compiled.errors[1].line, 2);
  EXPECT_EQ(compiled.errors[2].line, 6);
}

TEST(TerrainSourceTest, ReadsEveryRecordOfAnOpenFile) {
  MemoryFiles files;
  std::vector<TerrainRecord> records = awkward_records();
  // The key has to be the name that open uses when it is given none.
  files.contents["terrain.dat"] = terrain_file_bytes(records);
  TerrainFile terrain = TerrainFile::open(files).value();
  std::vector<TerrainRecord> read = read_all_records(terrain);
  ASSERT_EQ(read.size(), records.size());
  // Compares encoded bytes, so padding and blank records count as well as the texts.
  for (size_t i = 0; i < read.size(); ++i) EXPECT_EQ(read[i].encode(), records[i].encode()) << i;
}

}  // namespace

}  // namespace hexwend
