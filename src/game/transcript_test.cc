/*
 * Checks the transcript against in-memory files: silence while closed, appending across repeated
 * openings, and staying closed after an opening that throws.
 */
#include "game/transcript.h"

#include <gtest/gtest.h>

#include <string>

#include "console/file_error.h"
#include "testing/memory_files.h"

namespace {

TEST(Transcript, PrintingWhileClosedDoesNothing) {
  MemoryFiles files;
  Transcript transcript;
  transcript.print("lost");
  transcript.tab(20);
  transcript.close();
  EXPECT_FALSE(transcript.is_open());
  EXPECT_EQ(files.opens, 0);
  EXPECT_TRUE(files.contents.empty());
}

TEST(Transcript, EachOpeningAppendsLinesEndedWithCarriageReturnAndLineFeed) {
  MemoryFiles files;
  files.contents["trip.txt"] = "earlier\r\n";
  Transcript transcript;
  for (const char* day : {"Day 1", "Day 2"}) {
    transcript.open(files, "trip.txt");
    EXPECT_TRUE(transcript.is_open());
    // Columns count from 1, so tab(3) puts two spaces before the day.
    transcript.tab(3);
    transcript.print(day, Ending::kJoin);
    // With the tab and the day this passes 90 characters, and the expected text has no line break
    // inside it.
    transcript.print(std::string(90, '-'));
    transcript.close();
    transcript.print("after closing");
  }
  std::string line = std::string(90, '-') + "\r\n";
  EXPECT_EQ(files.contents["trip.txt"], "earlier\r\n  Day 1" + line + "  Day 2" + line);
}

TEST(Transcript, AFailedOpeningLeavesItClosed) {
  MemoryFiles files;
  files.failures["trip.txt"] = kPermissionDenied;
  Transcript transcript;
  EXPECT_THROW(transcript.open(files, "trip.txt"), FileError);
  EXPECT_FALSE(transcript.is_open());
  transcript.print("nowhere");
  // count() looks without inserting; operator[] would create the very entry that must be absent.
  EXPECT_EQ(files.contents.count("trip.txt"), 0u);
}

}  // namespace
