/*
 * Plays scripted journeys, or fills the state by hand and calls log_day, then parses the log
 * written to files in memory and checks its lines. Typed keys and dice results are queued in
 * advance and used up in order, so an extra prompt or roll in the game shifts everything queued
 * after it. One test hands the log to read_journey_log to check that writer and reader agree. The
 * last one swaps in files that run full, to show that play outlasts its log.
 */
#include "day/journey_entries.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "console/file_error.h"
#include "day/play.h"
#include "run/journey_record.h"
#include "run/logged_hex.h"
#include "testing/test_world.h"
#include "day/turn_cycle.h"

namespace hexwend {

namespace {

// Parses each piece that ends in a newline. A tail without one is not parsed but fails the check
// below: "{}\n{" gives one line and leaves start at 3 with a size of 4.
std::vector<JourneyLine> log_lines(const std::string& text) {
  std::vector<JourneyLine> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(JourneyLine::parse(text.substr(start, end - start)));
  }
  EXPECT_EQ(start, text.size()) << "the log ends with a whole line";
  return lines;
}

// Whether every field of `expected` is in `line` with the same value.
testing::AssertionResult has_fields(const JourneyLine& line, const JourneyLine& expected) {
  for (const auto& [key, value] : expected.items()) {
    // Fields that `expected` does not name are ignored, so a field too many goes unnoticed here. A
    // nested object has to match whole.
    if (!line.contains(key) || line[key] != value) {
      return testing::AssertionFailure() << key << " should be " << value.dump() << " in "
                                         << line.dump();
    }
  }
  return testing::AssertionSuccess();
}

// Plains everywhere, a town with work at column 10, diagonal 1 and open sea
// at column 20, diagonal 30.
class JourneyEntriesTest : public ::testing::Test {
 protected:
  // Records count from 1 in this order, so 2 on the map is the town and 5 the sea. The last
  // argument names the record that follows: 2 leads to 3 and 3 to 4. log_day follows one link
  // only, so the town's line has the guild hall but not "Guild ledger".
  JourneyEntriesTest()
      : world({
            TerrainRecord::make("Rolling PLAINS of tall grass"),
            TerrainRecord::make("Harbour town of Saltmere", "Smugglers run the docks", 3),
            TerrainRecord::make("  The guild hall posts work for hired blades", "", 4),
            TerrainRecord::make("Guild ledger"),
            TerrainRecord::make("Open water, forty FATHoms deep"),
        }) {
    world.game.map.set(10, 1, 2);
    world.game.map.set(20, 30, 5);
    world.files.contents["MAP.DAT"] = world.map_file_text();
    world.files.contents["MODULES.DAT"] = "Escort the salt wagons\r\nGuard the lighthouse\r\n999\r\n";
  }

  // Three encounter checks that miss, then clear skies, no rain, strong
  // winds and mild temperatures.
  void fair_day() { world.dice_results({5, 5, 5, 10, 1, 3, 4, 5, 5}); }

  // Three days: a stay in the town with a job offer, a help menu that
  // teleports the party out to sea and fails a load, a day by boat that
  // finds water; then the referee quits.
  void play_scripted_journey() {
    // The empty log name puts the log beside the transcript: "trip" gives trip.txt and trip.jsonl.
    world.game.journey_log.set_session(42, "");
    // "J" and "6" are the printed map's name for column 10, diagonal 1. In the positions used here
    // the printed diagonal is the stored one plus half the column, rounded down: 1 + 5 = 6, and
    // for the sea 30 + 10 = 40.
    world.type({"y", "trip", "n", "y", "n", "J", "6",  // transcript, mounts, typed entry in the town
                "H",                                   // day 1 ends with a stay
                "?", "3", "5", "6", "9", "missing", "14",  // day 2: water, random teleport, a failed load
                "Y",                                   // day 3: over water by boat
                "2",                                   // water found
                "?", "15"});
    // The rolls follow the game's order. The offer's pick comes after the second morning because
    // work_out_day looks for a job only once the morning's rules have run; 2 picks the second
    // hook, "Guard the lighthouse".
    fair_day();
    fair_day();
    world.dice_results({2});       // the job offer's pick
    world.dice_results({20, 30});  // the random teleport
    fair_day();
    world.dice_results({3});  // the water roll finds a source
    EXPECT_THROW(play(world.game), QuitGame);
  }

