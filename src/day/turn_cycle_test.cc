#include "day/turn_cycle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "console/file_error.h"
#include "console/numbers.h"
#include "world/encounter_tables.h"
#include "world/hooks_file.h"
#include "day/journey_entries.h"
#include "day/party_setup.h"
#include "day/seeded_journey_test.h"
#include "day/startup.h"
#include "referee/position_question.h"
#include "rules/movement/hex_lookup.h"
#include "referee/autosave.h"
#include "referee/autosave_copies.h"
#include "referee/saved_games.h"
#include "referee/undo.h"
#include "testing/test_world.h"
#include "testing/tiny_world.h"

namespace hexwend {

namespace {

// The records and hooks of the tiny fixture world on a map of plains, with
// its special harbour town at column 10, diagonal 1 (its continuation links
// on, so it offers work) and its ruin (marked, but its continuation ends) at
// column 11, diagonal 2.
class TurnCycleTest : public ::testing::Test {
 protected:
  TurnCycleTest() : world(tiny_world_records(), tiny_world::kPlains) {
    world.game.map.set(10, 1, tiny_world::kTown);
    world.game.map.set(11, 2, tiny_world::kRuin);
    world.files.contents[kHooksFileName] = tiny_world_files()[kHooksFileName];
  }

  // One day on plains with fair weather: three encounter checks that miss,
  // then clear skies, no rain, strong winds and mild temperatures.
  void fair_day() { world.dice_results({5, 5, 5, 10, 1, 3, 4, 5, 5}); }

  std::string transcript() { return world.files.contents["trip.txt"]; }

