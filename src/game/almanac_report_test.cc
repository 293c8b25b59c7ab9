/*
 * Plays whole sessions through play() with scripted keys, dice and files, then reads what they
 * left on the screen, in the transcript and in the journey log. The fixture puts the data files in
 * place, runs two days and quits, and only then do the helpers cut the finished texts into lines.
 * The tests share that route and vary the world and events files: a sky with events, no sky at
 * all, a sun that stays up, and notes.
 */
#include "game/almanac_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/play.h"
#include "testing/test_world.h"

namespace {

// A line that is not JSON makes parse throw, which fails the test. Text after the last newline is
// not looked at.
std::vector<JourneyLine> log_lines_of_type(const std::string& text, const std::string& type) {
  std::vector<JourneyLine> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    JourneyLine line = JourneyLine::parse(text.substr(start, end - start));
    if (line["type"] == type) lines.push_back(line);
  }
  return lines;
}

// Transcript lines end in CR LF, so the search steps two characters past each find; a tail without
// that ending is left out.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// Two days from J1 6 (diagonal 1, latitude 60) south to diagonal 2, with a
// moon full on both days, a yearly fair on day 1 and a comet on day 2 of 585
// only, then two notes from the help menu and the quit.
class AlmanacReportTest : public ::testing::Test {
 protected:
  AlmanacReportTest() : world({TerrainRecord::make("Rolling PLAINS of tall grass")}) {
    world.files.contents["MAP.DAT"] = world.map_file_text();
    world.files.contents["MODULES.DAT"] = "Escort the salt wagons\r\n999\r\n";
  }

  // An empty argument leaves its file unset rather than setting an empty one.
  void play_two_days(const std::string& world_file, const std::string& events) {
    if (!world_file.empty()) world.files.contents["WORLD.DAT"] = world_file;
    if (!events.empty()) world.files.contents["EVENTS.DAT"] = events;
    // The answers are used up in order, so a new question in the setup or the day shifts those
    // after it. "21" comes before each note, and "15" is the quit.
    world.type({"y", "trip", "n", "n", "n", "J", "6", "S", "?", "21", "  !The innkeeper lies  ",
                "21", "Fair, then \"rain\"", "15"});
    // Nine results for each day, in the order the rules roll; a rule that rolls once more or once
    // less shifts the results after it.
    for (int day = 0; day < 2; ++day) world.dice_results({5, 5, 5, 10, 1, 3, 4, 5, 5});
    EXPECT_THROW(play(world.game), QuitGame);
  }

  // The transcript's lines between its travel line and its terrain line.
  std::vector<std::string> transcript_sky(int day) {
    std::vector<std::string> lines = lines_of(world.files.contents["trip.txt"]);
    std::vector<std::string> sky;
    int travel = 0;
    bool in_day = false;
    for (const std::string& line : lines) {
      // Travel lines are counted from 1: for day 2 the first makes 1 == 2, false, and the second 2
      // == 2, which opens the section until the terrain line.
      if (line.rfind("Travel:", 0) == 0) in_day = ++travel == day;
      else if (line.rfind("Terrain:", 0) == 0) in_day = false;
      else if (in_day) sky.push_back(line);
    }
    return sky;
  }

  TestWorld world;
};

constexpr const char* kSkyWorld =
    "moon Ember = 28 18\n"
    "latitude = 60 20\n";
// The run is in year 585, so of the two events dated to day 2 only the comet may show, and the
// comment line must not appear as an event.
constexpr const char* kEvents =
    "# the fairs\n"
    "1 The Kindlemoot fair at Marrowick\n"
    "585/2 A comet low in the west\n"
    "586/2 Not this year\n";

