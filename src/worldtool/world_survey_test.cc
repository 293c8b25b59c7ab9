/*
 * Runs the survey on a world held in memory and checks the counts, problems, warnings and report
 * text it gives. The fixture builds a world with no problems and no warnings; a test then alters
 * one or more of its files and surveys again, so what turns up can be traced to that change. Many
 * tests compare exact wording, so a change to a message in the survey or in the parsers it calls
 * has to be made here too.
 */
#include "worldtool/world_survey.h"

#include <gtest/gtest.h>

#include "world/terrain_record.h"
#include "testing/memory_files.h"
#include "worldtool/map_source.h"
#include "worldtool/terrain_source.h"

namespace hexwend {

namespace {

// A small playable world in memory: plains everywhere, a walled town at
// column 2, diagonal 3 whose continuation offers jobs, a ruin at column 5,
// diagonal 5 whose continuation does not, and a landing at column 1.
class WorldSurveyTest : public ::testing::Test {
 protected:
  // Runs before each test, so no change to files or records carries over to another. Code n is
  // records[n - 1]: the town is code 2, continued in record 3, whose link to 6 makes it special,
  // and the ruin is code 4, continued in record 5, which has no link.
  void SetUp() override {
    HexMap map;
    for (int c = 1; c <= kMapColumns; ++c) {
      for (int d = 1; d <= kMapDiagonals; ++d) map.set(c, d, 1);
    }
    map.set(2, 3, 2);
    map.set(5, 5, 4);
    map.set(1, 7, 64);
    set_map(map);
    // The landing is code 64, so the vector needs 64 records; the ones not filled in below stay
    // default and no hex uses them.
    records.resize(64);
    records[0] = TerrainRecord::make("Grass PLAIns");
    records[1] = TerrainRecord::make("Walled town", "", 3);
    records[2] = TerrainRecord::make("Guild hall", "", 6);
    records[3] = TerrainRecord::make("Ruined fort", "", 5);
    records[4] = TerrainRecord::make("Empty halls");
    records[5] = TerrainRecord::make("Work for hire");
    records[63] = TerrainRecord::make("Landing beach");
    write_terrain();
    // These are two hooks, not three: the quotes keep the comma of the second from splitting it.
    files.contents["w/MODULES.DAT"] = "Find the ring\r\n\"Guard it, then return\"\r\n999\r\n";
  }

  void set_map(const HexMap& map) { files.contents["w/MAP.DAT"] = map_file_text(map); }
  // A change to records reaches the survey only through this call, so tests that edit a record
  // must write the terrain again.
  void write_terrain() { files.contents["w/terrain.dat"] = terrain_file_bytes(records); }

  // The one problem the survey found, which must name the words given.
  void expect_one_problem(const std::vector<std::string>& words) {
    // Asking for exactly one problem also proves that the fault does not set off others. ASSERT_EQ
    // leaves only this helper when it fails, and the calling test goes on.
    WorldSurvey survey = survey_world(files, "w");
    EXPECT_FALSE(survey.playable());
    ASSERT_EQ(survey.problems.size(), 1u) << survey_report(survey, "w");
    for (const std::string& word : words) {
      EXPECT_NE(survey.problems[0].find(word), std::string::npos)
          << word << " not in: " << survey.problems[0];
    }
  }