  TestWorld world;
};

TEST_F(TurnCycleTest, FirstDayAfterARandomEntry) {
  world.type({"y", "trip", "n", "n", "y", "N"});
  world.dice_results({10, 2});  // entry column and diagonal
  fair_day();
  run_party_setup(world.game);
  run_day(world.game);
  const GameState& s = world.game.state;
  EXPECT_EQ(s.position.column, 10);
  EXPECT_EQ(s.position.diagonal, 2);
  EXPECT_EQ(s.daily_miles, 0) << "a random entry starts with a stay";
  EXPECT_EQ(s.hex_miles, 15);
  EXPECT_EQ(s.julian_day, 2);
  EXPECT_EQ(s.water_days, 15) << "a day of water a day";
  EXPECT_EQ(s.food_days, 15) << "a day of food a day";
  EXPECT_EQ(world.dice.remaining(), 0u) << "a stay still rolls its encounter checks";
  std::string plains = TerrainRecord::make("Rolling PLAINS of tall grass").description;
  std::string town = TerrainRecord::make("Harbour town of Saltmere").description;
  std::string guild = TerrainRecord::make("  The guild hall posts work for hired blades").description;
  std::string ruin = TerrainRecord::make("Ruined watchtower").description;
  std::string fish = TerrainRecord::make("", "Fish market at dawn").notes;
  std::string owls = TerrainRecord::make("", "Owls nest in the stair").notes;
  std::string stones = TerrainRecord::make("  Crumbling stones, long empty").description;
  EXPECT_EQ(transcript(),
            "This is the beginning of file trip.txt\r\n"
            "Vertical:J 1  Diagonal: 7   Numeric Vertical= 10   Horizontal= 2 \r\n"
            "YEAR:  585                  Latitude: Northern Zone     Wind: Strong Winds\r\n"
            "Season: Winter              Day Weather: Clear          Night Weather: Clear\r\n"
            "Date:  1 Kindlemoot         Day Temperature:  73 F      Night Temperature: 63 F\r\n"
            "Travel:  0  Miles,          Water:  15  Days            Food:  15  Days\r\n"
            "Terrain: Rolling PLAINS of tall grass\r\n"
            "NORTH: " + town + "\r\n" + fish + "\r\n" + guild + "\r\n"
            "SOUTH: " + plains + "\r\n"
            "NORTHEAST: " + plains + "\r\n"
            "SOUTHEAST: " + plains + "\r\n"
            "NORTHWEST: " + ruin + "\r\n" + owls + "\r\n" + stones + "\r\n"
            "SOUTHWEST: " + plains + "\r\n"
            "ENCOUNTERS:  0 \r\n"
            "Direction: N\r\n"
            "=========================================\r\n");
  // On the screen the neighbours' continuations are indented under them.
  const auto& screen = world.terminal.screen();
  EXPECT_EQ(screen[5], "TERRAIN:  Rolling PLAINS of tall grass");
  EXPECT_EQ(screen[6], "NORTH:    " + town);
  EXPECT_EQ(screen[7], fish) << "notes stand at the margin";
  EXPECT_EQ(screen[8], "          " + guild);
  EXPECT_EQ(world.terminal.colour_at(6, 11), kNormal) << "a neighbour is never in reverse";
}

// A world's own calendar words stand where the sample world's do: the
// longest label after a two-digit day and the longest season still end
// before the tab to column 23, and the transcript keeps its zones.
TEST_F(TurnCycleTest, AWorldsOwnCalendarWordsKeepTheirColumns) {
  world.game.world.calendar[15] = {"Longestlabl", "Frozen Dar"};
  world.type({"y", "trip", "n", "n", "y", "H"});
  world.dice_results({10, 2});
  fair_day();
  run_party_setup(world.game);
  world.game.state.julian_day = 365;
  run_day(world.game);
  const auto& screen = world.terminal.screen();
  auto row_starting = [&](const std::string& start) {
    for (const std::string& line : screen) {
      if (line.rfind(start, 0) == 0) return line;
    }
    return std::string("no row starts with ") + start;
  };
  EXPECT_EQ(row_starting("SEASON:").substr(0, 34), "SEASON:    Frozen Dar DAY WEATHER:");
  EXPECT_EQ(row_starting("DATE:").substr(0, 38), "DATE:  29 Longestlabl DAY TEMPERATURE:");
  std::string file = transcript();
  EXPECT_NE(file.find("\r\nSeason: Frozen Dar          Day Weather: "), std::string::npos) << file;
  EXPECT_NE(file.find("\r\nDate:  29 Longestlabl       Day Temperature: "), std::string::npos)
      << file;
}

// Five days: a move north into the special town, a step off the map and
// back, a stay, and the job offer the day after the stay.
TEST_F(TurnCycleTest, MoveBounceStayAndJobOffer) {
  world.type({"n", "n", "n", "y", "N", "N", "N", "H", "N"});
  world.dice_results({10, 2});
  for (int day = 0; day < 5; ++day) fair_day();
  world.dice_results({2});  // the job offer's pick
  run_party_setup(world.game);
  GameState& s = world.game.state;
  const auto& screen = world.terminal.screen();

  run_day(world.game);  // day 1: a stay after the random entry; answer N
  run_day(world.game);  // day 2: 20 miles carry the party north into the town
  EXPECT_EQ(s.position.column, 10);
  EXPECT_EQ(s.position.diagonal, 1);

  run_day(world.game);  // day 3: in the town; north is off the map
  EXPECT_EQ(screen[5], "TERRAIN:  Harbour town of Saltmere");
  EXPECT_EQ(world.terminal.colour_at(5, 11), kReverse) << "a marked hex stands in reverse video";
  EXPECT_EQ(world.terminal.colour_at(5, 9), kNormal);
  EXPECT_EQ(screen[6], TerrainRecord::make("", "Fish market at dawn").notes);
  EXPECT_EQ(screen[7], "          " + TerrainRecord::make("  The guild hall posts work for hired blades").description);
  EXPECT_EQ(screen[8], "NORTH:   OFF MAP");
  EXPECT_EQ(s.encounter_die, 20) << "the party's own special hex raises the die";
  EXPECT_EQ(world.terminal.bells(), 1) << "the step north bounced";
  EXPECT_EQ(s.position.column, 10);
  EXPECT_EQ(s.position.diagonal, 1);
  EXPECT_EQ(s.direction.code(), 4) << "the bounce turns the direction round";
  EXPECT_EQ(s.hex_miles, 0);

  size_t rolled = world.dice.dice_asked().size();
  run_day(world.game);  // day 4: checks rolled with the die the town left; answer H
  EXPECT_EQ(screen[0], "The party was turned back at the edge of the map")
      << "the cleared screen says again what the bounce said";
  EXPECT_EQ(world.dice.dice_asked()[rolled], 20);
  EXPECT_EQ(s.daily_miles, 20) << "the direction left by the bounce is not a stay";

  run_day(world.game);  // day 5: no miles after the stay, and a job offer
  EXPECT_EQ(world.terminal.screen_text().find("turned back"), std::string::npos) << "told once";
  EXPECT_EQ(s.daily_miles, 0);
  EXPECT_EQ(s.encounter_die, 6);
  EXPECT_EQ(s.hex_miles, 30);
  EXPECT_EQ(s.advance, 0);
  int offer = -1;
  for (size_t i = 0; i < screen.size(); ++i) {
    if (screen[i] == "JOB OFFER") offer = static_cast<int>(i);
  }
  ASSERT_GE(offer, 0);
  EXPECT_EQ(world.terminal.colour_at(offer, 1), kBlinking);
  EXPECT_EQ(screen[offer + 1], "Find the lost ring, then return it to the widow");
  EXPECT_EQ(world.terminal.colour_at(offer + 1, 1), kReverse);
  EXPECT_EQ(screen[offer - 1].substr(0, 12), "            ") << "the offer follows the town's block";
  EXPECT_EQ(screen[offer + 2], "NORTH:   OFF MAP");
  EXPECT_EQ(transcript().find("JOB OFFER"), std::string::npos) << "the offer is for the screen only";
  EXPECT_EQ(world.dice.remaining(), 0u);
}

// Whatever the game shows of a day is in the transcript by the time it
// waits for the direction, so a run killed there loses none of it.
TEST_F(TurnCycleTest, TheDayIsOnDiskBeforeTheDirectionIsAsked) {
  world.type({"y", "trip", "n", "n", "y", "N", "N"});
  world.dice_results({10, 2});
  fair_day();
  fair_day();
  run_party_setup(world.game);
  std::vector<std::string> on_disk;
  world.terminal.on_read = [&] { on_disk.push_back(transcript()); };
  run_day(world.game);
  run_day(world.game);
  ASSERT_EQ(on_disk.size(), 2u);
  for (const std::string& seen : on_disk) {
    EXPECT_TRUE(seen.ends_with("ENCOUNTERS:  0 \r\n")) << seen;
  }
  EXPECT_TRUE(on_disk[1].starts_with(on_disk[0] + "Direction: N\r\n=====")) << on_disk[1];
}

// A transcript that fails mid-journey is told on the day's screen, above the
// direction prompt, and the journey goes on; the next day tries the file again.
TEST_F(TurnCycleTest, AFailingTranscriptIsToldAndPlayGoesOn) {
  world.type({"y", "trip", "n", "n", "y", "N", "N", "N"});
  world.dice_results({10, 2});
  for (int day = 0; day < 3; ++day) fair_day();
  run_party_setup(world.game);
  std::string before = transcript();
  world.files.room["trip.txt"] = 30;  // the disk fills during the first day
  run_day(world.game);
  const auto& screen = world.terminal.screen();
  auto encounters = std::find(screen.begin(), screen.end(), "ENCOUNTERS:  0 ");
  ASSERT_NE(encounters, screen.end());
  EXPECT_EQ(encounters[1], "Transcript stopped for today: Disk full: trip.txt");
  EXPECT_EQ(encounters[2], "N,S,NW,NE,SE,SW,H(TO STAY) OR '?'");
  EXPECT_EQ(std::count_if(screen.begin(), screen.end(),
                          [](const std::string& line) { return line.starts_with("Transcript"); }),
            1);

  world.files.failures["trip.txt"] = kPermissionDenied;  // still failing the next day
  run_day(world.game);
  EXPECT_NE(std::find(screen.begin(), screen.end(),
                      "Transcript stopped for today: Permission denied: trip.txt"),
            screen.end());

  world.files.failures.clear();
  world.files.room.clear();  // mended: the third day is written again
  run_day(world.game);
  EXPECT_EQ(std::count_if(screen.begin(), screen.end(),
                          [](const std::string& line) { return line.starts_with("Transcript"); }),
            0);
  EXPECT_EQ(world.game.state.julian_day, 4) << "three days were played";
  std::string torn = transcript().substr(before.size());
  EXPECT_TRUE(torn.starts_with("Vertical:J 1  Diagonal: 7   Nu\r\nVertical:J 1  Diagonal: 6 "))
      << "the third day begins on a fresh line after the torn one: " << torn;
}

// The autosave holds what a save from the help menu at the direction prompt
// would hold, is replaced every day, and loads back through the menu.
TEST_F(TurnCycleTest, EachDayIsAutosavedAndLoadsBack) {
  world.game.autosave_name = kAutosaveName;
  world.type({"n", "n", "n", "y", "N", "N", "?", "8", "menu", "14"});
  world.dice_results({10, 2});
  for (int day = 0; day < 3; ++day) fair_day();
  run_party_setup(world.game);
  std::vector<std::string> saved;
  world.terminal.on_read = [&] { saved.push_back(world.files.contents["AUTOSAVE.GAM"]); };
  for (int day = 0; day < 3; ++day) run_day(world.game);
  // Read at each question: the two direction prompts, the third day's prompt,
  // the menu's choice, its file name and the choice to return.
  ASSERT_EQ(saved.size(), 6u);
  EXPECT_NE(saved[0], saved[1]) << "each day replaces the file";
  // The menu's save, then where the day stood: shown, 0 miles into the hex,
  // carried on, north, and its wind.
  EXPECT_EQ(world.files.contents["menu.GAM"],
            "10,1,585,4,\"Northern Zone\",\"\",13,0,\"N\",0,\"\",13,0,13\r\n");
  // Its check line after it tells a torn copy from a whole one.
  EXPECT_EQ(saved[2], with_check_line("10,1,585,4,\"Northern Zone\",\"\",13,0,\"N\",0,\"\",13,0,13,"
                                      "\"AT DIRECTION\",0,1,1,\"Strong Winds\"\r\n"));

  TestWorld later({TerrainRecord::make("Rolling PLAINS of tall grass")});
  later.files.contents["AUTOSAVE.GAM"] = saved[2];
  later.type({"AUTOSAVE"});
  EXPECT_TRUE(load_game(later.game));
  const GameState& s = later.game.state;
  EXPECT_EQ(s.position.column, 10);
  EXPECT_EQ(s.position.diagonal, 1);
  EXPECT_EQ(s.julian_day, 4);
  EXPECT_EQ(s.water_days, 13);
}

// A run begun without loading the autosave must not cost the journey the
// autosave held: the earlier run's file is kept aside once, at the run's first
// autosave, and the run's own days replace only the new one.
TEST_F(TurnCycleTest, TheEarlierRunsAutosaveIsKeptAside) {
  const std::string earlier = "82,45,585,200,\"Temparate Zone\",\"\",9,0,\"N\",0,\"\",9,0,9\r\n";
  world.files.contents["AUTOSAVE.GAM"] = earlier;
  world.game.autosave_name = kAutosaveName;
  world.type({"n", "n", "n", "y", "N", "N", "N"});
  world.dice_results({10, 2});
  for (int day = 0; day < 2; ++day) fair_day();
  run_party_setup(world.game);
  run_day(world.game);
  EXPECT_EQ(world.files.contents["AUTOSAVE.OLD.GAM"], earlier);
  std::string first_day = world.files.contents["AUTOSAVE.GAM"];
  EXPECT_NE(first_day, earlier);
  run_day(world.game);
  EXPECT_EQ(world.files.contents["AUTOSAVE.OLD.GAM"], earlier) << "kept once a run, not each day";
  EXPECT_NE(world.files.contents["AUTOSAVE.GAM"], first_day);
}

TEST_F(TurnCycleTest, AFailingAutosaveIsToldAndOffMeansNoFile) {
  world.type({"n", "n", "n", "y", "N", "N", "N"});
  world.dice_results({10, 2});
  for (int day = 0; day < 2; ++day) fair_day();
  run_party_setup(world.game);
  run_day(world.game);
  EXPECT_FALSE(world.files.exists("AUTOSAVE.GAM")) << "no name, no autosave";

  world.game.autosave_name = kAutosaveName;
  world.files.failures["AUTOSAVE.GAM"] = kDiskFull;
  run_day(world.game);
  const auto& screen = world.terminal.screen();
  auto encounters = std::find(screen.begin(), screen.end(), "ENCOUNTERS:  0 ");
  ASSERT_NE(encounters, screen.end());
  EXPECT_EQ(encounters[1], "Autosave failed: Disk full: AUTOSAVE.GAM");
  EXPECT_EQ(world.game.state.julian_day, 3);
}

// A strip of deep water in column 20 (diagonals 10 to 12) with a forest coast
// at its north end, diagonal 9; plains all round. Neither the sea nor the
// coast is a landing code, so only the terrain words decide the crossing.
class CrossingTest : public ::testing::Test {
 protected:
  CrossingTest()
      : world({
            TerrainRecord::make("Rolling PLAINS of tall grass"),
            TerrainRecord::make("Open SEA, forty FATHoms deep"),
            TerrainRecord::make("Pine FOREst down to a rocky shore"),
        }) {
    for (int diagonal = 10; diagonal <= 12; ++diagonal) world.game.map.set(20, diagonal, 2);
    world.game.map.set(20, 9, 3);
    world.game.state.direction = Heading::from_code(1);  // under way northward
  }

