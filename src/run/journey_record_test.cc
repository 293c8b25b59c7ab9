/*
 * Checks how the lines of a journey log become a JourneyRecord: which of them add days, jumps,
 * events and notes, and which end in errors or warnings. The tests build a log as text from the
 * line helpers, read it from memory or through MemoryFiles, and compare the days read back with
 * what the text said. Expected messages carry line numbers, so adding or moving a line in a test's
 * log changes the numbers it must expect. The tests share only the helper functions; the logs,
 * files and records are local to a test.
 */
#include "run/journey_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/file_error.h"
#include "testing/memory_files.h"

namespace hexwend {

namespace {

// A day line of the log at a hex, with the fields given after it.
std::string day(int column, int diagonal, const std::string& more = "") {
  // The extra fields go in just before the closing brace, so a non-empty `more` must begin with a
  // comma. It may name a field the line already has: the tests pass a second "encounters" or
  // "miles" and expect the later value to count. Year, month and day of month here give the date
  // "3 Kindlemoot 585".
  return R"({"version":1,"type":"day","year":585,"julian_day":3,"day_of_month":3,"month":"Kindlemoot",)"
         R"("column":)" +
         std::to_string(column) + R"(,"diagonal":)" + std::to_string(diagonal) +
         R"(,"day_weather":"Rain","night_weather":"Clear","miles":12.5,"encounters":0)" + more +
         "}\n";
}

// A menu line that moves the party, for a load as well as a teleport: both carry the old and the
// new position under "changes", and only the action differs.
std::string teleport(const char* action, int from_column, int from_diagonal, int to_column,
                     int to_diagonal, const std::string& more = "") {
  // The three braces after the last diagonal close "new", "position" and "changes", so `more`
  // lands at the top level of the line, where "file" and "failure" belong. As in day, it must
  // begin with a comma.
  return R"({"version":1,"type":"menu","option":5,"action":")" + std::string(action) +
         R"(","changes":{"position":{"old":{"column":)" + std::to_string(from_column) +
         R"(,"diagonal":)" + std::to_string(from_diagonal) + R"(},"new":{"column":)" +
         std::to_string(to_column) + R"(,"diagonal":)" + std::to_string(to_diagonal) + "}}}" +
         more + "}\n";
}

TEST(JourneyRecordTest, ReadsDaysJumpsAndEventsAcrossSessions) {
  // Two sessions with three days in all. The first load carries a "failure" and so moves nobody,
  // which is why the second one starts from the same hex, 40, 20. The water line stands between
  // days 1 and 2, the over-water line just before day 3.
  std::string log = R"({"version":1,"type":"session_start","seed":7})" "\n" +
                    day(10, 10, R"(,"stay":true,"job_offer":"Guard the wagons","notes":"Smugglers")") +
                    R"({"version":1,"type":"water","source":"rain","gained":3})" "\n" +
                    teleport("teleport", 10, 10, 40, 20) + day(40, 20, R"(,"encounters":2,"met":[{"table":"FORE","roll":3,"text":"wolves"},{"table":"FORE","roll":9,"text":"a bear"}])") +
                    teleport("load", 40, 20, 60, 30, R"(,"file":"camp.GAM","failure":"File not found: camp.GAM")") +
                    R"({"version":1,"type":"session_end","reason":"quit"})" "\n" +
                    R"({"version":1,"type":"session_start"})" "\n" + teleport("load", 40, 20, 60, 30, R"(,"file":"camp.GAM")") +
                    R"({"version":1,"type":"over_water","answer":"Y"})" "\n" + day(60, 30);
  JourneyRecord record = read_journey_log(log, "trip.jsonl");
  // The message is put together only when the check fails, so errors[0] is not touched while the
  // list is empty.
  ASSERT_TRUE(record.errors.empty()) << record.errors[0].text();
  // An ASSERT, not an EXPECT: the lines below index the days, and with fewer than three of them
  // they would reach past the end.
  ASSERT_EQ(record.days.size(), 3u);
  EXPECT_EQ(record.day(0).number, 1);
  EXPECT_EQ(record.day(0).date, "3 Kindlemoot 585");
  EXPECT_EQ(record.day(0).weather, "Rain by day, Clear by night");
  EXPECT_TRUE(record.day(0).stay);
  EXPECT_EQ(record.day(0).job_offer, "Guard the wagons");
  EXPECT_EQ(record.day(0).notes, "Smugglers");
  EXPECT_EQ(record.day(1).met, "wolves; a bear");
  // The helper writes "encounters":0 first and the log adds 2 after it, so this also holds the
  // reader to the later of two equal keys.
  EXPECT_EQ(record.day(1).encounters, 2);
  EXPECT_EQ(record.day(2).number, 3) << "days count on across sessions";
  EXPECT_EQ(record.day(2).hex, (HexPosition{60, 30}));
  // The failed load moved nobody; the second one did.
  ASSERT_EQ(record.jumps.size(), 2u);
  EXPECT_EQ(record.jumps[0].kind, LoggedJump::Kind::kTeleport);
  // A jump is placed by the day before it, not the day it leads to: the teleport stands between
  // days 1 and 2 and so gets 1.
  EXPECT_EQ(record.jumps[0].after_day, 1);
  EXPECT_EQ(record.jumps[0].to, (HexPosition{40, 20}));
  EXPECT_EQ(record.jumps[1].kind, LoggedJump::Kind::kLoad);
  EXPECT_EQ(record.jumps[1].after_day, 2);
  EXPECT_EQ(record.jumps[1].file, "camp.GAM");
  // The water answer belongs to the day it followed, the over-water answer
  // to the day it came before.
  bool water_on_day_1 = false;
  bool over_water_on_day_3 = false;
  // The events are searched rather than indexed, so other events in the record, or a different
  // order, do not fail the test. Day and text must match in the same event.
  for (const LoggedEvent& event : record.events) {
    water_on_day_1 = water_on_day_1 || (event.day == 1 && event.text == "water rain: 3 days");
    over_water_on_day_3 = over_water_on_day_3 || (event.day == 3 && event.text == "over water: Y");
  }
  EXPECT_TRUE(water_on_day_1);
  EXPECT_TRUE(over_water_on_day_3);
}

TEST(JourneyRecordTest, RefusesLinesItCannotTrustByNumber) {
  // Column 2, diagonal 98 shows that a hex is checked as a pair: 98 is a diagonal the map has, but
  // not at that column. The longest version number is 2^64 - 1 and must come out in the message
  // digit for digit, which a signed or floating-point reading would not manage.
  const struct {
    std::string log;
    std::string error;  // empty: read without complaint
  } kCases[] = {
      {day(10, 10) + R"({"type":"day","column":10,"diagonal":10})" "\n",
       "trip.jsonl:2: no version field"},
      {R"({"version":2,"type":"day"})" "\n",
       "trip.jsonl:1: version 2 is newer than this tool reads (1)"},
      {R"({"version":18446744073709551615,"type":"day"})" "\n",
       "trip.jsonl:1: version 18446744073709551615 is newer than this tool reads (1)"},
      {day(2, 98), "trip.jsonl:1: column 2, diagonal 98 is not a hex on the map"},
      {R"({"version":1,"type":"session_start"})" "\n", "trip.jsonl:1: no day line in the journey log"},
      // The game stopped while it wrote its last line.
      {day(10, 10) + R"({"version":1,"type":"da)", ""},
      {day(10, 10) + "\n\n", ""},
      // Nothing but lines that are no journey lines: not a journey log.
      {"not json\n[1,2]\n", "trip.jsonl:1: not a JSON object"},
  };
  for (const auto& c : kCases) {
    JourneyRecord record = read_journey_log(c.log, "trip.jsonl");
    // An empty error asks for more than no refusal: there must be no warning either, and the one
    // whole day must still be there. So a last line cut short and blank lines at the end both pass
    // in silence.
    if (c.error.empty()) {
      EXPECT_TRUE(record.errors.empty()) << c.log;
      EXPECT_TRUE(record.warnings.empty()) << c.log;
      EXPECT_EQ(record.days.size(), 1u) << c.log;
    } else {
      ASSERT_FALSE(record.errors.empty()) << c.log;
      // Only the first error is compared; a log may hold more, as the one with two lines that are
      // no JSON objects does.
      EXPECT_EQ(record.errors[0].text(), c.error);
    }
  }
}

// Every field is read by the type the game writes it in; a field of another
// type is the line's fault, named with its line, and the line adds nothing.
TEST(JourneyRecordTest, AFieldOfTheWrongTypeIsRefusedByLineAndName) {
  // The message names the field by its path from the top of the line, with list places counted
  // from 0: a number as the text of the first thing met is "met[0].text". Where a case repeats a
  // field the helper wrote, such as miles, the repeated one is the one found faulty.
  const struct {
    std::string line;
    std::string error;
  } kCases[] = {
      {day(10, 11, R"(,"stay":1)"), "trip.jsonl:2: stay is a number, not true or false"},
      {day(10, 11, R"(,"miles":"12")"), "trip.jsonl:2: miles is a text, not a number"},
      {day(10, 11, R"(,"month":7)"), "trip.jsonl:2: month is a number, not a text"},
      {day(10, 11, R"(,"job_offer":["a"])"), "trip.jsonl:2: job_offer is a list, not a text"},
      {day(10, 11, R"(,"met":{"text":"wolves"})"), "trip.jsonl:2: met is an object, not a list"},
      {day(10, 11, R"(,"met":["wolves"])"), "trip.jsonl:2: met[0] is a text, not an object"},
      {day(10, 11, R"(,"met":[{"text":3}])"), "trip.jsonl:2: met[0].text is a number, not a text"},
      {R"({"version":1,"type":"day","column":"10","diagonal":11})" "\n",
       "trip.jsonl:2: column is a text, not a number"},
      {R"({"version":1,"type":"menu","action":"teleport","changes":{"position":3}})" "\n",
       "trip.jsonl:2: changes.position is a number, not an object"},
      {R"({"version":1,"type":"menu","action":"teleport","changes":{"position":{"new":[]}}})" "\n",
       "trip.jsonl:2: changes.position.new is a list, not an object"},
      {R"({"version":1,"type":"menu","action":"load","changes":{"position":{"new":{"column":true,"diagonal":1}}}})" "\n",
       "trip.jsonl:2: changes.position.new.column is true or false, not a number"},
      {R"({"version":1,"type":"menu","action":"change_water","changes":{"water_days":5}})" "\n",
       "trip.jsonl:2: changes.water_days is a number, not an object"},
      {R"({"version":1,"type":"menu","action":"save","changes":[]})" "\n",
       "trip.jsonl:2: changes is a list, not an object"},
      {R"({"version":1,"type":7})" "\n", "trip.jsonl:2: type is a number, not a text"},
      {R"({"version":1,"type":"water","gained":{}})" "\n",
       "trip.jsonl:2: gained is an object, not a number"},
      {R"({"version":1,"type":"session_start","seed":"7"})" "\n",
       "trip.jsonl:2: seed is a text, not a number"},
  };
  for (const auto& c : kCases) {
    // The good day ahead puts the faulty line at number 2 and gives the log a day line, so the
    // missing-day complaint cannot mix with the one error counted below.
    JourneyRecord record = read_journey_log(day(10, 10) + c.line, "trip.jsonl");
    ASSERT_EQ(record.errors.size(), 1u) << c.line;
    EXPECT_EQ(record.errors[0].text(), c.error);
    EXPECT_EQ(record.days.size(), 1u) << "the faulty line adds nothing: " << c.line;
    // A teleport or load whose position is faulty must not leave a half-filled jump behind.
    EXPECT_TRUE(record.jumps.empty()) << c.line;
  }
  // Null stands for a number the game could not write.
  JourneyRecord nulls = read_journey_log(day(10, 10, R"(,"day_temperature":null)"), "trip.jsonl");
  EXPECT_TRUE(nulls.errors.empty());
}

// A full disk tears a line; the next session goes on on a fresh line (or,
// before it did, on the torn one). Either way only that line is lost.
TEST(JourneyRecordTest, ABrokenLineAmongJourneyLinesIsLeftOutWithAWarning) {
  std::string torn = R"({"version":1,"type":"day","year":58)";
  const std::string kLogs[] = {
      day(10, 10) + torn + "\n" + day(10, 11),
      day(10, 10) + torn + R"({"version":1,"type":"session_start","seed":3})" "\n" + day(10, 11),
      day(10, 10) + "[1,2]\n" + day(10, 11),
  };
  for (const std::string& log : kLogs) {
    JourneyRecord record = read_journey_log(log, "trip.jsonl");
    EXPECT_TRUE(record.errors.empty()) << log;
    ASSERT_EQ(record.warnings.size(), 1u) << log;
    EXPECT_EQ(record.warnings[0].text(), "trip.jsonl:2: not a JSON object, left out");
    ASSERT_EQ(record.days.size(), 2u) << log;
    EXPECT_EQ(record.day(1).hex, (HexPosition{10, 11}));
  }
}

// Read from the file one line at a time, the log gives the record it gives
// read whole: the same days, errors and warnings with the same line numbers.
TEST(JourneyRecordTest, ReadLineByLineItGivesTheRecordOfTheWholeText) {
  std::string torn = R"({"version":1,"type":"day","year":58)";
  // The logs cover the places where splitting into lines could differ between the two readers: a
  // torn line in the middle, a carriage return before a line end, a last line without its end, a
  // refused version, a log with no journey line, and an empty one.
  const std::string kLogs[] = {
      day(10, 10) + torn + "\n" + day(10, 11),
      day(10, 10) + "\r\n\n" + day(10, 12) + torn,  // blank lines, the last cut short
      day(10, 10) + R"({"version":9,"type":"day"})" "\n" + day(10, 11),
      torn + "\n[1]\n",
      "",
  };
  for (const std::string& log : kLogs) {
    MemoryFiles files;
    files.contents["trip.jsonl"] = log;
    JourneyRecord whole = read_journey_log(log, "trip.jsonl");
    JourneyRecord by_line = read_journey_log(files, "trip.jsonl");
    // The sizes must agree before the loop, which uses the index of one record in the other.
    ASSERT_EQ(by_line.days.size(), whole.days.size()) << log;
    for (size_t i = 0; i < whole.days.size(); ++i) {
      // The hex is kept in the record's KeptDay, while the date comes back from the texts set
      // aside, so the two checks together cover both places a day is kept.
      EXPECT_EQ(by_line.day(i).hex, whole.day(i).hex) << log;
      EXPECT_EQ(by_line.day(i).date, whole.day(i).date) << log;
    }
    // The text of an error holds file, line number and message, so comparing texts compares all
    // three, and a failure prints them readably.
    auto texts = [](const SourceErrors& errors) {
      std::vector<std::string> lines;
      for (const SourceError& error : errors) lines.push_back(error.text());
      return lines;
    };
    EXPECT_EQ(texts(by_line.errors), texts(whole.errors)) << log;
    EXPECT_EQ(texts(by_line.warnings), texts(whole.warnings)) << log;
  }
}

TEST(JourneyRecordTest, TheExploredHexesAreTheStepsAndTheirNeighbours) {
  // The hex itself and its six neighbours make 7. Standing in it twice adds nothing, as the result
  // is a set.
  EXPECT_EQ(explored_hexes({{10, 10}}).size(), 7u);
  EXPECT_EQ(explored_hexes({{10, 10}, {10, 10}}).size(), 7u);
  // Two hexes side by side share two neighbours.
  EXPECT_EQ(explored_hexes({{10, 10}, {10, 11}}).size(), 10u);
  // At the north-east corner, three of the six neighbours lie off the map.
  auto corner = explored_hexes({{1, 1}});
  // The count includes the corner hex itself. Columns begin at 1, so a neighbour in column 0 must
  // not appear.
  EXPECT_EQ(corner.size(), 3u);
  EXPECT_TRUE(corner.count({2, 1}));
  EXPECT_FALSE(corner.count({0, 1}));
}

TEST(JourneyRecordTest, ALostDayKeepsWhereThePartyBelievedItWas) {
  // On the second day the party is at 11, 10 but believes it is at 10, 9. The third day's believed
  // column 500 is off the map, and would not fit the single byte KeptDay has for it either.
  std::string log =
      day(10, 10, R"(,"lost":false)") +
      day(11, 10, R"(,"lost":true,"believed_map_column":"J1","believed_column":10,"believed_diagonal":9)") +
      day(12, 10, R"(,"lost":true,"believed_column":500,"believed_diagonal":9)");
  JourneyRecord record = read_journey_log(log, "trip.jsonl");
  // The third day counts in spite of its bad belief: only the belief is dropped, whereas a day
  // whose own hex is off the map is refused as a line.
  ASSERT_EQ(record.days.size(), 3u);
  EXPECT_FALSE(record.day(0).believed);
  ASSERT_TRUE(record.day(1).believed);
  EXPECT_EQ(players_hex(record.day(1)).column, 10);
  EXPECT_EQ(players_hex(record.day(1)).diagonal, 9);
  EXPECT_EQ(record.day(1).hex.column, 11);
  EXPECT_FALSE(record.day(2).believed) << "a belief off the map is left out";
  // With no belief kept, players_hex falls back to the hex the party was in.
  EXPECT_EQ(players_hex(record.day(2)).column, 12);
}

}  // namespace

namespace {

TEST(JourneyRecordTest, ReadsTheSkyTheDatedEventsAndTheNotesOfEachDay) {
  // Ends just before the value of session_day, so each use goes on with the number, 0 for a note
  // typed before the first day.
  std::string note_line = R"({"version":1,"type":"note","session_day":)";
  std::string log =
      R"({"version":1,"type":"session_start"})" "\n" +
      note_line + R"(0,"text":"Start at the ford","referee_only":false})" "\n" +
      day(10, 10, R"(,"session_day":1,"moons":[{"name":"Lantern","phase":"full","age":14.2},)"
                  R"({"name":"Wisp","phase":"new","age":0.3}],"daylight":10.47,)"
                  R"("sunrise":"06:46","sunset":"17:14","events":["Frost fair","A comet"])") +
      note_line + R"(1,"text":"!The reeve lies","referee_only":true})" "\n" +
      R"({"version":1,"type":"menu","option":21,"action":"note","changes":{}})" "\n" +
      note_line + R"(1,"text":"Fair weather","referee_only":false})" "\n" +
      day(10, 11, R"(,"session_day":2,"daylight":24,"sunrise":null,"sunset":null)") +
      day(10, 12, R"(,"session_day":3,"daylight":0,"sunrise":null,"sunset":null)");
  JourneyRecord record = read_journey_log(log, "trip.jsonl");
  ASSERT_TRUE(record.errors.empty()) << record.errors[0].text();
  ASSERT_EQ(record.days.size(), 3u);
  EXPECT_EQ(record.day(0).sky, "Lantern full, Wisp new; sun 06:46 to 17:14, 10.47 hours");
  EXPECT_EQ(record.day(0).dated_events, "Frost fair; A comet");
  // The note from before the first day joins day 1, ahead of the two typed after it, in the order
  // of the log. The '!' stays in the stored text, since is_referee_only goes by it when the notes
  // are shown.
  EXPECT_EQ(record.day(0).day_notes,
            (std::vector<std::string>{"Start at the ford", "!The reeve lies", "Fair weather"}));
  EXPECT_EQ(day_notes_text(record.day(0), true), "Start at the ford; Fair weather");
  EXPECT_EQ(day_notes_text(record.day(0), false),
            "Start at the ford; !The reeve lies; Fair weather");
  // With sunrise and sunset both null, the length of daylight decides: 24 hours means the sun does
  // not set, 0 that it does not rise. These days list no moons, so the text begins with the sun.
  EXPECT_EQ(record.day(1).sky, "sun does not set");
  EXPECT_EQ(record.day(2).sky, "sun does not rise");
  EXPECT_TRUE(record.day(1).day_notes.empty());
  // The log also has a menu line with the action "note" and no changes; it must not turn up as an
  // event beside the notes themselves.
  for (const LoggedEvent& event : record.events) {
    EXPECT_EQ(event.text.find("note"), std::string::npos) << "a note is shown as itself";
  }
}

}  // namespace

namespace {

TEST(JourneyRecordTest, UndoneDaysAndWhatTheyDidAreLeftOut) {
  // Both undo lines in the log are this same text, undone_day included, yet they take back two
  // different days: each one removes the last day still standing.
  const std::string undo = R"({"version":1,"type":"undo","undone_day":3})" "\n";
  // The first undo takes back day 3 at 50, 50, the second day 2 at 10, 11, and with it the
  // teleport made after that day. Only 10, 10 is left, so the next two days become numbers 2 and
  // 3.
  std::string log = day(10, 10) + day(10, 11) + teleport("teleport", 10, 11, 50, 50) +
                    day(50, 50) + undo + undo + day(10, 12) + day(10, 13);
  JourneyRecord record = read_journey_log(log, "trip.jsonl");
  ASSERT_TRUE(record.errors.empty()) << record.errors[0].text();
  ASSERT_EQ(record.days.size(), 3u);
  EXPECT_EQ(record.day(1).hex.diagonal, 12) << "the day played again follows the first";
  EXPECT_EQ(record.day(1).number, 2);
  EXPECT_EQ(record.day(2).hex.diagonal, 13);
  EXPECT_TRUE(record.jumps.empty()) << "the teleport was made after the kept day";
  // An undo with no day before it in the log takes nothing away.
  JourneyRecord early = read_journey_log(undo + day(10, 10), "trip.jsonl");
  EXPECT_EQ(early.days.size(), 1u);
}

}  // namespace

}  // namespace hexwend

namespace hexwend {
namespace {

// Turns errors or warnings into their full texts, so that a whole list can be compared at once,
// order and line numbers included.
std::vector<std::string> texts_of(const SourceErrors& errors) {
  std::vector<std::string> lines;
  for (const SourceError& error : errors) lines.push_back(error.text());
  return lines;
}

// The log as the tools read it from a file, a line at a time: what is
// refused and what is left out, each named by file and line.
TEST(JourneyRecordTest, ReadFromAFileEachProblemNamesItsLine) {
  std::string torn = R"({"version":1,"type":"day","year":58)";
  const struct {
    std::string log;
    size_t days;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
  } cases[] = {
      {"", 0, {"trip.jsonl:0: no day line in the journey log"}, {}},
      {"\n\r\n", 0, {"trip.jsonl:2: no day line in the journey log"}, {}},
      // The last line cut short: the game may be writing it now.
      {day(10, 10) + torn, 1, {}, {}},
      // A last line whole but for its line end is taken.
      {day(10, 10) + day(10, 11).substr(0, day(10, 11).size() - 1), 2, {}, {}},
      {day(10, 10) + torn + "\n" + day(10, 11), 2, {},
       {"trip.jsonl:2: not a JSON object, left out"}},
      {torn + "\nnot json\n", 0,
       {"trip.jsonl:1: not a JSON object", "trip.jsonl:2: not a JSON object"}, {}},
      {day(10, 10) + R"({"version":2,"type":"day"})" "\n" + day(200, 10), 1,
       {"trip.jsonl:2: version 2 is newer than this tool reads (1)",
        "trip.jsonl:3: column 200, diagonal 10 is not a hex on the map"},
       {}},
  };
  for (const auto& c : cases) {
    MemoryFiles files;
    files.contents["trip.jsonl"] = c.log;
    JourneyRecord record = read_journey_log(files, "trip.jsonl");
    EXPECT_EQ(record.days.size(), c.days) << c.log;
    EXPECT_EQ(texts_of(record.errors), c.errors) << c.log;
    EXPECT_EQ(texts_of(record.warnings), c.warnings) << c.log;
  }
}

TEST(JourneyRecordTest, ALineLongerThanAnyTheGameWritesIsAFileError) {
  // The notes alone are as long as the limit, 1048576 characters, so the fields around them take
  // the line past it. The line is otherwise complete, with its closing quote, brace and line end,
  // so its length is the only reason to refuse it.
  std::string log = day(10, 10) + day(10, 11, R"(,"notes":")" + std::string(kLongestLogLine, 'x') +
                                                  "\"");
  MemoryFiles files;
  files.contents["trip.jsonl"] = log;
  // Both readers must keep to the same limit, also the one that already has the whole text in
  // memory.
  for (bool from_file : {true, false}) {
    try {
      if (from_file) {
        read_journey_log(files, "trip.jsonl");
      } else {
        read_journey_log(log, "trip.jsonl");
      }
      // Reached only when the reader returned without throwing; without it, a missing exception
      // would pass unseen.
      ADD_FAILURE() << "read without complaint, from a file: " << from_file;
    } catch (const FileError& error) {
      EXPECT_EQ(error.name(), kStringTooLong) << from_file;
    }
  }
}

// The days are read back from what was set aside while the log was read:
// a log rewritten since changes nothing, and days taken back and played
// again, across the blocks the days are counted in, read back as the log
// had them last.
TEST(JourneyRecordTest, TheDaysReadBackAsTheLogHadThemWhenItWasRead) {
  const std::string undo = R"({"version":1,"type":"undo"})" "\n";
  // The number marks terrain, job and hex, so a day read from the wrong place shows at once. The
  // run of '!' is number % 13 long, which makes the texts differ in length; days found by adding
  // up lengths would go astray if one were wrong. The hexes stay within columns 10 to 59 and
  // diagonals 10 to 49.
  auto day_with_terrain = [](int number) {
    return day(10 + number % 50, 10 + number % 40,
               R"(,"terrain":"Hex )" + std::to_string(number) + std::string(number % 13, '!') +
                   R"(","job_offer":"Job )" + std::to_string(number) + "\"");
  };
  std::string log;
  // The numbers of the days that should be left, changed in step with the log: what is undone
  // there is popped here.
  std::vector<int> kept;
  for (int number = 1; number <= 70; ++number) {
    log += day_with_terrain(number);
    kept.push_back(number);
  }
  // Back over the block of the 64th day, and on again with days of their own.
  for (int i = 0; i < 8; ++i) {
    // Eight undos bring 70 days down to 62, below the 64 of a block, and the ten days after them
    // make 72. The edge of the block is thus crossed forwards, backwards and forwards again, and
    // its start must be that of the new day, not the one taken back.
    log += undo;
    kept.pop_back();
  }
  for (int number = 100; number < 110; ++number) {
    log += day_with_terrain(number);
    kept.push_back(number);
  }
  MemoryFiles files;
  files.contents["trip.jsonl"] = log;
  JourneyRecord record = read_journey_log(files, "trip.jsonl");
  // Replaced after reading and before any day is asked for: if day() went back to the log, it
  // would find two days at other hexes.
  files.contents["trip.jsonl"] = day(1, 1) + day(1, 2);
  ASSERT_TRUE(record.errors.empty()) << texts_of(record.errors)[0];
  ASSERT_EQ(record.days.size(), kept.size());
  for (size_t i = 0; i < kept.size(); ++i) {
    LoggedDay read = record.day(i);
    int number = kept[i];
    // The day's number is its place in the record, not the mark in its texts: index 62 is day 63
    // but holds "Hex 100", with nine '!' since 100 % 13 is 9, at hex 10, 30.
    EXPECT_EQ(read.number, static_cast<int>(i) + 1);
    EXPECT_EQ(read.terrain, "Hex " + std::to_string(number) + std::string(number % 13, '!'));
    EXPECT_EQ(read.job_offer, "Job " + std::to_string(number));
    EXPECT_EQ(read.hex, (HexPosition{10 + number % 50, 10 + number % 40}));
    EXPECT_EQ(read.date, "3 Kindlemoot 585");
    // KeptDay has no room for the miles, so this value too must come back from what was set aside.
    EXPECT_EQ(read.miles, 12.5);
  }
}

}  // namespace
}  // namespace hexwend
