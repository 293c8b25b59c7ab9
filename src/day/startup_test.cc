/*
 * Runs start-up over a small world held in memory and checks the screen, the start values, the
 * loaded map and the refusal of broken files. StartupWorld builds a good world, and a test spoils
 * or adds one part of it before calling start_up. The failure cases sit in a table that a single
 * test walks, comparing the name, file and detail of each FileError. An unused answer waits at the
 * terminal throughout, which shows whether start-up asked a question.
 */
#include "day/startup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "console/file_error.h"
#include "world/encounter_tables.h"
#include "world/world_description.h"
#include "testing/fixed_dice.h"
#include "testing/memory_files.h"
#include "testing/scripted_terminal.h"

namespace hexwend {

namespace {

enum class Layout { kOnePerLine, kCommaLines, kSpaces };

// Codes 1 to 3 in a pattern that a value read one place too early or too late
// cannot reproduce.
int16_t code_at(int column, int diagonal) {
  // One step along a column changes the remainder, so neighbours there differ: diagonals 5, 6 and
  // 7 of column 1 give 1, 2 and 3.
  return static_cast<int16_t>(1 + (column * 7 + diagonal) % 3);
}

std::string map_text(const std::vector<std::string>& values, Layout layout) {
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) {
    text += values[i];
    bool last = i + 1 == values.size();
    switch (layout) {
      case Layout::kOnePerLine:
        text += "\r\n";
        break;
      case Layout::kCommaLines:
        // 500 values a line: the 147 x 98 = 14406 values make 28 full lines and one of 406. Lines
        // break in the middle of a map column, so the reader cannot tie the one to the other.
        text += last || i % 500 == 499 ? "\r\n" : ",";
        break;
      case Layout::kSpaces:
        // The last value ends its line here too, so the text closes on a line end and not on a
        // separator.
        text += last || i % 1000 == 999 ? "\r\n" : " ";
        break;
    }
  }
  return text;
}

// A whole world in memory files: the map of code_at and four records, where 3
// is marked and continued in 4, whose own link is never followed.
struct StartupWorld {
  // Fills the values column by column, the order in which the map file lists them, before writing
  // either file.
  explicit StartupWorld(Layout layout = Layout::kOnePerLine) : layout(layout) {
    for (int c = 1; c <= kMapColumns; ++c) {
      for (int d = 1; d <= kMapDiagonals; ++d) values.push_back(std::to_string(code_at(c, d)));
    }
    write_map();
    write_terrain();
  }
  void set_value(int column, int diagonal, const std::string& value) {
    // Columns and diagonals count from 1, values from 0: column 3, diagonal 7 is value 2 x 98 + 6
    // = 202.
    values[static_cast<size_t>((column - 1) * kMapDiagonals + diagonal - 1)] = value;
    write_map();
  }
  void write_map() { files.contents[kMapFileName] = map_text(values, layout); }
  void write_terrain() {
    // Cleared first, since a test may change a record and write the file a second time.
    files.contents[kTerrainFileName].clear();
    for (const TerrainRecord& r : records) files.contents[kTerrainFileName] += r.encode();
  }

