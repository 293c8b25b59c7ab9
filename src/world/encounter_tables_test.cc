/*
 * Runs short table texts through parse_encounter_tables with one fixed list of keywords and
 * compares the tables and problems that come back. Sound texts are checked by key, die, ranges and
 * weights. Broken ones are checked by the line and exact wording of their problems, and by the
 * number of problems where one mistake could set off others. The choice of a table for a
 * description is then tried on parsed tables. The tests share just the keyword list and the parse
 * helper, so they can run in any order.
 */
#include "world/encounter_tables.h"

#include <gtest/gtest.h>

namespace hexwend {

namespace {

// The words a table may be keyed by, as the travel rules give them.
const std::vector<std::string_view> kKeywords = {"SEA,", "FORE", "HILL", "RIVE", "SWAM", "PLAI"};

EncounterTablesRead parse(std::string_view text) { return parse_encounter_tables(text, kKeywords); }

// The first table ends its lines with \r\n and the later ones with \n, and 'sea', 'TABLE' and
// 'Default' differ in case from the keys expected, so neither line ends nor case may matter.
TEST(EncounterTables, ReadsTablesOnADieAndTablesOfWeights) {
  // The second range has an en dash, given as its three UTF-8 bytes. The literal is broken after
  // it because \x93 followed directly by 19 would be read as one longer hex escape.
  EncounterTablesRead read = parse(
      "# Forest of the Greyspine\r\n"
      "table FORE d20   # copied from the book\r\n"
      "1-4   Wolves (2d4)\r\n"
      "5\xE2\x80\x93" "19 A charcoal burner's camp\r\n"
      "20    An owlbear\r\n"
      "\r\n"
      "table sea\n"
      "3  Merchant cog\n"
      "1  Sea serpent\n"
      "TABLE Default 2d6\n"
      "2-7  Nothing but weather\n"
      "8-12 Travellers (1d4+1)\n");
  // The message is built only when the assertion fails, so front() is never called on an empty
  // list.
  ASSERT_TRUE(read.problems.empty()) << read.problems.front().line << ": " << read.problems.front().reason;
  ASSERT_EQ(read.tables.tables.size(), 3u);
  const EncounterTable& forest = read.tables.tables[0];
  EXPECT_EQ(forest.key, "FORE");
  ASSERT_TRUE(forest.die.has_value());
  EXPECT_EQ(forest.die->highest(), 20);
  ASSERT_EQ(forest.entries.size(), 3u);
  EXPECT_EQ(forest.entries[1].low, 5);
  EXPECT_EQ(forest.entries[1].high, 19);
  EXPECT_EQ(forest.entries[1].text, "A charcoal burner's camp");
  EXPECT_EQ(forest.entries[2].line, 5);
  const EncounterTable& sea = read.tables.tables[1];
  // The key is the keyword as listed, comma included, though the text says just 'sea'.
  EXPECT_EQ(sea.key, "SEA,");
  EXPECT_FALSE(sea.die.has_value());
  // Without a die the leading numbers are weights, not rolls: 3 for the cog and 1 for the serpent
  // make 4.
  EXPECT_EQ(sea.total_weight(), 4);
  EXPECT_EQ(read.tables.tables[2].key, "default");
  EXPECT_EQ(read.tables.tables[2].die->lowest(), 2);
}

// Were the three bytes kept, the first word of the text would no longer be 'table'.
TEST(EncounterTables, AByteOrderMarkBeforeTheFirstTableIsNoPartOfIt) {
  EncounterTablesRead read = parse("\xEF\xBB\xBFtable FORE\n1 Wolves\n");
  ASSERT_TRUE(read.problems.empty()) << read.problems.front().reason;
  EXPECT_EQ(read.tables.tables[0].key, "FORE");
}

TEST(EncounterTables, PercentileTablesCountDoubleZeroAsAHundred) {
  EncounterTablesRead read = parse(
      "table HILL d100\n01-50 Goats (3d6)\n51-99 A shepherd\n00 A giant\n");
  ASSERT_TRUE(read.problems.empty()) << read.problems.front().reason;
  // Read as 0, the roll would lie outside the die and leave 100 without an entry. As 100 it
  // completes 1-50 and 51-99.
  EXPECT_EQ(read.tables.tables[0].entries[2].low, 100);
}

// Each broken file gives the line and reason of its first problem.
TEST(EncounterTables, RefusesEachKindOfBrokenLineWithItsLineAndReason) {
  // One character over the limit of 64, so the case sits right at the edge.
  std::string long_entry(65, 'x');
  struct Case {
    std::string text;
    int line;
    std::string reason;
  } cases[] = {
      {"table FORX\n1 Wolves\n", 1, "unknown keyword 'FORX'; a table is for FORE, HILL, ... or default"},
      {"table\n1 Wolves\n", 1, "a table without a keyword"},
      {"table FORE d1\n1 Wolves\n", 1, "a table's die must give totals from 1 to 1000, not d1"},
      {"table FORE 3d6-5\n1-13 Wolves\n", 1, "a table's die must give totals from 1 to 1000, not 3d6-5"},
      {"table FORE d2000\n1 Wolves\n", 1, "bad dice 'd2000': a die of more than 1000 sides"},
      {"table FORE twenty\n1 Wolves\n", 1, "'twenty' is no die such as d20 or 2d6"},
      {"table FORE\n0 Wolves\n", 2,
       "weight '0' is no whole number from 1 to 1000 (a table with a die, such as 'table FORE "
       "d20', takes ranges)"},
      {"table FORE\n1-3 Wolves\n", 2,
       "weight '1-3' is no whole number from 1 to 1000 (a table with a die, such as 'table FORE "
       "d20', takes ranges)"},
      {"table FORE d6\nx Wolves\n", 2, "'x' is no roll or range of rolls such as 5 or 3-6"},
      {"table FORE d6\n4-2 Wolves\n", 2, "'4-2' is no roll or range of rolls such as 5 or 3-6"},
      {"table FORE d6\n1-7 Wolves\n", 2, "rolls 1-7 lie outside 1-6, what the table's die gives"},
      {"table FORE d6\n1-4 Wolves\n4-6 Bears\n", 3, "rolls 4-6 overlap the entry on line 2"},
      {"table FORE d6\n1-2 Wolves\n5-6 Bears\n", 1, "table FORE: no entry for rolls 3-4"},
      {"table FORE d6\n1-6\n", 2, "an entry with no text"},
      {"table FORE\n1 Wolves (0d4)\n", 2, "bad dice '0d4': no dice to roll"},
      {"table FORE\n1 " + long_entry + "\n", 2, "an entry of 65 characters; at most 64 fit on the line"},
      {"table FORE\n1 Wolves\xE2\x80\x99 den\n", 2,
       "character 7 of the entry is byte 226; entries are plain printable characters"},
      {"table FORE\n", 1, "table FORE has no entries"},
      {"table FORE\n1 Wolves\ntable FORE\n1 Bears\n", 3, "a second table for FORE (the first is on line 1)"},
      {"1 Wolves\ntable FORE\n1 Bears\n", 1, "an entry before the first 'table' line"},
      {"table FORE\n1 " + std::string(300, 'w') + "\n", 2, "a line of more than 200 characters"},
      {"# nothing yet\n", 1, "no tables; a table begins with a line such as 'table FORE d20'"},
  };
  for (const Case& c : cases) {
    EncounterTablesRead read = parse(c.text);
    // An assertion that fails here ends the whole test, which keeps front() off an empty list; the
    // two checks below let the later cases run on.
    ASSERT_FALSE(read.problems.empty()) << c.text;
    EXPECT_EQ(read.problems.front().line, c.line) << c.text;
    EXPECT_EQ(read.problems.front().reason, c.reason) << c.text;
  }
}

// Under a refused die the rolls cannot be judged, so they give no problems
// of their own; the texts still do.
TEST(EncounterTables, ARefusedDieNamesItselfAndNotItsRolls) {
  EncounterTablesRead read = parse("table FORE d2000\n1-400 Wolves\n401-2000 Bears (0d4)\n");
  // One problem is for the die and one for '0d4'. The range 401-2000 adds none, though it goes
  // past the largest total a die may have.
  ASSERT_EQ(read.problems.size(), 2u);
  EXPECT_EQ(read.problems[0].line, 1);
  EXPECT_EQ(read.problems[1].reason, "bad dice '0d4': no dice to roll");
  EXPECT_TRUE(read.tables.tables.empty());
}

TEST(EncounterTables, ListsEveryProblemInLineOrderAndKeepsTheGoodTables) {
  EncounterTablesRead read = parse(
      "table HILL d4\n1-3 Goats\n"      // roll 4 has no entry: reported at line 1
      "table SWAM\n1 Leeches\nx Frogs\n"  // a bad weight on line 5
      "table PLAI\n1 Aurochs\n");
  ASSERT_EQ(read.problems.size(), 2u);
  // The gap in HILL can be known only after its last entry, yet it comes first because problems
  // are ordered by line.
  EXPECT_EQ(read.problems[0].line, 1);
  EXPECT_EQ(read.problems[1].line, 5);
  // One problem drops its whole table: HILL and SWAM each hold a good entry and neither is kept.
  ASSERT_EQ(read.tables.tables.size(), 1u);
  EXPECT_EQ(read.tables.tables[0].key, "PLAI");
}

// The limits bound what a file can make the game hold.
TEST(EncounterTables, ATableOfMoreThanAHundredEntriesIsRefusedOnce) {
  std::string text = "table PLAI\n";
  for (int i = 0; i < 150; ++i) text += "1 Herd " + std::to_string(i) + "\n";
  EncounterTablesRead read = parse(text);
  ASSERT_EQ(read.problems.size(), 1u);
  EXPECT_EQ(read.problems[0].line, 102);
  EXPECT_EQ(read.problems[0].reason, "more than 100 entries in one table");
  // The first 100 entries are not kept as a shortened table.
  EXPECT_TRUE(read.tables.tables.empty());
}

// The order of words in the description decides. The file has RIVE before HILL and kKeywords has
// HILL before RIVE, so the first two cases would not both pass if either of those orders were
// followed.
TEST(EncounterTables, TheFirstKeywordOfTheDescriptionWithATableChoosesIt) {
  EncounterTablesRead read = parse(
      "table RIVE\n1 Ferryman\ntable HILL\n1 Goats\ntable default\n1 Pilgrims\n");
  ASSERT_TRUE(read.problems.empty());
  struct Case {
    const char* description;
    const char* key;
  } cases[] = {
      {"FOREst along a RIVEr in the HILLs", "RIVE"},  // FORE has no table
      {"hills by the river", "HILL"},
      {"Heath and dunes", "default"},
      // A word cut short by the end of the field is no word.
      {"A green HIL", "default"},
  };
  for (const Case& c : cases) {
    const EncounterTable* table = read.tables.for_description(c.description);
    // Must stop the test, as the next line reads through the pointer.
    ASSERT_NE(table, nullptr) << c.description;
    EXPECT_EQ(table->key, c.key) << c.description;
  }
  EncounterTablesRead without_default = parse("table HILL\n1 Goats\n");
  // With no default table a description can go unanswered, so callers have to expect a null
  // pointer.
  EXPECT_EQ(without_default.tables.for_description("Heath"), nullptr);
}

}  // namespace

}  // namespace hexwend