  // Clear skies, no rain, strong winds, mild temperatures.
  void fair_weather() { world.dice_results({10, 1, 3, 4, 5, 5}); }
  // A day's encounter checks, all of which miss.
  void missed_checks(int checks) {
    for (int i = 0; i < checks; ++i) world.dice_results({5});
  }
  std::string screen() const { return world.terminal.screen_text(); }
  // Puts the party on the strip and reads its hex, as set-up does.
  void start_at(float diagonal) {
    world.place_party(20, diagonal);
    look_up_party_hex(world.game);
  }

  TestWorld world;
  GameState& s = world.game.state;
};

TEST_F(CrossingTest, ABoatCarriesThePartyOverThreeHexesOfSeaAndStaysOnTheShore) {
  start_at(12);
  s.mounted.set(true);
  world.type({"Y", "N", "N", "N", "N"});
  for (int day = 0; day < 3; ++day) fair_weather();  // no checks at sea
  missed_checks(6);
  fair_weather();

  for (float diagonal : {12, 11, 10}) {
    run_day(world.game);
    if (diagonal == 12) {
      EXPECT_NE(screen().find("TRAVEL:  30  MILES,   WATER:  15  DAYS           FOOD: 15  Days\n"
                              "The party takes to the water by craft and leaves its mounts behind\n"
                              "TERRAIN:  Open SEA"),
                std::string::npos)
          << screen();
    } else {
      EXPECT_EQ(screen().find("The party"), std::string::npos) << "no change on day " << diagonal;
    }
    EXPECT_EQ(s.daily_miles, 30) << "at sea, diagonal " << diagonal;
    EXPECT_EQ(s.water_craft, 1) << diagonal;
    EXPECT_EQ(s.position.diagonal, diagonal - 1) << "30 miles a day carry the party on";
  }
  EXPECT_EQ(s.mounted.number(), 0) << "the horses were left behind";
  const std::string& history = world.terminal.history();
  const std::string question = "Do you have facilities to go over water";
  size_t asked = history.find(question);
  ASSERT_NE(asked, std::string::npos);
  EXPECT_EQ(history.find(question, asked + 1), std::string::npos) << "asked only once";

  run_day(world.game);  // the forest coast
  EXPECT_EQ(s.daily_miles, 10) << "forest pace, not the boat's";
  EXPECT_EQ(s.water_craft, 0);
  EXPECT_EQ(s.over_water_answer, "Y") << "kept for the next deep water";
  EXPECT_NE(screen().find("TRAVEL:  10  MILES"), std::string::npos) << screen();
  EXPECT_NE(screen().find("\nThe party leaves its craft on the shore\nTERRAIN:  Pine FOREst"),
            std::string::npos)
      << screen();
  EXPECT_EQ(world.dice.remaining(), 0u);
}

// A flying party flies over the sea: no question, no boat, its mounts with
// it, and the weather's pace as on land, one day after another.
TEST_F(CrossingTest, AFlyingPartyFliesOverTheSeaWithItsMounts) {
  start_at(12);
  s.flying.set(true);
  s.mounted.set(true);
  s.over_water_answer = "N";  // given on an earlier crossing
  world.type({"N", "N", "N", "N"});
  for (int day = 0; day < 3; ++day) fair_weather();  // no checks over deep water
  missed_checks(6);
  fair_weather();

  for (float diagonal : {12, 11, 10}) {
    run_day(world.game);
    EXPECT_EQ(s.daily_miles, 30) << diagonal;
    EXPECT_EQ(s.position.diagonal, diagonal - 1) << diagonal;
    EXPECT_EQ(s.encounters, 0) << diagonal;
  }
  run_day(world.game);  // the forest coast
  EXPECT_EQ(s.flying.number(), 1);
  EXPECT_EQ(s.mounted.number(), 1);
  EXPECT_EQ(s.underwater, 0);
  EXPECT_EQ(s.water_craft, 0);
  const std::string& history = world.terminal.history();
  EXPECT_EQ(history.find("Do you have facilities"), std::string::npos);
  EXPECT_EQ(history.find("The party"), std::string::npos) << "no mode changed";
  EXPECT_EQ(world.dice.remaining(), 0u);
}

TEST_F(CrossingTest, APartyThatSwamUnderComesUpOnLandAndLooksForWater) {
  start_at(10);
  s.hex_miles = 30;  // the first day's third of the miles reaches the coast
  s.water_days = 6;
  world.type({"N", "N", "2", "N"});
  missed_checks(6);
  fair_weather();
  missed_checks(6);
  fair_weather();
  world.dice_results({20});  // the water roll, within the forest's 25

  run_day(world.game);  // under the sea
  EXPECT_EQ(s.underwater, 1);
  EXPECT_NE(screen().find("\nThe party goes under water\nTERRAIN:  Open SEA"), std::string::npos)
      << screen();
  EXPECT_EQ(s.position.diagonal, 9);
  EXPECT_EQ(screen().find("You find a water source."), std::string::npos)
      << "no water check under water";

  run_day(world.game);  // the forest coast
  EXPECT_EQ(s.underwater, 0);
  EXPECT_NE(screen().find("\nThe party comes up from under water\nTERRAIN:  Pine FOREst"),
            std::string::npos)
      << screen();
  EXPECT_EQ(s.over_water_answer, "N");
  EXPECT_EQ(screen().find("Underwater Toggle On"), std::string::npos);
  EXPECT_NE(screen().find("You find a water source.\nDays more water ? 2"), std::string::npos)
      << screen();
  EXPECT_EQ(s.water_days, 6) << "6, less two days, plus the 2 found";
  EXPECT_EQ(world.dice.remaining(), 0u);
}

}  // namespace

namespace {

// A whole journey through a forest, played on the real two-stream die: the
// same seed gives the same weather, miles, encounters and route with the
// tables as without them; the tables only add what was met.
// A forest by a river, played on seed 2024 with or without its tables.
SeededJourney forest_journey(bool with_tables) {
  std::map<std::string, std::string> world;
  if (with_tables) {
    world[kEncounterTablesFileName] = "table FORE 2d6\n2-6 Wolves (2d4)\n7-12 Woodcutters (1d6)\n";
  }
  return SeededJourney(2024, "Dark FOREst by the RIVEr", world);
}

TEST(TurnCycle, EncounterTablesChangeNothingElseOfAJourney) {
  SeededJourney without = forest_journey(false), with = forest_journey(true);
  std::vector<SeededJourney::Day> plain = without.play(40);
  EXPECT_TRUE(plain == with.play(40));
  EXPECT_EQ(without.drawn, 0u);
  float counted = 0;
  for (const SeededJourney::Day& day : plain) counted += day.encounters;
  EXPECT_GT(counted, 0) << "the journey meets something to draw";
  EXPECT_EQ(static_cast<float>(with.drawn), counted);
}

TEST(TurnCycle, TheJourneyLogHoldsWhatEachDayMet) {
  SeededJourney journey = forest_journey(true);
  journey.game.journey_log.set_session(2024, "trip.jsonl");
  start_requested_journey_log(journey.game);
  journey.play(40);
  const std::string& log = journey.files.contents["trip.jsonl"];
  size_t logged = 0;
  size_t start = 0;
  for (size_t end; (end = log.find('\n', start)) != std::string::npos; start = end + 1) {
    JourneyLine line = JourneyLine::parse(log.substr(start, end - start));
    if (line["type"] != "day") continue;
    float encounters = line["encounters"].get<float>();
    if (encounters == 0) {
      EXPECT_FALSE(line.contains("met")) << line.dump();
      continue;
    }
    ASSERT_TRUE(line["met"].is_array()) << line.dump();
    EXPECT_EQ(static_cast<float>(line["met"].size()), encounters) << line.dump();
    for (const JourneyLine& met : line["met"]) {
      EXPECT_EQ(met["table"], "FORE") << line.dump();
      int roll = met["roll"].get<int>();
      std::string text = met["text"].get<std::string>();
      EXPECT_TRUE((roll >= 2 && roll <= 6 && text.rfind("Wolves (", 0) == 0) ||
                  (roll >= 7 && roll <= 12 && text.rfind("Woodcutters (", 0) == 0))
          << line.dump();
      ++logged;
    }
  }
  EXPECT_GT(logged, 0u);
  EXPECT_EQ(logged, journey.drawn);
}

}  // namespace

namespace {

// The saved game an autosave holds, without the items that say where in the
// day it was taken.
std::string saved_game_of(const std::string& autosave) {
  size_t resume = autosave.find(",\"AT ");
  return resume == std::string::npos ? autosave : autosave.substr(0, resume) + "\r\n";
}

// Undo: three days on the plains, moving north, then at the fourth day's
// question three undos, each giving back the game of one question before,
// and a fourth that finds nothing left of the session.
TEST_F(TurnCycleTest, UndoGivesBackEachEarlierQuestionByteForByte) {
  world.game.autosave_name = kAutosaveName;
  world.files.contents["log.jsonl"] = "";
  world.game.journey_log.open(world.files, "log.jsonl", JourneyLine::object());
  world.type({"n", "n", "n", "y", "N", "N", "N", "?", "20", "8", "u1", "20", "8", "u2", "20",
              "8", "u3", "20", "14", "H", "H"});
  world.dice_results({10, 2});
  for (int day = 0; day < 5; ++day) fair_day();
  run_party_setup(world.game);
  std::vector<std::string> at_question;
  world.terminal.on_read = [&] { at_question.push_back(world.files.contents["AUTOSAVE.GAM"]); };
  for (int day = 0; day < 4; ++day) run_day(world.game);
  ASSERT_GE(at_question.size(), 4u);
  EXPECT_NE(at_question[0], at_question[1]);
  EXPECT_EQ(world.files.contents["u1.GAM"], saved_game_of(at_question[2]));
  EXPECT_EQ(world.files.contents["u2.GAM"], saved_game_of(at_question[1]));
  EXPECT_EQ(world.files.contents["u3.GAM"], saved_game_of(at_question[0]));
  EXPECT_EQ(world.files.contents["AUTOSAVE.GAM"], at_question[0])
      << "the autosave holds the undone state at once";
  const std::string& seen = world.terminal.history();
  EXPECT_NE(seen.find(kNothingToUndo), std::string::npos);
  EXPECT_NE(seen.find("Back at the direction of 1 Kindlemoot 585"), std::string::npos);
  GameState& s = world.game.state;
  EXPECT_EQ(s.julian_day, 2) << "the day after the first is played again";
  EXPECT_EQ(world.game.journey_log.session_day(), 1);
  run_day(world.game);  // the second day again, its dice afresh
  EXPECT_EQ(world.game.journey_log.session_day(), 2);
  EXPECT_EQ(world.dice.remaining(), 0u);
  const std::string& log = world.files.contents["log.jsonl"];
  EXPECT_NE(log.find("\"type\":\"undo\",\"session_day\":3,\"undone_day\":4"), std::string::npos) << log;
  EXPECT_NE(log.find("\"type\":\"undo\",\"session_day\":1,\"undone_day\":2"), std::string::npos) << log;
}

TEST_F(TurnCycleTest, UndoAtTheSessionsFirstQuestionChangesNothing) {
  world.type({"n", "n", "n", "y", "?", "20", "8", "first", "14"});
  world.dice_results({10, 2});
  fair_day();
  run_party_setup(world.game);
  world.game.autosave_name = kAutosaveName;
  run_day(world.game);
  EXPECT_NE(world.terminal.history().find(kNothingToUndo), std::string::npos);
  EXPECT_EQ(world.files.contents["first.GAM"], saved_game_of(world.files.contents["AUTOSAVE.GAM"]));
  EXPECT_EQ(world.game.state.direction_answer, "H") << "the visit counts as a stay, as ever";
}

// Until the earlier run's autosave is copied aside, it is never replaced:
// the failure is told, and the next day tries again.
TEST_F(TurnCycleTest, TheEarlierAutosaveStaysUntilItIsKept) {
  const std::string earlier = "82,45,585,200,\"Temparate Zone\",\"\",9,0,\"N\",0,\"\",9,0,9\r\n";
  world.files.contents["AUTOSAVE.GAM"] = earlier;
  world.files.failures["AUTOSAVE.OLD.GAM"] = kDiskFull;
  world.game.autosave_name = kAutosaveName;
  world.type({"n", "n", "n", "y", "N", "N", "N"});
  world.dice_results({10, 2});
  for (int day = 0; day < 2; ++day) fair_day();
  run_party_setup(world.game);
  run_day(world.game);
  EXPECT_EQ(world.files.contents["AUTOSAVE.GAM"], earlier);
  const auto& screen = world.terminal.screen();
  EXPECT_NE(std::find(screen.begin(), screen.end(),
                      "Autosave failed: Disk full: AUTOSAVE.OLD.GAM (earlier game kept)"),
            screen.end());
  world.files.failures.clear();
  run_day(world.game);
  EXPECT_EQ(world.files.contents["AUTOSAVE.OLD.GAM"], earlier);
  EXPECT_TRUE(world.files.contents["AUTOSAVE.GAM"].starts_with("10,")) << "the run's own day";
}

// Loaded at set-up, an autosave taken with its day shown asks that day's
// direction before the next day, and the party goes on with the progress,
// advance and wind it had: here it had reached the end of its hex.
TEST_F(TurnCycleTest, AResumedJourneyAsksTheDirectionOfItsLastDay) {
  JourneyResume kept;
  kept.at_direction = true;
  kept.hex_miles = 0;
  kept.advance = true;
  kept.direction = Heading::stay();
  kept.wind = "Gale Winds";
  world.place_party(10, 5);
  world.game.state.julian_day = 4;
  world.files.contents["AUTOSAVE.GAM"] = autosave_text(world.game.state, kept);
  world.game.state = GameState();
  world.type({"n", "y", "9", "AUTOSAVE", "14", "S"});
  run_party_setup(world.game);
  take_up_resumed_journey(world.game);
  const GameState& s = world.game.state;
  EXPECT_EQ(s.position.column, 10);
  EXPECT_EQ(s.position.diagonal, 6) << "the advance of the last day carried the party south";
  EXPECT_EQ(s.direction.code(), 4);
  EXPECT_EQ(s.wind, "Gale Winds");
  EXPECT_EQ(s.julian_day, 4) << "no day was played again";
  EXPECT_FALSE(world.game.resume.has_value());
  const auto& screen = world.terminal.screen();
  EXPECT_NE(std::find(screen.begin(), screen.end(),
                      "Journey resumed at J 1, diagonal 10: its last day shown waits for its "
                      "direction."),
            screen.end());
}

// An autosave taken after the move goes straight on to the next day, with
// the direction that gives it its miles and the miles already in the hex.
TEST_F(TurnCycleTest, AJourneyResumedAfterTheMoveGoesOnWithItsMiles) {
  JourneyResume kept;
  kept.hex_miles = 12;
  kept.advance = false;
  kept.direction = Heading::from_code(4);
  kept.wind = "Strong Winds";
  world.place_party(10, 5);
  world.files.contents["AUTOSAVE.GAM"] = autosave_text(world.game.state, kept);
  world.game.state = GameState();
  world.type({"n", "y", "9", "AUTOSAVE", "14", "H"});
  run_party_setup(world.game);
  take_up_resumed_journey(world.game);
  EXPECT_EQ(world.game.state.hex_miles, 12);
  fair_day();
  run_day(world.game);
  const GameState& s = world.game.state;
  EXPECT_GT(s.daily_miles, 0) << "a party that moved has its miles";
}

}  // namespace

}  // namespace hexwend