  MemoryFiles files;
  std::vector<TerrainRecord> records;
};

TEST_F(WorldSurveyTest, APlayableWorldIsSummarised) {
  WorldSurvey survey = survey_world(files, "w");
  EXPECT_TRUE(survey.playable()) << survey_report(survey, "w");
  // 7252 + 7081 = 14333 hexes.
  EXPECT_EQ(survey.hexes, 74 * 98 + 73 * 97);
  // Codes 1, 2, 4 and 64 lie on the map. Records 3, 5 and 6 are reached only by links and do not
  // count.
  EXPECT_EQ(survey.codes_used, 4);
  EXPECT_EQ(survey.records, 64);
  EXPECT_EQ(survey.hooks, 2);
  EXPECT_EQ(survey.landing_hexes, 1);
  // The town, the ruin and the landing have no keyword in their descriptions, which leaves 14333 -
  // 3 = 14330 hexes for PLAI below.
  EXPECT_EQ(survey.hexes_without_keyword, 3);
  ASSERT_EQ(survey.places.size(), 2u);
  EXPECT_TRUE(survey.places[0].special);
  EXPECT_EQ(survey.places[0].continuation, "Guild hall");
  EXPECT_FALSE(survey.places[1].special);
  EXPECT_TRUE(survey.places[1].marked);
  std::string report = survey_report(survey, "w");
  EXPECT_NE(report.find("World w: playable"), std::string::npos) << report;
  EXPECT_NE(report.find("  PLAI  14330\n"), std::string::npos) << report;
  // The report gives the referee's coordinates, where half the column, rounded down, is added to
  // the diagonal: column 2, diagonal 3 becomes B 1 4 (3 + 1), and column 5, diagonal 5 becomes E 1
  // 7 (5 + 2).
  EXPECT_NE(report.find("code 2    special   B 1 4"), std::string::npos) << report;
  EXPECT_NE(report.find("code 4    marked    E 1 7"), std::string::npos) << report;
}

TEST_F(WorldSurveyTest, ACodePastTheLastRecordIsAProblem) {
  HexMap map = parse_map(files.contents["w/MAP.DAT"]).value();
  // 70 is past the 64 records of the fixture. Column 82 is the fourth letter of the fourth
  // alphabet (3 * 26 + 4), and 45 + 41 gives diagonal 86.
  map.set(82, 45, 70);
  set_map(map);
  expect_one_problem({"Bad record number", "w/MAP.DAT", "terrain code 70", "column 82, diagonal 45",
                      "D 4, diagonal 86"});
}

TEST_F(WorldSurveyTest, AContinuationPastTheLastRecordIsAProblem) {
  // The link is past the 64 records, so the town has no continuation to show and only the link
  // itself is reported.
  records[1].next_record = 99;
  write_terrain();
  expect_one_problem({"Bad record number", "continues in record 99"});
}

TEST_F(WorldSurveyTest, AShortMapIsAProblem) {
  // One cell and then the end of the file. The map does not load, so the work that needs it is
  // skipped and adds no problem of its own.
  files.contents["w/MAP.DAT"] = "1,1,1\r\n";
  expect_one_problem({"Input past end of file", "w/MAP.DAT"});
}

TEST_F(WorldSurveyTest, ATerrainFileOfPartRecordsIsAProblem) {
  // One byte more makes the length no whole number of records, and the file is refused when it is
  // opened.
  files.contents["w/terrain.dat"] += "x";
  expect_one_problem({"Bad record length", "w/terrain.dat"});
}

TEST_F(WorldSurveyTest, AnUnprintableTextIsAProblem) {
  // Index 5 is character 6 in the message. No hex uses record 3, so this also shows that a
  // continuation's texts are checked through the record that links to it.
  records[2].notes[5] = '\t';
  write_terrain();
  expect_one_problem({"record 3 (continuing record 2) notes holds byte 9 at character 6"});
}

// The report names the bad byte, and shows the text it holds escaped, so a
// description with an escape sequence cannot upset the terminal.
TEST_F(WorldSurveyTest, TheReportShowsControlBytesEscaped) {
  records[1].description = "Walled \x1b[2Jtown";
  // The assignment above left a short text, so spaces bring it up to 70 characters before it is
  // written.
  records[1].description.resize(70, ' ');
  write_terrain();
  // The survey reads folder "w"; the name with the control byte goes only to the report, whose
  // heading must escape it.
  std::string report = survey_report(survey_world(files, "w"), "w\x07");
  EXPECT_NE(report.find("World w\\x07: NOT playable"), std::string::npos) << report;
  EXPECT_NE(report.find(" Walled \\x1B[2Jtown\n"), std::string::npos) << report;
  // "Walled " takes seven characters, so the escape byte, 27, is the eighth.
  EXPECT_NE(report.find("holds byte 27 at character 8"), std::string::npos) << report;
  // The cast lets bytes above 127 pass where char is signed; only control bytes other than the
  // newline fail.
  for (char c : report) EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 32) << report;
}

TEST_F(WorldSurveyTest, HooksWithoutTheEndMarkerAreAProblem) {
  files.contents["w/MODULES.DAT"] = "Find the ring\r\n";
  expect_one_problem({"Input past end of file", "w/MODULES.DAT", "no item 999"});
}

TEST_F(WorldSurveyTest, AMissingHooksFileMattersOnlyWithSpecialPlaces) {
  files.contents.erase("w/MODULES.DAT");
  expect_one_problem({"File not found", "w/MODULES.DAT", "special places"});
  // The town still continues in record 3 and stays marked, but record 3 now has no link, so the
  // place is no longer special and the same missing file drops to a warning.
  records[2].next_record = 0;  // the town no longer offers jobs
  write_terrain();
  WorldSurvey survey = survey_world(files, "w");
  EXPECT_TRUE(survey.playable());
  ASSERT_EQ(survey.warnings.size(), 1u);
  EXPECT_NE(survey.warnings[0].find("no place offers jobs"), std::string::npos);
}

TEST_F(WorldSurveyTest, EveryProblemIsListed) {
  records[1].next_record = 99;
  write_terrain();
  files.contents["w/MODULES.DAT"] = "";
  WorldSurvey survey = survey_world(files, "w");
  // One problem comes from the map and one from the hooks, which shows that the survey goes on
  // after the first. The empty hooks file counts once, for its missing marker.
  EXPECT_EQ(survey.problems.size(), 2u) << survey_report(survey, "w");
  std::string report = survey_report(survey, "w");
  EXPECT_NE(report.find("NOT playable"), std::string::npos);
  EXPECT_NE(report.find("problem: Bad record number"), std::string::npos) << report;
  EXPECT_NE(report.find("problem: Input past end of file: w/MODULES.DAT"), std::string::npos)
      << report;
}

TEST_F(WorldSurveyTest, WarnsOfHooksSplitByCommasEmptyOrTooLong) {
  files.contents["w/MODULES.DAT"] = "Find the ring, then return\r\n\r\nGuard the gate\r\n" +
                                    std::string(79, 'a') + "\r\n" + std::string(80, 'b') +
                                    "\r\n999\r\n";
  WorldSurvey survey = survey_world(files, "w");
  EXPECT_TRUE(survey.playable());
  EXPECT_EQ(survey.hooks, 6);
  ASSERT_EQ(survey.warnings.size(), 3u);
  EXPECT_EQ(survey.warnings[0], "w/MODULES.DAT line 2: an empty hook");
  EXPECT_EQ(survey.warnings[1],
            "w/MODULES.DAT line 5: a hook of 80 characters wraps on the screen");
  EXPECT_NE(survey.warnings[2].find("line 1: 2 hooks on one line"), std::string::npos)
      << survey.warnings[2];
}

TEST_F(WorldSurveyTest, EncounterTablesAreCountedAndEachBadLineIsAProblem) {
  // The range 1-6 covers the whole d6, and the default table serves the hexes without a keyword,
  // so there is nothing to warn of.
  files.contents["w/ENCOUNTERS.DAT"] = "table PLAI d6\n1-6 Aurochs (2d6)\ntable default\n1 Pilgrims\n";
  WorldSurvey survey = survey_world(files, "w");
  EXPECT_TRUE(survey.playable()) << survey_report(survey, "w");
  EXPECT_TRUE(survey.warnings.empty()) << survey_report(survey, "w");
  EXPECT_NE(survey_report(survey, "w").find("  2 encounter tables: PLAI default\n"),
            std::string::npos)
      << survey_report(survey, "w");

  files.contents["w/ENCOUNTERS.DAT"] =
      "table PLAI d6\n1-5 Aurochs (2d6)\ntable HILX\n1 Goats\ntable SWAM\n1 Leeches (0d4)\n";
  survey = survey_world(files, "w");
  EXPECT_FALSE(survey.playable());
  EXPECT_EQ(survey.problems,
            (std::vector<std::string>{"w/ENCOUNTERS.DAT:1: table PLAI: no entry for roll 6",
                                      "w/ENCOUNTERS.DAT:3: unknown keyword 'HILX'; a table is "
                                      "for FORE, HILL, ... or default",
                                      "w/ENCOUNTERS.DAT:6: bad dice '0d4': no dice to roll"}));
}

// Without a default table a hex whose keywords have no table meets nothing
// the referee can read: legal, and seldom meant.
TEST_F(WorldSurveyTest, WarnsOfTerrainWithNoTableWhenThereIsNoDefault) {
  files.contents["w/ENCOUNTERS.DAT"] = "table FORE\n1 Wolves\n";
  WorldSurvey survey = survey_world(files, "w");
  EXPECT_TRUE(survey.playable());
  // PLAI is the only keyword with hexes here, so the others raise no warning though they have no
  // table either.
  EXPECT_EQ(survey.warnings,
            (std::vector<std::string>{
                "w/ENCOUNTERS.DAT: no table for PLAI (14330 hexes) and no default table",
                "w/ENCOUNTERS.DAT: no default table for the 3 hexes without a keyword"}));
}

TEST(PathInTest, JoinsWithOneSlash) {
  EXPECT_EQ(path_in("world", "MAP.DAT"), "world/MAP.DAT");
  EXPECT_EQ(path_in("world/", "MAP.DAT"), "world/MAP.DAT");
  EXPECT_EQ(path_in("", "MAP.DAT"), "MAP.DAT");
}

}  // namespace

