/*
 * Runs the report functions against a small fixture world and compares the result twice: as cells
 * and colours on a test terminal, and as the exact bytes of the transcript file. Each test sets
 * the game state or the map, lets the fixture's helpers turn that into a day head or a day report
 * through the real rule functions, and then reads both outputs. The two are checked separately
 * because wording, tab stops and colours differ between them, and some lines go to one of them
 * only. The transcript is read last in each test, since reading it closes the file.
 */
#include "day/turn_report.h"

#include <gtest/gtest.h>

#include "day/day_rules.h"
#include "rules/movement/hex_lookup.h"
#include "rules/movement/neighbour_scan.h"
#include "rules/movement/position_entry.h"
#include "rules/travel/travel_modes.h"
#include "run/route.h"
#include "testing/test_world.h"

namespace hexwend {

namespace {

// A report on a fixture world with a transcript open, so each test can read
// both the screen and the file.
class TurnReportTest : public ::testing::Test {
 protected:
  // Map codes count these records from 1, so the town is code 2 and the forest code 4. The town's
  // last argument, 3, points to the walled-town record as its continuation. Hexes that a test
  // leaves alone show the plains, record 1, so changing the order here changes what the tests
  // below expect.
  TurnReportTest()
      : world({
            TerrainRecord::make("Open PLAINS of tall grass"),
            TerrainRecord::make("Town of Ashford", "Mill and market", 3),
            TerrainRecord::make("  A walled market town on the river", "Ferry toll 2 sp"),
            TerrainRecord::make("Old oak FOREST", "Woodcutters' paths"),
        }) {
    GameState& s = world.game.state;
    s.transcript_answer = "Y";
    s.transcript_name = "trip.txt";
    // Opened before any test body runs, so that even the first report line reaches the file.
    world.game.transcript.open(world.files, "trip.txt");
  }

  World view() { return World{world.game.map, *world.game.terrain, world.game.world}; }

  // The head as the day's rules leave it for the report.
  void show_head() {
    // Taking the head also moves the state on: the day of the year goes up by one and the water
    // loses its fraction. A second call therefore shows the next day, which the route test relies
    // on to write several days in a row.
    DayHead head;
    take_day_head(world.game.state, false, head);
    report_head(head, out);
  }

  // The party's hex looked up where it stands and shown, its modes unchanged.
  void show_party_hex() {
    GameState& s = world.game.state;
    // The lookup fills the record buffer that the next steps read. For a hex off the map it
    // returns true and leaves the buffer as it was.
    report.party_off_map = lookup_hex(s, view(), world.game.record_buffer);
    report.modes_after_landing = travel_modes(s);
    // Must follow the lookup, because it takes the party's record from the buffer. For a marked
    // hex it then leaves the continuation in that same buffer.
    take_party_sight(*world.game.terrain, world.game.record_buffer, report);
    // The same modes are passed as dawn and as after landing, so no mode change line comes before
    // the terrain and row 0 is the terrain line for a party on the map.
    report_party_hex(report, report.modes_after_landing, out);
  }

  // Closes the file before reading it, so call it once, after the last report of a test.
  std::string transcript() {
    world.game.transcript.close();
    return world.files.contents["trip.txt"];
  }