  TestWorld world;
};

TEST_F(JourneyEntriesTest, AScriptedJourneyLogsEveryDayAndEveryEvent) {
  play_scripted_journey();

  std::vector<JourneyLine> lines = log_lines(world.files.contents["trip.jsonl"]);
  // A day's travel is the answer typed before it began, so day 1 has none and day 2 has the "H"
  // that closed day 1. The water adds up across the lines: the menu sets 5, day 3 uses one, and
  // the 2 found make 6.
  const struct {
    const char* type;
    JourneyLine fields;
  } kExpected[] = {
      {"session_start", {{"seed", 42}, {"log", "trip.jsonl"}, {"transcript", "trip.txt"}}},
      {"day",
       {{"session_day", 1}, {"year", 585}, {"julian_day", 1}, {"map_column", "J1"},
        {"map_diagonal", 6}, {"column", 10}, {"diagonal", 1}, {"terrain_code", 2},
        {"terrain", "Harbour town of Saltmere"}, {"notes", "Smugglers run the docks"},
        {"terrain_more", "  The guild hall posts work for hired blades"},
        {"stay", false}, {"travel", ""}, {"modes", {"mounted"}}}},
      {"day",
       {{"session_day", 2}, {"julian_day", 2}, {"stay", true}, {"travel", "H"},
        {"job_offer", "Guard the lighthouse"}, {"encounters", 0}}},
      {"menu",
       {{"option", 3}, {"action", "change_water"}, {"choice", 3},
        {"changes", {{"water_days", {{"old", 14}, {"new", 5}}}}}}},
      {"menu",
       {{"option", 6},
        {"action", "random_teleport"},
        {"changes",
         {{"position",
           {{"old", {{"map_column", "J1"}, {"map_diagonal", 6}, {"column", 10}, {"diagonal", 1}}},
            {"new",
             {{"map_column", "T1"}, {"map_diagonal", 40}, {"column", 20}, {"diagonal", 30}}}}}}}}},
      {"menu",
       {{"option", 9},
        {"action", "load"},
        {"file", "missing.GAM"},
        {"changes", JourneyLine::object()},
        {"failure", "File not found: missing.GAM"}}},
      {"menu", {{"option", 14}, {"action", "return"}}},
      {"over_water", {{"session_day", 3}, {"answer", "Y"}}},
      {"day",
       {{"session_day", 3}, {"column", 20}, {"diagonal", 30}, {"terrain_code", 5},
        {"modes", {"boat"}}}},
      {"water", {{"source", "found"}, {"gained", 2}, {"water_days", 6}}},
      {"session_end", {{"session_day", 3}, {"reason", "quit"}}},
  };
  // Has to stop the test on a mismatch: the loop indexes kExpected by the log's line, and an extra
  // line would read past its end.
  ASSERT_EQ(lines.size(), std::size(kExpected));
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i + 1));
    EXPECT_EQ(lines[i]["version"], kJourneyLogVersion);
    EXPECT_EQ(lines[i]["type"], kExpected[i].type);
    EXPECT_TRUE(has_fields(lines[i], kExpected[i].fields));
  }
  // has_fields cannot see an unwanted field, so the absence is checked by itself. Index 1 is day
  // 1, after session_start.
  EXPECT_FALSE(lines[1].contains("job_offer")) << "no offer on a day the party moved on";
}

