/*
 * Gives short texts to parse_events and checks which events are kept, which problems are reported
 * and where the limits fall, then tries the main outcomes again through read_events_file with
 * files held in memory. Reasons are looked for as parts of a problem's text, so a case can give
 * just the piece that sets it apart. Some texts are built from EventsLimits, but the expected
 * reasons spell out 72, 73, 200 and 204, so a changed limit means changing them too.
 */
#include "world/events_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/file_error.h"
#include "testing/memory_files.h"

namespace hexwend {

namespace {

// Copies the views into strings, so that a result can be compared with a list of literals and no
// longer depends on `events`.
std::vector<std::string> events_on(const DatedEvents& events, int year, int day) {
  std::vector<std::string_view> texts;
  events.on(year, day, texts);
  return {texts.begin(), texts.end()};
}

TEST(EventsFile, YearlyEventsComeEveryYearAndDatedOnesOnlyInTheirYear) {
  EventsRead read = parse_events(
      "# Festivals of the Vastmoor\r\n"
      "\r\n"
      "92   The Budding Fair at Marrowick  \r\n"
      "585/140\tA comet over the northern moors\r\n"
      "140 Midspring market day\r\n"
      "-12/140 The founding of the first hold\r\n"
      "365 The Long Night\n");
  ASSERT_TRUE(read.problems.empty()) << read.problems.front().text();
  const DatedEvents& events = read.events;
  // Seven lines give five events, as the comment and the blank line are left out. Those on 92, 140
  // and 365 have no year, which makes three yearly ones.
  EXPECT_EQ(events.all().size(), 5u);
  EXPECT_EQ(events.yearly(), 3u);
  EXPECT_EQ(events_on(events, 585, 92), std::vector<std::string>{"The Budding Fair at Marrowick"});
  EXPECT_EQ(events_on(events, 9000, 92), std::vector<std::string>{"The Budding Fair at Marrowick"});
  // The file's order on a day with both kinds.
  EXPECT_EQ(events_on(events, 585, 140),
            (std::vector<std::string>{"A comet over the northern moors", "Midspring market day"}));
  EXPECT_EQ(events_on(events, 586, 140), std::vector<std::string>{"Midspring market day"});
  // The minus sign belongs to the year. The yearly event comes first here because it stands
  // earlier in the file, not because of its kind.
  EXPECT_EQ(events_on(events, -12, 140),
            (std::vector<std::string>{"Midspring market day", "The founding of the first hold"}));
  EXPECT_EQ(events_on(events, 585, 365), std::vector<std::string>{"The Long Night"});
  EXPECT_TRUE(events_on(events, 585, 93).empty());
  // The parser refuses days below 1, so day 0 matches nothing and needs no check of its own.
  EXPECT_TRUE(events_on(events, 585, 0).empty());
  EXPECT_EQ(events.all()[1].line, 4);
}

TEST(EventsFile, EveryBadLineIsRefusedWithItsLineAndReason) {
  // Exactly as long as a text may be. It is accepted below, and one more 'x' in the cases makes it
  // 73 and refused.
  const std::string longest(EventsLimits::kTextLength, 't');
  EXPECT_TRUE(parse_events("1 " + longest + "\n").problems.empty());
  struct Case {
    std::string line;
    std::string reason;
  } cases[] = {
      {"0 Before the year", "line 2: '0' is no date"},
      {"366 After the year", "'366' is no date"},
      {"Midsummer fair", "'Midsummer' is no date"},
      {"12.5 Half a day", "'12.5' is no date"},
      {"585/ Nothing", "'585/' is no date"},
      {"/40 No year", "needs a whole year from -32768 to 32767 before the '/'"},
      {"40000/10 Far on", "needs a whole year"},
      {"585/10/2 Twice", "is no date"},
      {"100", "line 2: the event on 100 has no text"},
      {"100   \t", "the event on 100 has no text"},
      {"100 A bell\x07rings", "the text holds byte 7"},
      {"100 " + longest + "x", "the text is 73 characters; the report's line holds at most 72"},
      {"100 " + std::string(EventsLimits::kLineLength, 'x'),
       "the line is 204 characters; a line holds at most 200"},
  };
  for (const Case& c : cases) {
    EventsRead read = parse_events("# events\n" + c.line + "\n");
    // A bad line gives one problem even when it breaks several rules: the line of 204 characters
    // also has too long a text, but the first check ends the reading of it.
    ASSERT_EQ(read.problems.size(), 1u) << c.line;
    EXPECT_NE(read.problems[0].within_file().find(c.reason), std::string::npos)
        << read.problems[0].within_file();
    EXPECT_TRUE(read.events.all().empty()) << c.line;
  }
}

// The report gives each event of a day a line, and has room for three.
TEST(EventsFile, ADayTakesAtMostThreeEventsCountingTheYearlyOnesInEveryYear) {
  // Days are counted for each year apart: 585 and 586 both reach three events on day 5 with the
  // two yearly ones, though the file has four lines for that day.
  EXPECT_TRUE(parse_events("5 a\n5 b\n585/5 c\n586/5 d\n").problems.empty());
  EventsRead yearly = parse_events("5 a\n5 b\n5 c\n5 d\n");
  ASSERT_EQ(yearly.problems.size(), 1u);
  EXPECT_NE(yearly.problems[0].within_file().find("line 4: day 5 already has 3 events"),
            std::string::npos);
  // Two yearly events and one of 585 fill the day, so the second of 585 is refused, and the reason
  // names the year.
  EventsRead once = parse_events("5 a\n5 b\n585/5 c\n585/5 d\n");
  ASSERT_EQ(once.problems.size(), 1u);
  EXPECT_NE(once.problems[0].within_file().find("line 4: day 5 of year 585 already has 3 events"),
            std::string::npos);
  // A yearly event after a year's own events counts against that year.
  EventsRead late = parse_events("585/5 a\n585/5 b\n5 c\n5 d\n");
  // The third line finds two events of 585 and still fits. The fourth finds one yearly event and
  // those two, which makes three, so it is refused.
  ASSERT_EQ(late.problems.size(), 1u);
  EXPECT_NE(late.problems[0].within_file().find("line 4: day 5 already has 3"), std::string::npos);
}

TEST(EventsFile, AWorldWithoutTheFileHasNoEventsAndABrokenOneIsRefused) {
  MemoryFiles files;
  // A missing file gives no table at all, while the file with just a comment below gives a table
  // without events.
  EXPECT_FALSE(read_events_file(files));
  files.contents[kEventsFileName] = "# none yet\n";
  ASSERT_TRUE(read_events_file(files));
  EXPECT_TRUE(read_events_file(files)->all().empty());
  // The first line is good, yet the call must throw instead of giving back a table with that one
  // event.
  files.contents[kEventsFileName] = "10 Fair\nFair on the 11th\n";
  try {
    read_events_file(files);
    // Reached only when nothing was thrown; without it the test would pass in silence.
    FAIL() << "a bad line was taken";
  } catch (const FileError& error) {
    EXPECT_EQ(error.name(), kBadEventsFile);
    EXPECT_EQ(error.file(), kEventsFileName);
    EXPECT_NE(error.detail().find("line 2: 'Fair' is no date"), std::string::npos)
        << error.detail();
  }
  // One byte more than a file may have.
  files.contents[kEventsFileName] = std::string(EventsLimits::kFileBytes + 1, '#');
  EXPECT_THROW(read_events_file(files), FileError);
}

}  // namespace

}  // namespace hexwend