  Layout layout;
  std::vector<std::string> values;
  // The map uses codes 1 to 3, so record 4 is reached just as the continuation of record 3. Its
  // own link, 999, lies past the last record and must still pass the check.
  std::vector<TerrainRecord> records = {
      TerrainRecord::make("Open PLAINS"), TerrainRecord::make("Old FOREST"),
      TerrainRecord::make("Town of Ashford", "", 4), TerrainRecord::make("  its market", "", 999)};
  // Start-up must leave this answer alone: keys_left() staying at 1 shows that nothing was asked.
  ScriptedTerminal terminal{{"an answer no one asks for"}};
  Console console{terminal};
  FixedDice dice;
  MemoryFiles files;
  // Declared last, after the console, dice and files it is built from.
  Game game{console, dice, files};
};

TEST(StartUp, TitleLinesThenInitializingMapTwoLinesBelow) {
  StartupWorld world;
  start_up(world.game);
  const std::vector<std::string>& screen = world.terminal.screen();
  // Row 15 holds the map notice, and row 16 is the empty one the cursor stands on.
  ASSERT_EQ(screen.size(), 16u);
  EXPECT_EQ(screen[5], std::string(30, ' ') + "World of Vastmoor");
  EXPECT_EQ(screen[8], std::string(27, ' ') + "Hexwend Version 1.1");
  EXPECT_EQ(screen[11].find_first_not_of(' '), 14u) << screen[11];
  EXPECT_EQ(screen[14], std::string(29, ' ') + "Initializing map...");
  // Rows count from 1 here but are indexed from 0; the four left out, 6, 9, 12 and 15, hold the
  // text.
  for (int row : {1, 2, 3, 4, 5, 7, 8, 10, 11, 13, 14, 16}) EXPECT_EQ(screen[row - 1], "") << row;
  EXPECT_EQ(world.terminal.clears(), 1);
  EXPECT_EQ(world.terminal.keys_left(), 1u) << "start-up asks no question";
}

TEST(StartUp, GivesTheStateItsStartValues) {
  StartupWorld world;
  GameState& s = world.game.state;
  // Other values than the start ones, so each must be set by start-up.
  s.year = s.julian_day = s.hex_miles = s.food_days = 0;
  s.encounter_die = s.water_days = 3;
  s.direction = Heading::from_code(3);
  start_up(world.game);
  // The fields have different number types; as doubles they fit one comparison, and a failure
  // prints them all.
  EXPECT_EQ(std::vector<double>({double(s.year), double(s.julian_day), s.encounter_die,
                                 s.direction.code(), double(s.hex_miles), s.water_days,
                                 double(s.food_days)}),
            (std::vector<double>{585, 1, 10, 0, 15, 16, 16}));
}

TEST(StartUp, TheThreeMapLayoutsLoadTheSameMap) {
  for (Layout layout : {Layout::kOnePerLine, Layout::kCommaLines, Layout::kSpaces}) {
    StartupWorld world(layout);
    start_up(world.game);
    // Counted rather than checked cell by cell, so that a shifted map gives one failure and not
    // thousands.
    int wrong = 0;
    for (int c = 1; c <= kMapColumns; ++c) {
      for (int d = 1; d <= kMapDiagonals; ++d) wrong += world.game.map.cell(c, d) != code_at(c, d);
    }
    EXPECT_EQ(wrong, 0) << "layout " << static_cast<int>(layout);
    EXPECT_EQ(world.game.terrain->record_count(), 4) << "layout " << static_cast<int>(layout);
  }
}

TEST(StartUp, AValueThatBelongsToNoHexIsReadAndStoredButNotChecked) {
  StartupWorld world;
  // Diagonal 98 is no hex in columns 2 and 146, though it is one in column 147. On a hex both
  // codes would be refused, 0 as no record and 500 as past the fourth.
  world.set_value(2, 98, "0");
  world.set_value(146, 98, "500");
  start_up(world.game);
  EXPECT_EQ(world.game.map.cell(2, 98), 0);
  EXPECT_EQ(world.game.map.cell(146, 98), 500);
  EXPECT_EQ(world.game.map.cell(147, 98), code_at(147, 98));
}

// One way to spoil a good world, and the FileError it must bring.
struct Failure {
  const char* what;
  std::function<void(StartupWorld&)> spoil;
  const char* error;
  const char* file;
  std::vector<std::string> says;  // parts of the detail
};

// The expected numbers follow from the good world: its four records take 608 bytes, so one stray
// character makes 609, and 5 is the first code past its last record.
const Failure kFailures[] = {
    {"missing map",
     [](StartupWorld& w) { w.files.contents.erase(kMapFileName); },
     kFileNotFound,
     kMapFileName,
     {}},
    {"one value short",
     [](StartupWorld& w) {
       // The last value belongs to column 147, diagonal 98, so that is where the reader runs out.
       w.values.pop_back();
       w.write_map();
     },
     kInputPastEnd,
     kMapFileName,
     {"column 147, diagonal 98"}},
    {"empty map",
     [](StartupWorld& w) { w.files.contents[kMapFileName] = "\r\n"; },
     kInputPastEnd,
     kMapFileName,
     {"column 1, diagonal 1"}},
    {"half a code",
     [](StartupWorld& w) { w.set_value(3, 7, "2.5"); },
     kTypeMismatch,
     kMapFileName,
     {"\"2.5\"", "column 3, diagonal 7"}},
    {"a word",
     [](StartupWorld& w) { w.set_value(3, 7, "abc"); },
     kTypeMismatch,
     kMapFileName,
     {"\"abc\"", "column 3, diagonal 7"}},
    {"beyond 16 bits",
     [](StartupWorld& w) { w.set_value(3, 7, "40000"); },
     kOverflow,
     kMapFileName,
     {"\"40000\"", "column 3, diagonal 7"}},
    {"code 0",
     [](StartupWorld& w) { w.set_value(3, 7, "0"); },
     kBadRecordNumber,
     kMapFileName,
     {"terrain code 0", "column 3, diagonal 7"}},
    {"negative code",
     [](StartupWorld& w) { w.set_value(147, 98, "-1"); },
     kBadRecordNumber,
     kMapFileName,
     {"terrain code -1", "column 147, diagonal 98"}},
    {"code past the last record",
     [](StartupWorld& w) { w.set_value(3, 7, "5"); },
     kBadRecordNumber,
     kMapFileName,
     {"terrain code 5", "column 3, diagonal 7", "last record (4)"}},
    {"link past the last record",
     [](StartupWorld& w) {
       // Index 1 is record 2, which the map uses, so its link is checked; 9 lies past the fourth
       // and last record.
       w.records[1].next_record = 9;
       w.write_terrain();
     },
     kBadRecordNumber,
     kMapFileName,
     {"record 2", "continues in record 9"}},
    {"part of a record",
     [](StartupWorld& w) { w.files.contents[kTerrainFileName] += "x"; },
     "Bad record length",
     kTerrainFileName,
     {"609 bytes"}},
    {"a broken encounter table",
     [](StartupWorld& w) {
       // Two problems in one file: FORE rolls a d6 but lists no more than 1 to 3, and the second
       // lies in the FORX table. The first is quoted, the other counted as "1 more".
       w.files.contents[kEncounterTablesFileName] = "table FORE d6\n1-3 Wolves\ntable FORX\n1 x\n";
     },
     "Bad encounter table",
     kEncounterTablesFileName,
     {"line 1: table FORE: no entry for rolls 4-6", "1 more, listed by hexwend-world check"}},
    {"an encounter file past its size",
     [](StartupWorld& w) {
       // 300 x 1024 is 307200 bytes, past the limit of 262144.
       w.files.contents[kEncounterTablesFileName] = std::string(300 * 1024, '#');
     },
     kFileTooLarge,
     kEncounterTablesFileName,
     {"more than 262144 bytes"}},
    {"missing terrain file",
     [](StartupWorld& w) { w.files.contents.erase(kTerrainFileName); },
     kFileNotFound,
     kTerrainFileName,
     {}},
};

TEST(StartUp, EncounterTablesAreReadWhenTheWorldHasThem) {
  StartupWorld without;
  start_up(without.game);
  EXPECT_FALSE(without.game.encounter_tables.has_value());
  StartupWorld with;
  with.files.contents[kEncounterTablesFileName] = "table FORE\n1 Wolves\ntable default\n1 Pilgrims\n";
  start_up(with.game);
  ASSERT_TRUE(with.game.encounter_tables.has_value());
  // The default table counts as one of the two.
  EXPECT_EQ(with.game.encounter_tables->tables.size(), 2u);
}

TEST(StartUp, EveryBrokenWorldEndsTheRunBeforeAQuestion) {
  for (const Failure& f : kFailures) {
    // Built anew for each case, so that a spoiled file does not carry over into the next.
    StartupWorld world;
    f.spoil(world);
    try {
      start_up(world.game);
      ADD_FAILURE() << f.what << ": the world was taken";
    } catch (const FileError& error) {
      EXPECT_EQ(error.name(), f.error) << f.what << ": " << error.message();
      EXPECT_EQ(error.file(), f.file) << f.what;
      for (const std::string& part : f.says) {
        EXPECT_NE(error.detail().find(part), std::string::npos) << f.what << ": " << error.detail();
      }
    }
    // Stands outside the try, so the waiting answer is checked whether the world was refused or
    // taken.
    EXPECT_EQ(world.terminal.keys_left(), 1u) << f.what;
  }
}

}  // namespace