// The tools read back what the game wrote: the days with their hexes and
// what the party saw, the teleport as a jump, and the events of the menu,
// the water and the session.
TEST_F(JourneyEntriesTest, TheLogThatAJourneyWroteReadsBackAsThatJourney) {
  play_scripted_journey();

  JourneyRecord record = read_journey_log(world.files.contents["trip.jsonl"], "trip.jsonl");
  ASSERT_TRUE(record.errors.empty()) << record.errors.front().text();
  EXPECT_TRUE(record.warnings.empty());
  ASSERT_EQ(record.days.size(), 3u);
  // day() counts from 0, so day(0) is session day 1, while after_day and the events' days below
  // count from 1.
  LoggedDay town = record.day(0);
  EXPECT_EQ(town.hex, (HexPosition{10, 1}));
  // The month is read from the state after the journey, which serves because the three days share
  // one month.
  EXPECT_EQ(town.date, "1 " + world.game.state.month_name + " 585");
  // The two records are joined by "; ", and the second keeps its own two leading spaces, hence
  // three in a row.
  EXPECT_EQ(town.terrain,
            "Harbour town of Saltmere;   The guild hall posts work for hired blades");
  EXPECT_EQ(town.notes, "Smugglers run the docks");
  EXPECT_FALSE(town.stay);
  LoggedDay stay = record.day(1);
  EXPECT_TRUE(stay.stay);
  EXPECT_EQ(stay.travel, "H");
  EXPECT_EQ(stay.job_offer, "Guard the lighthouse");
  EXPECT_EQ(record.day(2).hex, (HexPosition{20, 30}));
  EXPECT_EQ(record.day(2).terrain, "Open water, forty FATHoms deep");

  // The failed load changed nothing, so the teleport is the one jump.
  ASSERT_EQ(record.jumps.size(), 1u);
  EXPECT_EQ(record.jumps[0].kind, LoggedJump::Kind::kRandomTeleport);
  EXPECT_EQ(record.jumps[0].after_day, 2);
  EXPECT_EQ(record.jumps[0].from, (HexPosition{10, 1}));
  EXPECT_EQ(record.jumps[0].to, (HexPosition{20, 30}));

  std::vector<std::string> events;
  for (const LoggedEvent& event : record.events) {
    events.push_back(std::to_string(event.day) + " " + event.text);
  }
  // The days themselves are not events, and the menu's "return" line leaves no entry either.
  EXPECT_EQ(events, (std::vector<std::string>{
                        "1 session began, seed 42",
                        "2 help menu: change_water, water_days 14 to 5",
                        "2 help menu: random_teleport",
                        "2 help menu: load missing.GAM (failed: File not found: missing.GAM)",
                        "3 over water: Y",
                        "3 water found: 2 days",
                        "3 session ended: quit",
                    }));
}

// A day is a stay only when the party made no miles: a storm stops the
// direction but leaves a boat its 30 miles, and a storm on land a third.
TEST_F(JourneyEntriesTest, AStayIsADayOnWhichThePartyDidNotMove) {
  const struct {
    const char* label;
    float direction;
    float daily_miles;
    bool stay;
  } cases[] = {
      {"told to stay", 0, 0, true},
      {"a storm at sea, the boat sails on", 0, 30, false},
      {"a storm on land", 0, 1.6f, false},
      {"on the way", 4, 20, false},
  };
  // A requested name lets the log open without a transcript, so log_day can be called with no game
  // in play.
  world.game.journey_log.set_session(1, "trip.jsonl");
  start_requested_journey_log(world.game);
  world.game.state.position.column = 10;
  world.game.state.position.diagonal = 1;
  for (const auto& c : cases) {
    world.game.journey_log.begin_day();
    world.game.state.direction = Heading::from_code(c.direction);
    world.game.state.daily_miles = c.daily_miles;
    log_day(world.game);
  }
  std::vector<JourneyLine> lines = log_lines(world.files.contents["trip.jsonl"]);
  // One line more than the cases, for session_start; the loop skips it with i + 1.
  ASSERT_EQ(lines.size(), std::size(cases) + 1);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(lines[i + 1]["stay"], cases[i].stay) << cases[i].label;
  }
}