TEST_F(AlmanacReportTest, TheDayShowsItsMoonsItsSunAndItsEventsUnderTheHead) {
  play_two_days(kSkyWorld, kEvents);
  // The second day's screen, from its travel line on.
  const std::string& history = world.terminal.history();
  // The last travel line on the screen is the second day's. Four rows from there take in the sky,
  // the event and the terrain row, which shows that nothing else stands between them.
  size_t travel = history.rfind("TRAVEL:");
  ASSERT_NE(travel, std::string::npos);
  std::vector<std::string> rows;
  for (size_t at = travel; rows.size() < 4;) {
    size_t end = history.find('\n', at);
    rows.push_back(history.substr(at, end - at));
    at = end + 1;
  }
  // From 09:04 to 14:56 is 5 hours 52 minutes, 5.87 hours, shown as 5.9.
  EXPECT_EQ(rows[1], "MOONS: Ember full   SUN: 09:04 to 14:56, 5.9 hours");
  EXPECT_EQ(rows[2], "TODAY: A comet low in the west");
  EXPECT_EQ(rows[3].rfind("TERRAIN:", 0), 0u) << rows[3];

  EXPECT_EQ(transcript_sky(1),
            (std::vector<std::string>{"Moons: Ember full   Sun: 09:09 to 14:51, 5.7 hours",
                                      "Today: The Kindlemoot fair at Marrowick"}));
  EXPECT_EQ(transcript_sky(2),
            (std::vector<std::string>{"Moons: Ember full   Sun: 09:04 to 14:56, 5.9 hours",
                                      "Today: A comet low in the west"}));

  std::vector<JourneyLine> days = log_lines_of_type(world.files.contents["trip.jsonl"], "day");
  ASSERT_EQ(days.size(), 2u);
  // The moon's age goes from 14 to 15 over the two days while its phase stays full.
  EXPECT_EQ(days[0]["moons"], JourneyLine::parse(R"([{"name":"Ember","phase":"full","age":14.0}])"));
  EXPECT_EQ(days[0]["daylight"], 5.7);
  EXPECT_EQ(days[0]["sunrise"], "09:09");
  EXPECT_EQ(days[0]["sunset"], "14:51");
  EXPECT_EQ(days[0]["events"], JourneyLine::parse(R"(["The Kindlemoot fair at Marrowick"])"));
  EXPECT_EQ(days[1]["moons"][0]["age"], 15.0);
  EXPECT_EQ(days[1]["events"], JourneyLine::parse(R"(["A comet low in the west"])"));
}

TEST_F(AlmanacReportTest, AWorldWithoutSkyLinesOrEventsShowsNothingNew) {
  play_two_days("name = Vastmoor\n", "");
  const std::string& history = world.terminal.history();
  for (const char* label : {"MOONS:", "SUN:", "TODAY:"}) {
    EXPECT_EQ(history.find(label), std::string::npos) << label;
  }
  EXPECT_TRUE(transcript_sky(1).empty());
  EXPECT_TRUE(transcript_sky(2).empty());
  for (const JourneyLine& day : log_lines_of_type(world.files.contents["trip.jsonl"], "day")) {
    for (const char* field : {"moons", "daylight", "sunrise", "sunset", "events"}) {
      // contains() asks for the field itself, so a field written as null would fail here too.
      EXPECT_FALSE(day.contains(field)) << field;
    }
  }
}

TEST_F(AlmanacReportTest, TheSunThatDoesNotSetHasNoTimes) {
  // Set before the run, since play_two_days plays the session to its end. Day 1 lies in the
  // southern summer, when the sun stays up at latitude -80.
  world.game.state.julian_day = 1;
  play_two_days("latitude = -80 -80\n", "");
  EXPECT_EQ(transcript_sky(1), std::vector<std::string>{"Sun: does not set today"});
  std::vector<JourneyLine> days = log_lines_of_type(world.files.contents["trip.jsonl"], "day");
  ASSERT_FALSE(days.empty());
  EXPECT_EQ(days[0]["daylight"], 24.0);
  EXPECT_TRUE(days[0]["sunrise"].is_null());
  EXPECT_TRUE(days[0]["sunset"].is_null());
}

TEST_F(AlmanacReportTest, NotesGoToTheTranscriptAndTheLogMarkedWhenForTheRefereeAlone) {
  play_two_days(kSkyWorld, "");
  std::vector<std::string> lines = lines_of(world.files.contents["trip.txt"]);
  // The spaces typed around the note are gone, but the leading "!" stays in the text; it is also
  // what sets referee_only in the log.
  auto note = std::find(lines.begin(), lines.end(), "Note: !The innkeeper lies");
  ASSERT_NE(note, lines.end()) << world.files.contents["trip.txt"];
  EXPECT_EQ(*(note + 1), "Note: Fair, then \"rain\"");
  std::vector<JourneyLine> notes = log_lines_of_type(world.files.contents["trip.jsonl"], "note");
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0]["text"], "!The innkeeper lies");
  EXPECT_EQ(notes[0]["referee_only"], true);
  EXPECT_EQ(notes[1]["text"], "Fair, then \"rain\"");
  EXPECT_EQ(notes[1]["referee_only"], false);
  // The day just reported, where the party stands.
  EXPECT_EQ(notes[1]["session_day"], 2);
  EXPECT_EQ(notes[1]["year"], 585);
  // The report head has by now moved the state's julian_day on to 3, so the note has to carry the
  // day before it.
  EXPECT_EQ(notes[1]["julian_day"], 2);
  EXPECT_EQ(notes[1]["month"], "Kindlemoot");
  EXPECT_EQ(notes[1]["map_column"], "J1");
  EXPECT_EQ(notes[1]["diagonal"], 2);
  EXPECT_NE(world.terminal.history().find("Note written to the transcript and the journey log"),
            std::string::npos);
}

}  // namespace
