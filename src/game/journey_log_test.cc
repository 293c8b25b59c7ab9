/*
 * Checks the journey log's file name, its numbers and the exact text of its lines, written to
 * files held in memory.
 */
#include "game/journey_log.h"

#include <gtest/gtest.h>

#include <limits>

#include "testing/memory_files.h"

namespace {

// Only one ending comes off, so "old.txt.txt" keeps its first ".txt"; a name without the ending
// just gains ".jsonl".
TEST(JourneyLogNames, TheLogStandsBesideTheTranscript) {
  const struct {
    const char* transcript;
    const char* log;
  } kCases[] = {
      {"trip.txt", "trip.jsonl"},
      {"notes", "notes.jsonl"},
      {"old.txt.txt", "old.txt.jsonl"},
      {"camp/day one.txt", "camp/day one.jsonl"},
  };
  for (const auto& c : kCases) EXPECT_EQ(journey_log_beside(c.transcript), c.log) << c.transcript;
}

// The float nearest 0.1 is slightly more than 0.1, so the value goes through its printed text;
// infinity has no JSON number and becomes null.
TEST(JourneyLogValues, NumbersAreWrittenAsTheReportPrintsThem) {
  EXPECT_EQ(single_value(82).dump(), "82");
  EXPECT_EQ(single_value(0.1f).dump(), "0.1");
  EXPECT_EQ(single_value(-2.5f).dump(), "-2.5");
  EXPECT_TRUE(single_value(std::numeric_limits<float>::infinity()).is_null());
}

TEST(JourneyLogLines, EveryLineLeadsWithItsVersionTypeAndDayAndIsFlushedWhole) {
  MemoryFiles files;
  JourneyLog log;
  // The session is set before open(), because the opening line already carries the seed.
  log.set_session(5, "trip.jsonl");
  log.open(files, "trip.jsonl", {{"transcript", "trip.txt"}});
  log.begin_day();
  log.write("water", {{"source", "rain"}, {"gained", 2}});
  EXPECT_EQ(files.contents["trip.jsonl"],
            R"({"version":1,"type":"session_start","session_day":0,"transcript":"trip.txt",)"
            R"("log":"trip.jsonl","seed":5})" "\n"
            R"({"version":1,"type":"water","session_day":1,"source":"rain","gained":2})" "\n");
  // Bytes that are not UTF-8 still give a line of JSON.
  log.write("over_water", {{"answer", "caf\xE9"}});
  std::string text = files.contents["trip.jsonl"];
  // Searching from size - 2 passes over the last line's own newline and finds the one before it.
  std::string last = text.substr(text.rfind('\n', text.size() - 2) + 1);
  EXPECT_EQ(JourneyLine::parse(last)["answer"], "caf\xEF\xBF\xBD");
  log.end({{"reason", "quit"}});
  EXPECT_FALSE(log.is_on());
  log.write("water");
  EXPECT_EQ(files.contents["trip.jsonl"].find("\"water\"}"), std::string::npos) << "nothing after the end";
}

}  // namespace
