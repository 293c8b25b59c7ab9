/*
 * Checks the exact characters of record lines and of printed text files. Record lines are compared
 * as record_line returns them. Printed text goes through a TextFile into a channel held in memory,
 * and is read back from there once it has been handed over and flushed.
 */
#include "console/text_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "console/files.h"
#include "testing/memory_files.h"

namespace hexwend {

namespace {

TEST(RecordLine, ItemsJoinedByCommasTextsQuotedNumbersBare) {
  std::vector<RecordItem> items = {23,
                                   45,
                                   585,
                                   12,
                                   std::string("Temparate Zone"),
                                   std::string(""),
                                   14.5f,
                                   0,
                                   std::string("Y"),
                                   1,
                                   std::string(""),
                                   14.5f,
                                   0.0f,
                                   10};
  EXPECT_EQ(record_line(items),
            "23,45,585,12,\"Temparate Zone\",\"\",14.5,0,\"Y\",1,\"\",14.5,0,10\r\n");
}

TEST(RecordLine, NumbersLoseTheirSignSpaceAndTrailingSpace) {
  static const struct {
    RecordItem item;
    const char* line;
  } cases[] = {
      {585, "585\r\n"},  {-3, "-3\r\n"},    {-0.5f, "-.5\r\n"}, {0.5f, ".5\r\n"},
      {16.0f, "16\r\n"}, {7.6f, "7.6\r\n"}, {0, "0\r\n"},       {std::string(), "\"\"\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(record_line({c.item}), c.line) << c.line;
  // With no items only the line end is left.
  EXPECT_EQ(record_line({}), "\r\n");
}

// A text file on a channel held in memory.
struct MemoryTextFile {
  // The order of the members matters: the channel is opened from files, and file keeps a reference
  // to the channel, so each must be made after the one it uses.
  MemoryFiles files;
  std::unique_ptr<OutputChannel> channel = files.open_write("out.txt").value();
  TextFile file{*channel};
  const std::string& text() {
    // Printed text waits in the file's own buffer, so a flush of the channel alone would miss it.
    EXPECT_TRUE(file.hand_over());
    EXPECT_TRUE(channel->flush());
    return files.contents["out.txt"];
  }
};

TEST(TextFile, LinesEndWithCarriageReturnAndLineFeed) {
  MemoryTextFile out;
  out.file.print("abc");
  out.file.print("x", Ending::kJoin);
  out.file.print("y");
  out.file.tab(3);
  out.file.print("z", Ending::kNextZone);
  out.file.end_line();
  // The tab to column 3 puts two spaces before z; z then ends at column 3, and 11 more spaces fill
  // the zone of 14.
  EXPECT_EQ(out.text(), "abc\r\nxy\r\n  z" + std::string(11, ' ') + "\r\n");
}

TEST(TextFile, HasNoWidthSoLongLinesAndZonesGoOn) {
  MemoryTextFile out;
  out.file.print(std::string(75, '-'), Ending::kJoin);
  out.file.print(std::string(30, '+'), Ending::kNextZone);
  // 75 and 30 characters make 105; the next zone of 14 starts after 112, at column 113, hence the
  // 7 spaces below.
  EXPECT_EQ(out.file.column(), 113);
  out.file.print("end");
  EXPECT_EQ(out.text(),
            std::string(75, '-') + std::string(30, '+') + std::string(7, ' ') + "end\r\n");
}

}  // namespace

}  // namespace hexwend
