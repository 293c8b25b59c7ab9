/*
 * Feeds read_journey_log whole logs built as text and checks the record that comes back, then
 * counts the hexes explored_hexes returns. The helpers day and teleport each write one complete
 * line with its newline, so a test joins them in the order of play, and the line numbers in the
 * errors follow from that order. Extra fields are passed to them as raw JSON that must begin with
 * a comma.
 */
#include "tools/journey_record.h"

#include <gtest/gtest.h>

namespace {

// A day line of the log at a hex, with the fields given after it.
std::string day(int column, int diagonal, const std::string& more = "") {
  return R"({"version":1,"type":"day","year":585,"julian_day":3,"day_of_month":3,"month":"Kindlemoot",)"
         R"("column":)" +
         std::to_string(column) + R"(,"diagonal":)" + std::to_string(diagonal) +
         R"(,"day_weather":"Rain","night_weather":"Clear","miles":12.5,"encounters":0)" + more +
         "}\n";
}

// Writes a menu line that changes the position, for loads as well as teleports. The three closing
// braces end new, position and changes, so the extra fields land in the line itself, where
// read_menu looks for file and failure.
std::string teleport(const char* action, int from_column, int from_diagonal, int to_column,
                     int to_diagonal, const std::string& more = "") {
  return R"({"version":1,"type":"menu","option":5,"action":")" + std::string(action) +
         R"(","changes":{"position":{"old":{"column":)" + std::to_string(from_column) +
         R"(,"diagonal":)" + std::to_string(from_diagonal) + R"(},"new":{"column":)" +
         std::to_string(to_column) + R"(,"diagonal":)" + std::to_string(to_diagonal) + "}}}" +
         more + "}\n";
}

TEST(JourneyRecordTest, ReadsDaysJumpsAndEventsAcrossSessions) {
  // In order: day 1 at 10, 10 with water after it, a teleport, day 2 at 40, 20, a load that fails,
  // a new session, the same load working, and day 3 at 60, 30 with the over-water answer before
  // it.
  std::string log = R"({"version":1,"type":"session_start","seed":7})" "\n" +
                    day(10, 10, R"(,"stay":true,"job_offer":"Guard the wagons","notes":"Smugglers")") +
                    R"({"version":1,"type":"water","source":"rain","gained":3})" "\n" +
                    teleport("teleport", 10, 10, 40, 20) + day(40, 20, R"(,"encounters":2,"met":[{"table":"FORE","roll":3,"text":"wolves"},{"table":"FORE","roll":9,"text":"a bear"}])") +
                    teleport("load", 40, 20, 60, 30, R"(,"file":"camp.GAM","failure":"File not found: camp.GAM")") +
                    R"({"version":1,"type":"session_end","reason":"quit"})" "\n" +
                    R"({"version":1,"type":"session_start"})" "\n" + teleport("load", 40, 20, 60, 30, R"(,"file":"camp.GAM")") +
                    R"({"version":1,"type":"over_water","answer":"Y"})" "\n" + day(60, 30);
  JourneyRecord record = read_journey_log(log, "trip.jsonl");
  // The message is evaluated only when the check fails, and then errors[0] exists.
  ASSERT_TRUE(record.errors.empty()) << record.errors[0].text();
  ASSERT_EQ(record.days.size(), 3u);
  EXPECT_EQ(record.days[0].number, 1);
  EXPECT_EQ(record.days[0].date, "3 Kindlemoot 585");
  EXPECT_EQ(record.days[0].weather, "Rain by day, Clear by night");
  EXPECT_TRUE(record.days[0].stay);
  EXPECT_EQ(record.days[0].job_offer, "Guard the wagons");
  EXPECT_EQ(record.days[0].notes, "Smugglers");
  EXPECT_EQ(record.days[1].met, "wolves; a bear");
  // That log line holds encounters twice, 0 from the helper and 2 from the extra fields; the test
  // relies on the parser keeping the later one.
  EXPECT_EQ(record.days[1].encounters, 2);
  EXPECT_EQ(record.days[2].number, 3) << "days count on across sessions";
  EXPECT_EQ(record.days[2].hex, (HexPosition{60, 30}));
  // The failed load moved nobody; the second one did.
  ASSERT_EQ(record.jumps.size(), 2u);
  EXPECT_EQ(record.jumps[0].kind, LoggedJump::Kind::kTeleport);
  EXPECT_EQ(record.jumps[0].after_day, 1);
  EXPECT_EQ(record.jumps[0].to, (HexPosition{40, 20}));
  EXPECT_EQ(record.jumps[1].kind, LoggedJump::Kind::kLoad);
  // Two days were in the record when this load was read; the change of session did not reset the
  // count.
  EXPECT_EQ(record.jumps[1].after_day, 2);
  EXPECT_EQ(record.jumps[1].file, "camp.GAM");
  // The water answer belongs to the day it followed, the over-water answer
  // to the day it came before.
  bool water_on_day_1 = false;
  bool over_water_on_day_3 = false;
  // The events are searched rather than indexed, since session and menu lines put their own events
  // in the same list.
  for (const LoggedEvent& event : record.events) {
    water_on_day_1 = water_on_day_1 || (event.day == 1 && event.text == "water rain: 3 days");
    over_water_on_day_3 = over_water_on_day_3 || (event.day == 3 && event.text == "over water: Y");
  }
  EXPECT_TRUE(water_on_day_1);
  EXPECT_TRUE(over_water_on_day_3);
}

TEST(JourneyRecordTest, RefusesLinesItCannotTrustByNumber) {
  // A good day line in front puts the bad line at 2. In the version 2 case no day is read either,
  // but the error about a missing day line is not added, because one error is there already.
  const struct {
    std::string log;
    std::string error;  // empty: read without complaint
  } kCases[] = {
      {day(10, 10) + "not json\n" + day(10, 11), "trip.jsonl:2: not a JSON object"},
      {day(10, 10) + "[1,2]\n", "trip.jsonl:2: not a JSON object"},
      {day(10, 10) + R"({"type":"day","column":10,"diagonal":10})" "\n",
       "trip.jsonl:2: no version field"},
      {R"({"version":2,"type":"day"})" "\n",
       "trip.jsonl:1: version 2 is newer than this tool reads (1)"},
      {day(2, 98), "trip.jsonl:1: column 2, diagonal 98 is not a hex on the map"},
      {R"({"version":1,"type":"session_start"})" "\n", "trip.jsonl:1: no day line in the journey log"},
      // The game stopped while it wrote its last line.
      {day(10, 10) + R"({"version":1,"type":"da)", ""},
      {day(10, 10) + "\n\n", ""},
  };
  for (const auto& c : kCases) {
    JourneyRecord record = read_journey_log(c.log, "trip.jsonl");
    // Both logs without an error hold one whole day line, so a count of 1 shows that the broken or
    // blank rest added nothing.
    if (c.error.empty()) {
      EXPECT_TRUE(record.errors.empty()) << c.log;
      EXPECT_EQ(record.days.size(), 1u) << c.log;
    } else {
      // Must be an ASSERT: the next check reads errors[0], which an empty list does not have.
      ASSERT_FALSE(record.errors.empty()) << c.log;
      EXPECT_EQ(record.errors[0].text(), c.error);
    }
  }
}

TEST(JourneyRecordTest, TheExploredHexesAreTheStepsAndTheirNeighbours) {
  // One hex and its six neighbours make 7. Two adjoining hexes give 14, less the 4 that are
  // counted twice, the two hexes themselves and their two shared neighbours, which leaves 10.
  EXPECT_EQ(explored_hexes({{10, 10}}).size(), 7u);
  EXPECT_EQ(explored_hexes({{10, 10}, {10, 10}}).size(), 7u);
  // Two hexes side by side share two neighbours.
  EXPECT_EQ(explored_hexes({{10, 10}, {10, 11}}).size(), 10u);
  // At the north-east corner, three of the six neighbours lie off the map.
  auto corner = explored_hexes({{1, 1}});
  // The set holds the corner itself and two neighbours, 2, 1 being one of them.
  EXPECT_EQ(corner.size(), 3u);
  EXPECT_TRUE(corner.count({2, 1}));
  EXPECT_FALSE(corner.count({0, 1}));
}

}  // namespace

namespace {

TEST(JourneyRecordTest, UndoneDaysAndWhatTheyDidAreLeftOut) {
  // The reader does not look at undone_day: an undo takes back the last day still kept. That is
  // why the same line can be used twice below, first for day 3 and then for day 2.
  const std::string undo = R"({"version":1,"type":"undo","undone_day":3})" "\n";
  // The first undo drops 50, 50 and the teleport that led there, the second drops 10, 11. One day
  // is left, so 10, 12 becomes day 2 and 10, 13 day 3.
  std::string log = day(10, 10) + day(10, 11) + teleport("teleport", 10, 11, 50, 50) +
                    day(50, 50) + undo + undo + day(10, 12) + day(10, 13);
  JourneyRecord record = read_journey_log(log, "trip.jsonl");
  ASSERT_TRUE(record.errors.empty()) << record.errors[0].text();
  ASSERT_EQ(record.days.size(), 3u);
  EXPECT_EQ(record.days[1].hex.diagonal, 12) << "the day played again follows the first";
  EXPECT_EQ(record.days[1].number, 2);
  EXPECT_EQ(record.days[2].hex.diagonal, 13);
  EXPECT_TRUE(record.jumps.empty()) << "the teleport was made after the kept day";
  // An undo with no day before it in the log takes nothing away.
  JourneyRecord early = read_journey_log(undo + day(10, 10), "trip.jsonl");
  // With no day kept the undo branch does nothing, and the day line after it is read as day 1.
  EXPECT_EQ(early.days.size(), 1u);
}

}  // namespace