namespace {

TEST(StartUp, TheWorldsDescriptionNamesTheTitleAndTheExample) {
  StartupWorld world;
  const std::string longest(kLongestWorldName, 'W');
  world.files.contents[kWorldFileName] = "name = " + longest + "\nexample = A1 5\n";
  start_up(world.game);
  const std::vector<std::string>& screen = world.terminal.screen();
  EXPECT_EQ(screen[5], std::string(30, ' ') + "World of " + longest);
  // Thirty spaces, the nine characters of "World of " and a name of 41 make 80. If the full row
  // wrapped, the version line would no longer stand on row 9.
  EXPECT_EQ(screen[5].size(), 80u) << "the longest name ends in the screen's last column";
  EXPECT_EQ(screen[8], std::string(27, ' ') + "Hexwend Version 1.1") << "nothing moved";
  EXPECT_EQ(world.game.world.example_line(), "(e.g. " + longest + ": COL A1, DIAG 5)");
}

TEST(StartUp, ABrokenDescriptionIsRefusedBeforeTheTitleAnExampleAtSeaAfterTheMap) {
  StartupWorld broken;
  broken.files.contents[kWorldFileName] = "name = Tern\nweather = fine\n";
  EXPECT_THROW(start_up(broken.game), FileError);
  // The title begins by clearing the screen, so a count of 0 shows it was not reached.
  EXPECT_EQ(broken.terminal.clears(), 0) << "refused before the title";

  // Hex A1 5 has code 1 + 12 % 3 = 1, so the first record is the one that turns to water.
  StartupWorld sea;
  // The code of hex A1 5 (column 1, diagonal 5) made deep water.
  sea.records[code_at(1, 5) - 1] = TerrainRecord::make("FATHomless deep");
  sea.write_terrain();
  sea.files.contents[kWorldFileName] = "example = A1 5\n";
  try {
    start_up(sea.game);
    FAIL() << "an example at sea was taken";
  } catch (const FileError& error) {
    EXPECT_EQ(error.name(), kBadWorldDescription);
    EXPECT_NE(error.message().find("example A1 5 is water"), std::string::npos) << error.message();
  }
}

}  // namespace

}  // namespace hexwend