// Every field of a day's line holds its own value: values that differ from
// one another in every field, so that one written in place of another (the
// night's temperature for the day's) shows.
TEST_F(JourneyEntriesTest, EveryFieldOfTheDayLineHoldsItsOwnValue) {
  world.game.journey_log.open(world.files, "t.jsonl", JourneyLine::object());
  world.game.journey_log.begin_day();
  GameState& s = world.game.state;
  s.year = 590;
  s.julian_day = 101;  // the report head has moved it on to tomorrow
  s.day_of_month = 7;
  s.month_name = "Verdwane";
  s.season = "Spring";
  s.climate_zone = "Northern Zone";
  s.position.column = 10;
  s.position.diagonal = 1;
  // Record 2 supplies the terrain and the notes, and its link to record 3 supplies terrain_more.
  // Record 3 has blank notes, so no field for them is expected.
  s.terrain_code = 2;
  s.day_weather = "Rain";
  s.night_weather = "Snow";
  s.day_temperature = 88;
  s.night_temperature = 31;
  s.wind = "Storm Winds";
  // A half is exact in binary, so the float and the number parsed back from the text compare
  // equal; a value such as 12.6 might not. The same holds for the 4.5 days of water.
  s.daily_miles = 12.5f;
  s.hex_miles = 17;
  s.advance = true;
  s.direction_answer = "NE";
  s.direction = Heading::from_code(2);
  s.water_days = 4.5f;
  s.food_days = 9;
  s.encounters = 3;
  s.mounted.set(true);
  s.flying.set(false);
  s.underwater = false;
  s.water_craft = true;
  s.road.pace = Pace::kFast;
  s.road.fatigue = 6;
  s.today.road.foraged = 5;
  world.game.journey_log.note_job_offer("Guard the lighthouse");
  log_day(world.game);
  std::vector<JourneyLine> lines = log_lines(world.files.contents["t.jsonl"]);
  ASSERT_EQ(lines.size(), 2u);
  // Compared whole, so a missing field and an extra one both fail. The met encounters and the mark
  // for set weather are absent because log_day writes them only when there is something to tell.
  // Flying and underwater are off and go in as empty names, which leave no entry among the modes.
  const JourneyLine expected = {
      {"version", 1}, {"type", "day"}, {"session_day", 1},
      {"year", 590}, {"julian_day", 100}, {"day_of_month", 7}, {"month", "Verdwane"},
      {"season", "Spring"}, {"zone", "Northern Zone"},
      {"map_column", "J1"}, {"map_diagonal", 6}, {"column", 10}, {"diagonal", 1},
      {"terrain_code", 2}, {"terrain", "Harbour town of Saltmere"},
      {"notes", "Smugglers run the docks"},
      {"terrain_more", "  The guild hall posts work for hired blades"},
      {"day_weather", "Rain"}, {"night_weather", "Snow"},
      {"day_temperature", 88}, {"night_temperature", 31}, {"wind", "Storm Winds"},
      {"miles", 12.5}, {"hex_miles", 17}, {"next_hex_tomorrow", true}, {"travel", "NE"},
      {"stay", false}, {"water_days", 4.5}, {"food_days", 9}, {"encounters", 3},
      {"job_offer", "Guard the lighthouse"}, {"modes", {"mounted", "boat"}},
      {"pace", "fast"}, {"fatigue", 6}, {"lost", false}, {"foraged", 5},
  };
  EXPECT_EQ(lines[1], expected) << lines[1].dump();
}

// A move by the help menu is logged whichever coordinate it changes: a
// teleport within a column, and one along a diagonal.
TEST_F(JourneyEntriesTest, AMenuMoveOfOneCoordinateIsLoggedAsAMove) {
  world.game.journey_log.set_session(1, "");
  // Printed diagonal 7 means stored diagonal 2 in both columns, as 10 and 11 both halve to 5.
  world.type({"y", "trip", "n", "n", "n", "J", "6",
              "?", "5", "J", "7",   // column 10, diagonal 1 to 2
              "5", "K", "7",        // column 10 to 11, diagonal 2
              "14", "?", "15"});
  // One morning for the day before the menu, one for the day that follows option 14.
  fair_day();
  fair_day();
  EXPECT_THROW(play(world.game), QuitGame);
  std::vector<JourneyLine> moves;
  for (const JourneyLine& line : log_lines(world.files.contents["trip.jsonl"])) {
    // The type is tested first because other lines, a day's among them, have no action to read.
    if (line["type"] == "menu" && line["action"] == "teleport") moves.push_back(line);
  }
  ASSERT_EQ(moves.size(), 2u);
  // Old column and diagonal, then the new ones; the second move starts where the first ended.
  const int kExpected[2][4] = {{10, 1, 10, 2}, {10, 2, 11, 2}};
  for (size_t i = 0; i < moves.size(); ++i) {
    SCOPED_TRACE("teleport " + std::to_string(i + 1));
    ASSERT_TRUE(moves[i]["changes"].contains("position")) << moves[i].dump();
    const JourneyLine& position = moves[i]["changes"]["position"];
    EXPECT_EQ(position["old"]["column"], kExpected[i][0]);
    EXPECT_EQ(position["old"]["diagonal"], kExpected[i][1]);
    EXPECT_EQ(position["new"]["column"], kExpected[i][2]);
    EXPECT_EQ(position["new"]["diagonal"], kExpected[i][3]);
  }
}