namespace {

// The unnamed namespace opened again is the same one within this source file, so the fixture is
// still in reach.
TEST_F(WorldSurveyTest, TheDescriptionIsCheckedAndItsWordsSummarised) {
  std::string report = survey_report(survey_world(files, "w"), "w");
  EXPECT_NE(report.find("Description: no WORLD.DAT, so the sample world's words (World of Vastmoor)"),
            std::string::npos)
      << report;
  // The town is marked and special but counts only as special, which leaves the ruin as the one
  // marked place.
  EXPECT_NE(report.find("Places by terrain code: 1 marked place (shown with a continuation), "
                        "1 special place (job offers)\n"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("which clear the travel modes): 1 hex\n"), std::string::npos) << report;

  files.contents["w/WORLD.DAT"] = "name = Tern\nexample = B1 5\nlabel 16 = Longnight\n";
  WorldSurvey good = survey_world(files, "w");
  report = survey_report(good, "w");
  EXPECT_TRUE(good.playable()) << report;
  // A single label line is enough for all the calendar rows to be printed, the remaining ones with
  // the sample world's words. Label 16 is the last row, at the end of Fall.
  EXPECT_NE(report.find("Description (WORLD.DAT): World of Tern; example B1 5\n"
                        "  Winter: Kindlemoot, Rimewane, Thawgate, Sleetmere\n"
                        "  Spring: Budmoot, Verdwane, Lambrise, Blazemere\n"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("  Fall: Cidertide, Leafwane, Hoarmere, Longnight\n"), std::string::npos)
      << report;

  // Every bad line is listed, and so is an example on water.
  records[0] = TerrainRecord::make("Open OCEAn");
  write_terrain();
  files.contents["w/WORLD.DAT"] = "name = Tern\ncolour = red\nexample = A1 5\nseason 2 = Far too wet\n";
  WorldSurvey broken = survey_world(files, "w");
  EXPECT_FALSE(broken.playable());
  ASSERT_EQ(broken.problems.size(), 3u) << survey_report(broken, "w");
  EXPECT_NE(broken.problems[0].find("Bad world description: w/WORLD.DAT (line 2: unknown key"),
            std::string::npos);
  EXPECT_NE(broken.problems[1].find("line 4: season 2 is 11 characters"), std::string::npos);
  EXPECT_NE(broken.problems[2].find("example A1 5 is water"), std::string::npos);

  // Without an example the game shows D4 86, which is ocean here too: it
  // plays, with a warning.
  files.contents["w/WORLD.DAT"] = "name = Tern\n";
  WorldSurvey no_example = survey_world(files, "w");
  EXPECT_TRUE(no_example.playable()) << survey_report(no_example, "w");
  ASSERT_EQ(no_example.warnings.size(), 1u) << survey_report(no_example, "w");
  EXPECT_EQ(no_example.warnings[0],
            "w/WORLD.DAT gives no example, so the entry question shows the sample world's: "
            "example D4 86 is water (code 1, \"Open OCEAn\"); the example names a land hex");
}

}  // namespace

namespace {

TEST_F(WorldSurveyTest, TheSkyAndTheDatedEventsAreSummarisedAndEachBadLineIsAProblem) {
  files.contents["w/WORLD.DAT"] = "moon Lantern = 29.5 6\nmoon Wisp = 11.25\nlatitude = 6 -72\n";
  files.contents["w/EVENTS.DAT"] = "# fairs\n1 New year\n92 Budding fair\n585/3 A comet\n";
  WorldSurvey survey = survey_world(files, "w");
  // The file gives no example, but D4 86 is plains in this world, so no warning comes of that and
  // the events file has the only one.
  std::string report = survey_report(survey, "w");
  EXPECT_TRUE(survey.playable()) << report;
  EXPECT_NE(report.find("  moons: Lantern (29.5 days), Wisp (11.25 days)\n"
                        "  sun: latitude 6 at diagonal 1 to -72 at diagonal 98, midsummer day "
                        "172, tilt 23.44\n"
                        "  3 dated events (2 every year, 1 in one year only)\n"),
            std::string::npos)
      << report;
  ASSERT_EQ(survey.warnings.size(), 1u) << report;
  EXPECT_NE(survey.warnings[0].find("w/EVENTS.DAT:2: day 1 comes only on the first day"),
            std::string::npos);

  files.contents["w/WORLD.DAT"] = "moon Lantern = 0\nlatitude = 95 0\n";
  files.contents["w/EVENTS.DAT"] = "92 Budding fair\n400 Too late\n";
  survey = survey_world(files, "w");
  EXPECT_FALSE(survey.playable());
  // The description is surveyed before the events, so its two bad lines come first.
  ASSERT_EQ(survey.problems.size(), 3u) << survey_report(survey, "w");
  EXPECT_NE(survey.problems[0].find("WORLD.DAT (line 1: moon Lantern has a cycle of 0 days"),
            std::string::npos)
      << survey.problems[0];
  EXPECT_NE(survey.problems[1].find("line 2: latitude 95 lies beyond a pole"), std::string::npos);
  EXPECT_EQ(survey.problems[2],
            "Bad events file: w/EVENTS.DAT (line 2: '400' is no date: a day of the year (1 to "
            "365), or a year and a day such as 585/140, then the event's text)");
}

}  // namespace

}  // namespace hexwend