  // Declared before the report output, because members are built in this order and the output is
  // made from this world's console and transcript.
  TestWorld world;
  ReportOut out{world.console, world.game.transcript};
  // Lives for the whole test and is not reset by the helpers, so a test can put a job offer in it
  // before showing the party's hex.
  DayReport report;
};

// Sets each field the head prints, so that one report covers the tab stops of the screen and the
// print zones of the transcript together.
TEST_F(TurnReportTest, HeadLinesOnScreenAndInTranscript) {
  GameState& s = world.game.state;
  s.position.column = 82;
  s.position.diagonal = 45;
  make_column_label(s);
  s.year = 585;
  s.julian_day = 12;
  s.climate_zone = "Temparate Zone";
  s.wind = "Light Breeze";
  s.season = "Winter";
  s.day_weather = "Partly Cloudy";
  s.night_weather = "Clear";
  s.day_of_month = 5;
  s.month_name = "Rimewane";
  s.day_temperature = 40;
  // A negative number checks the sign's place: the minus stands where a positive number has its
  // leading blank, giving "-3 F" against " 40 F".
  s.night_temperature = -3;
  s.daily_miles = 7.5f;
  s.water_days = 7.6f;
  s.food_days = 10;
  // Expected in the transcript alone; on the screen, the travel line goes from the miles straight
  // to the water.
  s.direction_answer = "NE";
  s.flying.set(true);
  show_head();
  // Values start at fixed columns. "SEASON:" fills columns 1 to 7 and the season is set at column
  // 12, which leaves four blanks; "Winter" ends at 17 and the next label starts at 23, which
  // leaves five. The empty last string is the row the cursor stands on after the final line end.
  std::vector<std::string> expected_screen = {
      "Flight Toggle On (Move Always 30) ",
      "Vertical:D 4  Diagonal: 86   Numeric Vertical= 82   Horizontal= 45 ",
      "YEAR= 585  JDAY= 12   LATITUDE: Temparate Zone   WIND: Light Breeze",
      "SEASON:    Winter     DAY WEATHER: Partly Cloudy NIGHT WEATHER: Clear",
      "DATE:  5 Rimewane     DAY TEMPERATURE: 40 F      NIGHT TEMPERATURE:-3 F",
      "TRAVEL:  7.5  MILES,  WATER:  7  DAYS            FOOD: 10  Days",
      "",
  };
  EXPECT_EQ(world.terminal.screen(), expected_screen);
  // The head a window keeps in view is these six lines, the toggle included.
  EXPECT_EQ(world.terminal.head_lines(), 6);
  EXPECT_EQ(s.julian_day, 13) << "raised right after it is shown";
  EXPECT_EQ(s.water_days, 7) << "the fraction is dropped before it is shown";
  // "Season: Winter" ends exactly at a zone start, so the next zone is the one after.
  EXPECT_EQ(transcript(),
            "Flight Toggle On (Move Always 30) \r\n"
            "Vertical:D 4  Diagonal: 86   Numeric Vertical= 82   Horizontal= 45 \r\n"
            "YEAR:  585                  Latitude: Temparate Zone    Wind: Light Breeze\r\n"
            "Season: Winter              Day Weather: Partly Cloudy  Night Weather: Clear\r\n"
            "Date:  5 Rimewane           Day Temperature:  40 F      Night Temperature:-3 F\r\n"
            "Travel:  7.5  Miles, NE     Water:  7  Days             Food:  10  Days\r\n");
}

// The position line the report writes is the one the readers of a
// transcript find again: the route drawn from it has every day's hex.
TEST_F(TurnReportTest, TheTranscriptsPositionLinesReadBackAsTheRoute) {
  // Columns 1 and 2 share diagonal 50, so between those days one number form stays the same while
  // the other must change. The forms are kept from report to report, and a stale one would show up
  // here as a wrong hex.
  const std::vector<HexPosition> route = {{82, 45}, {1, 50}, {2, 50}, {147, 40}, {101, 98}};
  GameState& s = world.game.state;
  for (HexPosition hex : route) {
    s.position.column = static_cast<float>(hex.column);
    s.position.diagonal = static_cast<float>(hex.diagonal);
    // The label is stored in the state and not worked out when printed, so it has to be remade
    // after each move.
    make_column_label(s);
    show_head();
  }
  RouteRead read = read_transcript_route(transcript(), "trip.txt");
  // The message is evaluated only when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(read.errors.empty()) << read.errors.front().text();
  EXPECT_EQ(read.positions, route);
}

// "Snowstorm" begins with "Snow" but is a different text, and the colour rule compares the whole
// name.
TEST_F(TurnReportTest, RainAndSnowStandInReverseVideoButStormsDoNot) {
  GameState& s = world.game.state;
  s.day_weather = "Rain";
  s.night_weather = "Snowstorm";
  show_head();
  int season_row = 3;  // no toggle lines: position, year, then season
  EXPECT_EQ(world.terminal.screen()[season_row - 1].substr(0, 7), "SEASON:");
  // Rows count from 0 here and columns from 1. "DAY WEATHER: " starts at column 23 and takes 13
  // columns, so "Rain" fills 36 to 39 and column 40 is the first one after it. The night's weather
  // starts at 65, so 66 lies inside "Snowstorm".
  EXPECT_EQ(world.terminal.colour_at(season_row - 1, 36), kReverse);
  EXPECT_EQ(world.terminal.colour_at(season_row - 1, 40), kNormal) << "colour set back after Rain";
  EXPECT_EQ(world.terminal.colour_at(season_row - 1, 66), kNormal);
}

TEST_F(TurnReportTest, MarkedHexStandsInReverseWithItsContinuation) {
  world.game.map.set(10, 10, 2);
  world.place_party(10, 10);
  show_party_hex();
  const auto& screen = world.terminal.screen();
  ASSERT_GE(screen.size(), 4u);
  EXPECT_EQ(screen[0], "TERRAIN:  Town of Ashford");
  EXPECT_EQ(world.terminal.colour_at(0, 11), kReverse);
  // Column 9 is the gap between the label and the tab stop at 11; reverse video must not begin
  // before the description.
  EXPECT_EQ(world.terminal.colour_at(0, 9), kNormal);
  EXPECT_EQ(screen[1], TerrainRecord::make("", "Mill and market").notes);
  EXPECT_EQ(screen[2], std::string(10, ' ') + TerrainRecord::make("  A walled market town on the river").description);
  EXPECT_EQ(screen[3], TerrainRecord::make("", "Ferry toll 2 sp").notes);
  // The town's record has 3 here and its continuation has 0, so a zero shows which of the two the
  // buffer now holds.
  EXPECT_EQ(world.game.record_buffer.next_record, 0) << "the continuation is left in the buffer";
  // On the screen the continuation is set apart by its indent, but in the transcript it gets a
  // "Terrain: " label of its own. The notes lines have no label in either.
  EXPECT_EQ(transcript(), "Terrain: Town of Ashford\r\n" + TerrainRecord::make("", "Mill and market").notes +
                              "\r\nTerrain: " + TerrainRecord::make("  A walled market town on the river").description +
                              "\r\n" + TerrainRecord::make("", "Ferry toll 2 sp").notes + "\r\n");
}

TEST_F(TurnReportTest, PlainHexInNormalColourWithoutContinuation) {
  world.place_party(10, 10);
  show_party_hex();
  // The party's description is trimmed on the right before it is printed, so plain text can be
  // compared here; the neighbours' descriptions are printed whole.
  EXPECT_EQ(world.terminal.screen_text(), "TERRAIN:  Open PLAINS of tall grass\n");
  EXPECT_EQ(world.terminal.colour_at(0, 11), kNormal);
  EXPECT_EQ(transcript(), "Terrain: Open PLAINS of tall grass\r\n");
}

TEST_F(TurnReportTest, NeighboursShowWholeDescriptionsAndOffMapLines) {
  world.game.map.set(2, 40, 4);  // south-west of column 1, diagonal 40
  // Column numbers grow towards the west, so from column 1 both eastern neighbours fall in column
  // 0, off the map.
  world.place_party(1, 40);
  scan_neighbours(world.game.state, view(), world.game.record_buffer, report.neighbours);
  report_neighbours(report, out);
  // Taken from made records and not typed out, so the expected text has the same length and
  // filling as the one printed.
  std::string plains = TerrainRecord::make("Open PLAINS of tall grass").description;
  std::string forest = TerrainRecord::make("Old oak FOREST").description;
  std::string notes = TerrainRecord::make("", "Woodcutters' paths").notes;
  std::vector<std::string> expected = {
      "NORTH:    " + plains,   "SOUTH:    " + plains, "NORTHEAST: OFF MAP", "SOUTHEAST: OFF MAP",
      "NORTHWEST:" + plains,   "SOUTHWEST:" + forest, notes,               "",
  };
  EXPECT_EQ(world.terminal.screen(), expected);
  // A neighbour off the map is an ordinary line without a beep; only the party itself being off
  // the map rings the bell.
  EXPECT_EQ(world.terminal.bells(), 0);
  EXPECT_EQ(transcript(), "NORTH: " + plains + "\r\nSOUTH: " + plains +
                              "\r\nNORTHEAST: OFF MAP\r\nSOUTHEAST: OFF MAP\r\nNORTHWEST: " + plains +
                              "\r\nSOUTHWEST: " + forest + "\r\nSOUTHWEST: " + notes + "\r\n");
}

// The log names the day before the one in the state, because the head has already raised the day
// by the time the log is wanted: 10 in the state prints as 9.
TEST_F(TurnReportTest, DayLogNamesYesterday) {
  GameState& s = world.game.state;
  s.position.column = 1;
  s.position.diagonal = 45;
  make_column_label(s);
  s.julian_day = 10;
  s.day_weather = "Clear";
  s.night_weather = "Rain";
  s.daily_miles = 20;
  s.water_days = 14;
  s.encounters = 1;
  report_day_log(s, world.console);
  s.julian_day = 1;
  report_day_log(s, world.console);
  const auto& screen = world.terminal.screen();
  EXPECT_EQ(screen[0], "A 1  45  DAY:  9 ");
  EXPECT_EQ(screen[1], "DAY WEATHER: Clear");
  EXPECT_EQ(screen[5], "ENCOUNTERS:  1  ");
  // The day before day 1 is day 365, on one line.
  EXPECT_EQ(screen[6], "A 1  45  DAY: 365");
  EXPECT_EQ(screen[7], "DAY WEATHER: Clear");
  EXPECT_EQ(transcript(), "") << "the day log is for the screen only";
}

TEST_F(TurnReportTest, ThePartyOffTheMapIsToldBeforeItsTerrain) {
  world.place_party(0, 5);  // a hand-edited saved game
  // Filled by hand because the lookup of an off-map hex reads no record; the terrain line then
  // shows whatever the buffer held.
  world.game.record_buffer = TerrainRecord::make("Old oak FOREST");
  show_party_hex();
  EXPECT_EQ(world.terminal.bells(), 1);
  const auto& screen = world.terminal.screen();
  EXPECT_EQ(screen[0], "You went off map, try again");
  EXPECT_EQ(screen[1], "TERRAIN:  Old oak FOREST") << "the buffer keeps the record read before";
  EXPECT_EQ(transcript().find("off map"), std::string::npos) << "told on the screen alone";
}

// Goes through the steps of the party helper by hand, since the helper passes equal modes and
// could never show a change.
TEST_F(TurnReportTest, ModeChangesStandAboveThePartysTerrain) {
  world.place_party(10, 10);
  GameState& s = world.game.state;
  s.water_craft = true;
  // Taken while the party still has its water craft; after the next line the two sets of modes
  // would be equal and no line would be printed.
  TravelModes dawn = travel_modes(s);
  s.water_craft = false;
  lookup_hex(s, view(), world.game.record_buffer);
  report.modes_after_landing = travel_modes(s);
  take_party_sight(*world.game.terrain, world.game.record_buffer, report);
  report_party_hex(report, dawn, out);
  std::string line = mode_change_line(dawn, report.modes_after_landing);
  // With an empty line the checks below would compare the terrain row with nothing, so the test
  // stops here.
  ASSERT_FALSE(line.empty());
  EXPECT_EQ(world.terminal.screen()[0], line);
  EXPECT_EQ(world.terminal.screen()[1], "TERRAIN:  Open PLAINS of tall grass");
  EXPECT_EQ(transcript(), line + "\r\nTerrain: Open PLAINS of tall grass\r\n");
}

// The job offer is the referee's: a blinking title over the hook in reverse
// video, colours normal again after it, and nothing of it in the transcript.
TEST_F(TurnReportTest, TheJobOfferStandsUnderABlinkingTitleOnTheScreenAlone) {
  world.place_party(10, 10);
  report.job = JobOffer{"Guard the caravan", ""};
  show_party_hex();
  // Puts text on the row after the hook, so that there is a cell at row 3 whose colour shows that
  // reverse video was switched off.
  world.console.print("NORTH", Ending::kEndOfLine);
  const auto& screen = world.terminal.screen();
  EXPECT_EQ(screen[1], "JOB OFFER");
  EXPECT_EQ(screen[2], "Guard the caravan");
  EXPECT_EQ(world.terminal.colour_at(1, 1), kBlinking);
  EXPECT_EQ(world.terminal.colour_at(2, 1), kReverse);
  EXPECT_EQ(world.terminal.colour_at(3, 1), kNormal);
  EXPECT_EQ(transcript(), "Terrain: Open PLAINS of tall grass\r\n");
}

TEST_F(TurnReportTest, AJobOfferThatCouldNotBeMadeSaysWhy) {
  world.place_party(10, 10);
  // An empty offer with a reason in the second field prints the reason in place of the title and
  // the hook.
  report.job = JobOffer{"", "File not found: MODULES.DAT"};
  show_party_hex();
  EXPECT_EQ(world.terminal.screen()[1], "No job offer: File not found: MODULES.DAT");
}

}  // namespace

}  // namespace hexwend