TEST_F(JourneyEntriesTest, TheTranscriptIsTheSameWithTheLogOnOrOff) {
  auto transcript_of = [&](const std::string& log_name) {
    TestWorld fresh({TerrainRecord::make("Rolling PLAINS of tall grass")});
    fresh.files.contents["MAP.DAT"] = fresh.map_file_text();
    fresh.game.journey_log.set_session(std::nullopt, log_name);
    if (log_name == "off") fresh.files.failures["trip.jsonl"] = kPermissionDenied;
    fresh.type({"y", "trip", "n", "n", "n", "J", "6", "S", "?", "15"});
    for (int day = 0; day < 2; ++day) fresh.dice_results({5, 5, 5, 10, 1, 3, 4, 5, 5});
    EXPECT_THROW(play(fresh.game), QuitGame);
    return fresh.files.contents["trip.txt"];
  };
  std::string beside = transcript_of("");
  // Keeps the comparisons below from passing on transcripts that are empty.
  EXPECT_NE(beside.find("Direction: S"), std::string::npos);
  EXPECT_EQ(transcript_of("other.jsonl"), beside);
  EXPECT_EQ(transcript_of("off"), beside);
}

// Files in memory whose log channel fails from its nth write on, as a disk
// that fills up does.
class FillingFiles : public MemoryFiles {
 public:
  explicit FillingFiles(int writes_before_full) : room_(writes_before_full) {}
  FileResult<std::unique_ptr<OutputChannel>> open_append(const std::string& name) override {
    std::unique_ptr<OutputChannel> channel = MemoryFiles::open_append(name).value();
    if (!name.ends_with(".jsonl")) return channel;
    // The count is shared by pointer, so it belongs to the files and would carry on if the log
    // were opened again. The files must therefore outlive the channel.
    return std::make_unique<Filling>(std::move(channel), &room_, name);
  }

 private:
  class Filling : public OutputChannel {
   public:
    Filling(std::unique_ptr<OutputChannel> inner, int* room, std::string name)
        : inner_(std::move(inner)), room_(room), name_(std::move(name)) {}
    FileStatus write(std::string_view text) override {
      // Tested before it is lowered: with room for 2 the writes see 2, 1 and 0, and the third
      // fails, as do those after it.
      if ((*room_)-- <= 0) return FileError(kDiskFull, name_);
      return inner_->write(text);
    }
    // Flushing and closing succeed even when full, so the failure can come from a write alone.
    FileStatus flush() override { return succeeded(); }
    FileStatus close() override { return succeeded(); }

   private:
    std::unique_ptr<OutputChannel> inner_;
    int* room_;
    std::string name_;
  };
  int room_;
};

TEST(JourneyLogFailure, AFailingLogIsNamedOnceAndPlayGoesOn) {
  const struct {
    int writes_before_full;  // 0: the session's first line fails
    size_t lines_kept;
  } kCases[] = {{0, 0}, {1, 1}, {2, 2}};
  for (const auto& c : kCases) {
    SCOPED_TRACE("room for " + std::to_string(c.writes_before_full) + " lines");
    FillingFiles files(c.writes_before_full);
    ScriptedTerminal terminal;
    Console console(terminal);
    FixedDice dice;
    Game game(console, dice, files);
    files.contents[kTerrainFileName] = TerrainRecord::make("Rolling PLAINS of tall grass").encode();
    files.contents["MAP.DAT"] = std::string();
    for (int i = 0; i < kMapColumns * kMapDiagonals; ++i) files.contents["MAP.DAT"] += "1\r\n";
    game.journey_log.set_session(std::nullopt, "trip.jsonl");
    // The first "n" declines the transcript, so the log is opened under its requested name.
    for (const char* line : {"n", "n", "n", "n", "J", "6", "S", "S", "?", "15"}) terminal.type(line);
    for (int day = 0; day < 3; ++day) {
      for (float result : {5, 5, 5, 10, 1, 3, 4, 5, 5}) dice.push(result);
    }
    EXPECT_THROW(play(game), QuitGame);
    // The year starts on day 1 and take_day_head moves it on once a day: 1 + 3 = 4.
    EXPECT_EQ(game.state.julian_day, 4) << "three days were played";
    EXPECT_EQ(log_lines(files.contents["trip.jsonl"]).size(), c.lines_kept);
    const std::string& history = terminal.history();
    const std::string notice = "Journey log off: Disk full: trip.jsonl\n";
    size_t first = history.find(notice);
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(history.find(notice, first + 1), std::string::npos) << "named once";
    std::string after = history.substr(first + notice.size());
    // A "? " before the next newline means the line right under the notice is a question still
    // open for its answer.
    EXPECT_LT(after.find("? "), after.find('\n')) << "named right above a question: " << after;
  }
}

}  // namespace

}  // namespace hexwend
