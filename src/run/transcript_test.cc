#include "run/transcript.h"

#include <gtest/gtest.h>

#include <string>

#include "console/file_error.h"
#include "testing/memory_files.h"

namespace hexwend {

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
    transcript.tab(3);
    transcript.print(day, Ending::kJoin);
    transcript.print(std::string(90, '-'));
    transcript.close();
    transcript.print("after closing");
  }
  std::string line = std::string(90, '-') + "\r\n";
  EXPECT_EQ(files.contents["trip.txt"], "earlier\r\n  Day 1" + line + "  Day 2" + line);
}

// Each fault of the file: the day's lines stop, the failure is told once,
// and the next day's opening tries again and goes on after a fresh line.
TEST(Transcript, AFaultStopsTheDayAndTheNextDayTriesAgainOnAFreshLine) {
  struct Case {
    const char* fault;
    const char* error;
    const char* left_on_disk;  // what the failing day left
  } cases[] = {
      {"opening refused", kPermissionDenied, ""},
      {"folder gone", kPathNotFound, ""},
      {"disk full mid-line", kDiskFull, "Day 1 par"},
  };
  for (const Case& c : cases) {
    MemoryFiles files;
    files.contents["trip.txt"] = "earlier\r\n";
    if (std::string(c.error) == kDiskFull) {
      files.room["trip.txt"] = 9;
    } else {
      files.failures["trip.txt"] = c.error;
    }
    Transcript transcript;
    transcript.open(files, "trip.txt");
    transcript.print("Day 1 part one");
    transcript.flush();
    transcript.print("Day 1 part two");
    transcript.close();
    EXPECT_EQ(transcript.take_failure(),
              std::string("Transcript stopped for today: ") + c.error + ": trip.txt")
        << c.fault;
    EXPECT_EQ(transcript.take_failure(), std::nullopt) << c.fault << ": told only once";
    EXPECT_FALSE(transcript.is_open()) << c.fault;

    files.failures.clear();
    files.room.clear();
    transcript.open(files, "trip.txt");
    transcript.print("Day 2");
    transcript.close();
    std::string fresh_line = *c.left_on_disk == '\0' ? "" : "\r\n";
    EXPECT_EQ(files.contents["trip.txt"],
              std::string("earlier\r\n") + c.left_on_disk + fresh_line + "Day 2\r\n")
        << c.fault;
    EXPECT_EQ(transcript.finish(), std::nullopt) << c.fault;
  }
}

TEST(Transcript, ASessionBeginsOnAFreshLineAfterATornOne) {
  struct Case {
    const char* before;
    const char* after;
  } cases[] = {
      {"", "This is the beginning of file trip.txt\r\n"},
      {"Day 9\r\n", "Day 9\r\nThis is the beginning of file trip.txt\r\n"},
      {"Day 9\r\nTERRA", "Day 9\r\nTERRA\r\nThis is the beginning of file trip.txt\r\n"},
      {"Day 9\r", "Day 9\r\r\nThis is the beginning of file trip.txt\r\n"},
  };
  for (const Case& c : cases) {
    MemoryFiles files;
    files.contents["trip.txt"] = c.before;
    Transcript transcript;
    transcript.begin(files, "trip.txt", "This is the beginning of file trip.txt");
    transcript.open(files, "trip.txt");
    transcript.close();
    EXPECT_EQ(files.contents["trip.txt"], c.after) << c.before;
  }
}

TEST(Transcript, WhatIsPrintedStaysInTheChannelUntilFlushed) {
  MemoryFiles files;
  Transcript transcript;
  transcript.open(files, "trip.txt");
  transcript.print("shown");
  EXPECT_EQ(files.contents["trip.txt"], "");
  transcript.flush();
  EXPECT_EQ(files.contents["trip.txt"], "shown\r\n");
}

// A day's file opened again before it was closed, or a transcript dropped
// open, still keeps what was printed to it, as a file closed by its
// destructor keeps what its buffer held.
TEST(Transcript, LinesOfAChannelLetGoAreKept) {
  MemoryFiles files;
  {
    Transcript transcript;
    transcript.open(files, "trip.txt");
    transcript.print("first");
    transcript.open(files, "trip.txt");
    transcript.print("second");
  }
  EXPECT_EQ(files.contents["trip.txt"], "first\r\nsecond\r\n");
}

// At the end of the run a failure is handed back for standard error, whether
// the last close failed or an earlier failure was never shown.
TEST(Transcript, TheEndOfTheRunHandsBackAFailure) {
  MemoryFiles files;
  files.room["trip.txt"] = 3;
  Transcript transcript;
  transcript.open(files, "trip.txt");
  transcript.print("Direction: N");
  EXPECT_EQ(transcript.finish(), "Disk full: trip.txt");
  EXPECT_EQ(transcript.finish(), std::nullopt);

  files.failures["trip.txt"] = kPermissionDenied;
  transcript.open(files, "trip.txt");
  EXPECT_EQ(transcript.finish(), "Permission denied: trip.txt");
}

}  // namespace

}  // namespace hexwend
