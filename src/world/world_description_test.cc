/*
 * Feeds the reader of a world's description texts held in memory, and pins down what it takes,
 * what it refuses and in which words. parse_world_description collects its problems next to
 * whatever good lines it took, so one result shows both. read_world_description fetches the text
 * through MemoryFiles, and there a problem becomes a thrown FileError. An example hex is checked
 * twice: its label and the map's limits while parsing, its terrain only afterwards, since that
 * needs a map, which the small ExampleWorld supplies.
 */
#include "world/world_description.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/file_error.h"
#include "testing/test_world.h"

namespace hexwend {

namespace {

TEST(WorldDescription, WithoutAFileTheSampleWorldsWordsStand) {
  // No contents are set, so WORLD.DAT is missing, the one failure to read it that is no error.
  MemoryFiles files;
  WorldDescriptionRead read = read_world_description(files);
  EXPECT_TRUE(read.keys_given.empty());
  EXPECT_EQ(read.description.title(), "World of Vastmoor");
  EXPECT_EQ(read.description.example_line(), "(e.g. VASTMOOR: COL D4, DIAG 86)");
  // The calendar's texts come back filled in, though a bare WorldDescription starts with them
  // empty. Index 0 is row 1 and index 15 is row 16.
  EXPECT_EQ(read.description.calendar[0].label, "Kindlemoot");
  EXPECT_EQ(read.description.calendar[15].season, "Fall");
}

TEST(WorldDescription, AFullFileNamesEverythingAndAPartialOneKeepsTheRest) {
  // CRLF ends, a comment, a blank line, blanks around a value, capitals in a key and several
  // spaces within one must all leave the reading unchanged.
  WorldDescriptionRead full = parse_world_description(
      "# Tern, a test island\r\n"
      "  Name =  Isle of Tern  \r\n"
      "example = b1 5\r\n"
      "\r\n"
      "LABEL 5 = Thaw Week\r\n"
      "season   5 = Mud\r\n"
      "label 16 = Longnight\r\n");
  ASSERT_TRUE(full.problems.empty()) << full.problems.front().text();
  const WorldDescription& d = full.description;
  EXPECT_EQ(d.title(), "World of Isle of Tern");
  // The column typed as b1 comes back as B1. The name is put in capitals for this line alone;
  // title() shows it as written.
  EXPECT_EQ(d.example_line(), "(e.g. ISLE OF TERN: COL B1, DIAG 5)");
  EXPECT_EQ(d.calendar[4].label, "Thaw Week");
  EXPECT_EQ(d.calendar[4].season, "Mud");
  EXPECT_EQ(d.calendar[15].label, "Longnight");
  EXPECT_EQ(d.calendar[15].season, "Fall") << "season 16 was left out";
  EXPECT_EQ(d.calendar[3].label, "Sleetmere") << "row 4 was left out";
  // Keys are kept in the order of the file and in one form, small letters with single spaces:
  // "LABEL 5" is listed as "label 5" and "season   5" as "season 5".
  EXPECT_EQ(full.keys_given,
            (std::vector<std::string>{"name", "example", "label 5", "season 5", "label 16"}));

  WorldDescriptionRead partial = parse_world_description("name = Tern\n");
  ASSERT_TRUE(partial.problems.empty());
  // A default example still goes with the world's own name, so the line can mix the two sources;
  // gave() tells a default from a given value.
  EXPECT_EQ(partial.description.example_line(), "(e.g. TERN: COL D4, DIAG 86)");
  EXPECT_FALSE(partial.gave("example"));
}

// Off unless the world asks for it: a world without the line keeps a
// random entry wherever it falls.
TEST(WorldDescription, ARandomEntryMayBeKeptOnLand) {
  EXPECT_FALSE(parse_world_description("").description.random_entry_on_land);
  // The second spelling shows that case counts in neither the key nor the value, and that a double
  // space in the key is taken as one.
  for (const char* line : {"random entry = land", "Random  Entry = LAND"}) {
    WorldDescriptionRead read = parse_world_description(std::string(line) + "\n");
    ASSERT_TRUE(read.problems.empty()) << line;
    EXPECT_TRUE(read.description.random_entry_on_land) << line;
    EXPECT_TRUE(read.gave("random entry")) << line;
  }
  EXPECT_FALSE(parse_world_description("random entry = anywhere\n").description.random_entry_on_land);
}

TEST(WorldDescription, EveryBrokenLineIsRefusedWithItsLineAndReason) {
  // These texts sit exactly on the limits of 41, 11 and 10 characters. The cases below add one "x"
  // to each and must be refused at 42, 12 and 11.
  const std::string longest_name(kLongestWorldName, 'n');
  const std::string longest_label(kLongestLabel, 'l');
  const std::string longest_season(kLongestSeason, 's');
  // The longest texts that fit are taken.
  EXPECT_TRUE(parse_world_description("name = " + longest_name + "\nlabel 1 = " + longest_label +
                                      "\nseason 16 = " + longest_season + "\n")
                  .problems.empty());
  struct Case {
    std::string line;
    std::string reason;  // what the problem must say
  };
  // Each reason is looked for anywhere within the problem, so a case may give only the part that
  // matters. A row number outside 1 to 16 makes an unknown key, not a bad number. For the map's
  // edge, A1 is column 1, whose map diagonals equal its diagonals, so 99 is one past the last.
  for (const Case& c : std::vector<Case>{
           {"colour = red", "line 2: unknown key 'colour'; the keys are name, example"},
           {"label 17 = Extra", "unknown key 'label 17'"},
           {"label 0 = Extra", "unknown key 'label 0'"},
           {"season = Wet", "unknown key 'season'"},
           {"just words", "line 2: 'just words' is no 'key = value' line"},
           {"name =", "name has no value"},
           {"Season 1 = Ice", "season 1 is given twice, first at line 1"},
           {"name = " + longest_name + "x", "name is 42 characters; the title line holds at most 41"},
           {"label 3 = " + longest_label + "x",
            "label 3 is 12 characters; the date's field holds at most 11"},
           {"season 9 = " + longest_season + "x",
            "season 9 is 11 characters; the season's field holds at most 10"},
           {"label 2 = Tab\there", "label 2 holds byte 9"},
           {"example = D4", "needs a whole map diagonal after D4"},
           {"example = D4 86 north", "needs a whole map diagonal after D4"},
           {"example = D7 86", "needs a column label (a letter and a cycle, A1 to Q6)"},
           {"example = R6 86", "needs a column label"},
           {"example = 4D 86", "needs a column label"},
           {"example = D4 0", "example D4 0 is off the map"},
           {"example = A1 99", "example A1 99 is off the map"},
           {"random entry = sea", "random entry 'sea' is neither land nor anywhere"},
           {"random entry = yes", "random entry 'yes' is neither land nor anywhere"},
       }) {
    WorldDescriptionRead read = parse_world_description("season 1 = Frost\n" + c.line + "\n");
    // Exactly one problem: a refused line must not set off a second complaint.
    ASSERT_EQ(read.problems.size(), 1u) << c.line;
    EXPECT_NE(read.problems[0].within_file().find(c.reason), std::string::npos)
        << c.line << " gave: " << read.problems[0].within_file();
    // This holds for the repeated key as well: the first value stays and the later one is dropped.
    EXPECT_EQ(read.description.calendar[0].season, "Frost") << "the good line is still taken";
  }
}

TEST(WorldDescription, TheGameRefusesABrokenOrUnreadableFileWithOneLine) {
  MemoryFiles files;
  files.contents[kWorldFileName] = "name = Tern\nlabel 1 = far too long a label\ncolour = red\n";
  try {
    read_world_description(files);
    // Reached only when nothing was thrown, so a missing exception fails the test instead of
    // passing unseen.
    FAIL() << "a broken description was taken";
  } catch (const FileError& error) {
    EXPECT_EQ(error.message(),
              "Bad world description: WORLD.DAT (line 2: label 1 is 20 characters; the date's "
              "field holds at most 11)");
  }
  // One byte over the limit, and all of it a single comment that would parse without a problem, so
  // only its size can be the reason to refuse it.
  files.contents[kWorldFileName] = std::string(kWorldFileLimit + 1, '#');
  EXPECT_THROW(read_world_description(files), FileError);
  // The contents are good again, which leaves the denied permission as the only cause for the
  // error expected below.
  files.contents[kWorldFileName] = "name = Tern\n";
  files.failures[kWorldFileName] = kPermissionDenied;
  EXPECT_THROW(read_world_description(files), FileError) << "only a missing file is optional";
}

// A map of deep sea with one strip of plains in column 2 and one hex of salt
// marsh, whose SEA, makes it water too.
struct ExampleWorld : TestWorld {
  // The records are numbered from 1 in this order: 1 the sea, 2 the plains, 3 the marsh.
  ExampleWorld()
      : TestWorld({TerrainRecord::make("FATHomless sea"), TerrainRecord::make("Open PLAIns"),
                   TerrainRecord::make("Salt marsh by the SEA, reeds")}) {
    // Covers the whole of column 2 first; the marsh then replaces the plains at diagonal 10, so
    // the order of these two steps matters.
    for (int d = 1; d <= kMapDiagonals; ++d) game.map.set(2, d, 2);
    game.map.set(2, 10, 3);
  }
  // The text must parse without a problem, so whatever comes back is about the terrain and not
  // about the label or the map's edge.
  std::optional<std::string> problem(const std::string& example) {
    WorldDescriptionRead read = parse_world_description("example = " + example + "\n");
    EXPECT_TRUE(read.problems.empty()) << example;
    return example_problem(read.description, game.map, *game.terrain);
  }
};

TEST(WorldDescription, TheExampleMustBeALandHexOfTheMap) {
  ExampleWorld world;
  // Column 2 is B1; its map diagonal is its diagonal + 1.
  EXPECT_EQ(world.problem("B1 5"), std::nullopt);
  EXPECT_EQ(world.problem("A1 5"),
            "example A1 5 is water (code 1, \"FATHomless sea\"); the example names a land hex");
  // B1 11 is diagonal 11 - 1 = 10, the marsh hex. value_or turns a missing problem into an empty
  // text, which fails the check in the ordinary way.
  EXPECT_NE(world.problem("B1 11").value_or("").find("is water (code 3"), std::string::npos);

  // The game checks an example it was given, and only then.
  WorldDescriptionRead sea = parse_world_description("example = A1 5\n");
  EXPECT_THROW(check_example_against_map(sea, world.game.map, *world.game.terrain), FileError);
  WorldDescriptionRead none = parse_world_description("name = Tern\n");
  // The default example would fail on this map: D4 is column 82, half of which is 41, so D4 86 is
  // diagonal 45, out at sea. Only gave("example") being false keeps it from being checked.
  EXPECT_NO_THROW(check_example_against_map(none, world.game.map, *world.game.terrain))
      << "D4 86 is at sea here, but no world without an example is refused for it";
}

TEST(WorldDescriptionRoadTest, LostAndForageLinesAreReadAndRefusedByTheirLine) {
  // The spaces around "=" may be left out, "lost" may stand without a word after it, and the comma
  // in "SEA," belongs to the word.
  WorldDescriptionRead read =
      parse_world_description("Lost  FORE=25\nlost = 5\nforage SEA, = 10 1d2\n");
  ASSERT_TRUE(read.problems.empty()) << read.problems.front().text();
  EXPECT_EQ(read.description.road.lost.size(), 2u);
  EXPECT_EQ(read.description.road.forage.front().word, "SEA,");

  static const struct {
    const char* text;
    const char* problem;  // the start of the problem given
  } cases[] = {
      {"# note\nlost ROAD = 10\n", "line 2: unknown word 'road'"},
      {"lost FORE = 10\nlost fore = 20\n", "line 2: lost fore is given twice, first at line 1"},
      {"forage = 200 1\n", "line 1: forage needs a whole percent"},
  };
  for (const auto& c : cases) {
    WorldDescriptionRead bad = parse_world_description(c.text);
    ASSERT_EQ(bad.problems.size(), 1u) << c.text;
    // rfind with position 0 can match only at the very start, so this asks whether the problem
    // begins with the expected text.
    EXPECT_EQ(bad.problems.front().within_file().rfind(c.problem, 0), 0u)
        << bad.problems.front().within_file();
  }
}

}  // namespace

}  // namespace hexwend
