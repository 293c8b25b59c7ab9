/*
 * Checks the world tool at two levels, by exit status, exact messages and file bytes. The
 * WorldCommandsTest cases call run_world_command in process through run, with MemoryFiles as the
 * disk, so they can plant inputs, count opens and look at outputs directly. The WorldProgramTest
 * cases, apart from two that read the shipped world themselves, start the built hexwend-world
 * through the shell, with its streams sent to files in a temporary folder that SetUp makes and
 * TearDown removes. The shipped world is the input and the reference for comparing bytes, so tests
 * write their outputs and broken copies to that folder instead.
 */
#include "worldtool/world_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "world/hooks_file.h"
#include "world/hex_map.h"
#include "testing/memory_files.h"
#include "worldtool/terrain_source.h"
#include "worldtool/world_survey.h"

namespace hexwend {

namespace {

namespace fs = std::filesystem;

// What one run leaves behind, whether it was called in process or started through the shell, so
// both kinds of test compare the same three things.
struct CommandRun {
  int status;
  std::string out;
  std::string err;
};

// Calls the command in process with fresh, empty strings, so out and err hold this run's text
// alone. The files belong to the caller and keep what a run wrote, which lets a test compile in
// one call and dump in the next.
CommandRun run(const std::vector<std::string>& arguments, Files& files) {
  CommandRun result;
  result.status = run_world_command(arguments, files, &result.out, &result.err);
  return result;
}

// The cases cover no command, an unknown one, missing or extra arguments, an unknown option,
// options without their value, one given twice, and options that need another or belong to another
// command.
TEST(WorldCommandsTest, UsageErrorsExitWithTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"paint", "world"},
      {"check"},
      {"check", "world", "extra"},
      {"compile", "terrain.src"},
      {"draw", "world"},
      {"draw", "world", "map.svg", "--colour", "red"},
      {"draw", "world", "map.svg", "--route"},
      {"draw", "world", "map.svg", "--game", "a.GAM", "--game", "b.GAM"},
      {"draw", "world", "map.svg", "--explored"},
      {"draw", "world", "map.svg", "--log"},
      {"recap", "world", "page.html"},
      {"recap", "world", "--log", "trip.jsonl"},
      {"recap", "world", "--log", "trip.jsonl", "page.html", "--explored"},
  };
  for (const auto& arguments : cases) {
    // A new set of files for each case, so that the count of opens below belongs to this case
    // alone.
    MemoryFiles files;
    CommandRun result = run(arguments, files);
    std::string line;
    for (const std::string& argument : arguments) line += argument + " ";
    EXPECT_EQ(result.status, kUsageError) << line;
    EXPECT_NE(result.err.find("usage: hexwend-world"), std::string::npos) << line;
    // No opens at all: the arguments are judged in full before a file is touched, so a mistyped
    // command cannot leave half of its work done.
    EXPECT_EQ(files.opens, 0) << line;
  }
}

TEST(WorldCommandsTest, HelpListsEveryCommand) {
  MemoryFiles files;
  CommandRun result = run({"--help"}, files);
  EXPECT_EQ(result.status, kDone);
  // The draw entry spans two lines and is matched with its line break and indent, so rewrapping
  // the help text means changing this list too.
  for (const char* command :
       {"check DIR", "compile SOURCE OUT", "dump FILE",
        "draw DIR OUT.svg [--route TRANSCRIPT] [--log JOURNEY.jsonl] [--game FILE.GAM]\n"
        "       [--explored] [--whole-map]\n",
        "recap DIR --log JOURNEY.jsonl OUT.html [--full]"}) {
    EXPECT_NE(result.out.find(command), std::string::npos) << command;
  }
}

TEST(WorldCommandsTest, VersionIsTheProgramsVersion) {
  MemoryFiles files;
  CommandRun result = run({"--version"}, files);
  EXPECT_EQ(result.status, kDone);
  EXPECT_EQ(result.out, "hexwend-world 1.1\n");
  EXPECT_EQ(files.opens, 0);
}

TEST(WorldCommandsTest, ARefusedSourceWritesNothing) {
  MemoryFiles files;
  files.contents["t.src"] = "record 1\n  next nowhere\nrecord 2\n  description \"unclosed\n";
  files.contents["terrain.dat"] = "old";
  CommandRun result = run({"compile", "t.src", "terrain.dat"}, files);
  EXPECT_EQ(result.status, kRefused);
  EXPECT_NE(result.err.find("t.src:4: the text has no closing double quote"), std::string::npos)
      << result.err;
  EXPECT_NE(result.err.find("t.src:2: unknown link"), std::string::npos) << result.err;
  // The old bytes show that the output is left alone until the whole source has been accepted.
  EXPECT_EQ(files.contents["terrain.dat"], "old");
  // This output does not exist beforehand, so the case also shows that a refusal creates no file,
  // not even an empty one.
  files.contents["m.src"] = "legend\n~ 1\ngrid\n";
  EXPECT_EQ(run({"compile", "m.src", "MAP.DAT"}, files).status, kRefused);
  EXPECT_FALSE(files.exists("MAP.DAT"));
}

// Record 2 comes first in the source and carries the label hall, which record 1 links to. The dump
// is therefore not the same text as the source, and the round trip is judged by compiling the dump
// and comparing the two compiled files.
TEST(WorldCommandsTest, CompileAndDumpGoRoundTrip) {
  MemoryFiles files;
  files.contents["t.src"] =
      "record 2 hall\n  description \"Guild hall\"\nrecord 1\n  description \"Town\"\n  next "
      "hall\n";
  CommandRun compiled = run({"compile", "t.src", "terrain.dat"}, files);
  ASSERT_EQ(compiled.status, kDone) << compiled.err;
  EXPECT_EQ(compiled.out, "wrote terrain.dat: 2 terrain records\n");
  CommandRun dumped = run({"dump", "terrain.dat"}, files);
  ASSERT_EQ(dumped.status, kDone);
  files.contents["again.src"] = dumped.out;
  ASSERT_EQ(run({"compile", "again.src", "again.dat"}, files).status, kDone);
  EXPECT_EQ(files.contents["again.dat"], files.contents["terrain.dat"]);
  // The link comes back as the number 2: the label hall is resolved when the source is compiled,
  // and the dump writes the record number in its place.
  EXPECT_NE(dumped.out.find("record 1\n  description \"Town\"\n  next 2\n"), std::string::npos)
      << dumped.out;
}

// Builds one compiled file of each kind, then offers each as a source. The refusal must recognise
// the kind from the content and name the dump command that turns the file back into text.
TEST(WorldCommandsTest, CompileGivenACompiledFilePointsToDump) {
  MemoryFiles files;
  files.contents["t.src"] = "record 1\n  description \"Town\"\n";
  files.contents["m.src"] = "legend\n~ 1\n. 2\nfill ~\ngrid 1\n.\n";
  ASSERT_EQ(run({"compile", "t.src", "terrain.dat"}, files).status, kDone);
  CommandRun map = run({"compile", "m.src", "MAP.DAT"}, files);
  ASSERT_EQ(map.status, kDone) << map.err;
  // The source draws a single cell, yet the file written is the full 147 x 98 codes, since the
  // fill symbol ~ stands for the cells outside the grid.
  EXPECT_EQ(map.out,
            "wrote MAP.DAT: a map of 147 x 98 codes (a grid of 1 x 1 from column 147, diagonal 1; "
            "the fill elsewhere)\n");
  for (const char* compiled : {"terrain.dat", "MAP.DAT"}) {
    // Sets the output back to known bytes for each round and keeps a copy for the comparison after
    // the run.
    std::string before = files.contents["out"] = "old";
    CommandRun result = run({"compile", compiled, "out"}, files);
    EXPECT_EQ(result.status, kRefused) << compiled;
    std::string kind = std::string(compiled) == "MAP.DAT" ? "map" : "terrain";
    EXPECT_EQ(result.err, std::string(compiled) + " is a compiled " + kind +
                              " file, not a source; 'hexwend-world dump " + compiled +
                              "' writes its source\nnothing written\n");
    EXPECT_EQ(files.contents["out"], before);
  }
}

TEST(WorldCommandsTest, DumpOfAMapFileCompilesBackToTheSameFile) {
  // A map file using `codes` terrain codes, 1 to codes, in a pattern.
  auto map_with_codes = [](int codes) {
    std::string text;
    for (int column = 1; column <= kMapColumns; ++column) {
      for (int diagonal = 1; diagonal <= kMapDiagonals; ++diagonal) {
        // Commas part the codes of one column, and the last diagonal ends the line. With 95 codes,
        // column 1 and diagonal 1 give 1 + 10 % 95 = 11. As 3 and 95 share no factor, the 98
        // diagonals of one column already reach all 95 codes; with 90 a column reaches 30, and
        // three neighbouring columns reach them all.
        text += std::to_string(1 + (column * 7 + diagonal * 3) % codes) +
                (diagonal < kMapDiagonals ? "," : "\r\n");
      }
    }
    return text;
  };
  MemoryFiles files;
  // The limit on symbols lies between the two sizes tried here: 95 codes must be refused and 90
  // must pass. A change in the number of symbols may need new sizes on both sides.
  files.contents["MAP.DAT"] = map_with_codes(95);
  CommandRun dumped = run({"dump", "MAP.DAT"}, files);
  ASSERT_EQ(dumped.status, kRefused) << "95 codes are more than the symbols";
  EXPECT_EQ(dumped.err, "MAP.DAT uses more terrain codes than a map source has symbols\n");

  files.contents["MAP.DAT"] = map_with_codes(90);
  dumped = run({"dump", "MAP.DAT"}, files);
  ASSERT_EQ(dumped.status, kDone) << dumped.err;
  files.contents["again.src"] = dumped.out;
  CommandRun again = run({"compile", "again.src", "again.DAT"}, files);
  ASSERT_EQ(again.status, kDone) << again.err;
  // Compared inside EXPECT_TRUE, so a mismatch is reported without printing two maps of more than
  // 14000 codes each.
  EXPECT_TRUE(files.contents["again.DAT"] == files.contents["MAP.DAT"]);
}

TEST(WorldCommandsTest, AMissingFileIsRefusedByName) {
  MemoryFiles files;
  CommandRun result = run({"dump", "nowhere.dat"}, files);
  EXPECT_EQ(result.status, kRefused);
  // Called in process, this complaint comes without the tool's name. The started program puts
  // hexwend-world: in front of the same complaint, as EveryComplaintIsOneLineUnderTheToolsName
  // checks.
  EXPECT_EQ(result.err, "File not found: nowhere.dat\n");
}

// A compile never writes a terrain file over a map file or the other way
// round unless told to; a file of its own kind, or a missing one, is written.
TEST(WorldCommandsTest, CompileRefusesToWriteOverAFileOfTheOtherKind) {
  MemoryFiles files;
  files.contents["t.src"] = "record 1\n  description \"Town\"\n";
  ASSERT_EQ(run({"compile", "t.src", "terrain.dat"}, files).status, kDone);
  std::string map_text;
  // One code to a line, unlike the comma-separated columns of the dump test above. The first case
  // below expects this layout to be recognised as a map file as well.
  for (int i = 0; i < kMapColumns * kMapDiagonals; ++i) map_text += "1\r\n";
  const std::string terrain_bytes = files.contents["terrain.dat"];
  // Each case gives the output name, what stands there before the run, the extra options and the
  // status wanted. A plain note is of neither kind, so it is written over without --force.
  const struct {
    std::string output;
    std::string there;  // "" for no file
    std::vector<std::string> options;
    int status;
  } cases[] = {
      {"MAP.DAT", map_text, {}, kRefused},
      {"MAP.DAT", map_text, {"--force"}, kDone},
      {"other.dat", terrain_bytes, {}, kDone},
      {"notes.txt", "a note\n", {}, kDone},
      {"new.dat", "", {}, kDone},
  };
  for (const auto& c : cases) {
    if (!c.there.empty()) files.contents[c.output] = c.there;
    std::vector<std::string> arguments = {"compile", "t.src", c.output};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    CommandRun result = run(arguments, files);
    EXPECT_EQ(result.status, c.status) << c.output << " " << result.err;
    // A run that is done leaves exactly the bytes that t.src compiled to at the start; a refused
    // one leaves what was there.
    EXPECT_EQ(files.contents[c.output], c.status == kDone ? terrain_bytes : c.there) << c.output;
    if (c.status == kRefused) {
      EXPECT_EQ(result.err,
                "hexwend-world: " + c.output +
                    " is a compiled map file, and t.src makes a terrain file; give --force to "
                    "write over it\nnothing written\n");
    }
    // Two cases share the name MAP.DAT, so the result of one is cleared before the next begins.
    files.contents.erase(c.output);
  }
  // And a map over a terrain file.
  std::ifstream map_source(fs::path(HEXWEND_SOURCE_DIR) / "world" / "map.src", std::ios::binary);
  // Takes the real map source from disk into the memory files, read as binary so that its line
  // ends arrive unchanged.
  std::stringstream map_source_text;
  map_source_text << map_source.rdbuf();
  files.contents["map.src"] = map_source_text.str();
  files.contents["terrain.dat"] = terrain_bytes;
  CommandRun result = run({"compile", "map.src", "terrain.dat"}, files);
  EXPECT_EQ(result.status, kRefused);
  EXPECT_NE(result.err.find("terrain.dat is a compiled terrain file, and map.src makes a map file"),
            std::string::npos)
      << result.err;
  EXPECT_EQ(files.contents["terrain.dat"], terrain_bytes);
  EXPECT_EQ(run({"compile", "map.src", "terrain.dat", "--force"}, files).status, kDone);
  // With --force the kind of the file really changes: what was a terrain file must now parse as a
  // map, whatever its name says.
  EXPECT_TRUE(parse_map(files.contents["terrain.dat"], "terrain.dat"));
}

// Messages show the bytes of a name that would not print as \xHH, all of them.
TEST(WorldCommandsTest, MessagesShowControlBytesEscaped) {
  MemoryFiles files;
  // The length 16 is given because the name holds a zero byte, at which a plain C string would
  // end. It counts 3 letters, the escape byte, 3 characters, 4 letters, the zero byte and the 4 of
  // .dat.
  std::string name = std::string("ter\x1b[2Jrain\0.dat", 16);
  CommandRun result = run({"dump", name}, files);
  EXPECT_EQ(result.status, kRefused);
  EXPECT_EQ(result.err, "File not found: ter\\x1B[2Jrain\\x00.dat\n");
  // The same escaping holds for a name that is no file: the unknown command is echoed with its
  // bell byte shown as \x07.
  result = run({"paint\x07"}, files);
  EXPECT_NE(result.err.find("unknown command paint\\x07 ("), std::string::npos) << result.err;
}

// The real program on the shipped world and on worlds broken on disk.
class WorldProgramTest : public ::testing::Test {
 protected:
  // Mixes the random device with the clock for the folder's name, so that test processes running
  // at the same time get folders of their own even where the device gives a repeatable sequence.
  void SetUp() override {
    std::mt19937_64 random(
        std::random_device{}() ^
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    folder_ = fs::temp_directory_path() / ("hexwend-world-test-" + std::to_string(random()));
    fs::create_directories(folder_);
  }
  // Runs after a failed ASSERT too, so a broken test leaves no folder behind.
  void TearDown() override { fs::remove_all(folder_); }

  // Reads in binary, so carriage returns survive the comparison of compiled files. A file that
  // cannot be opened gives an empty string, not an error.
  static std::string read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
  static void write(const fs::path& path, const std::string& text) {
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the program is started to read it.
    std::ofstream(path, std::ios::binary) << text;
  }
  // Single quotes keep spaces and other special characters in a path from the shell. The path
  // itself must not contain a single quote.
  static std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

  // Runs the program with the arguments, already quoted for the shell.
  CommandRun program(const std::string& arguments) {
    // Each run writes over out.txt and err.txt, so the result is read back before the next run
    // starts. A test must not use these two names in folder_ for files of its own.
    std::string command = quoted(fs::path(HEXWEND_BINARY_DIR) / "hexwend-world") + " " + arguments +
                          " >" + quoted(folder_ / "out.txt") + " 2>" + quoted(folder_ / "err.txt");
    int status = std::system(command.c_str());
    // On POSIX systems the exit code sits in the high byte: exit 2 comes back as 512, and 512 /
    // 256 is 2. A negative value, or one with low bits set as after a signal, becomes -1, which
    // matches none of the tool's statuses.
    int code = status >= 0 && status % 256 == 0 ? status / 256 : -1;  // the shell's exit status
    return {code, read(folder_ / "out.txt"), read(folder_ / "err.txt")};
  }

  // A copy of the shipped world that a test may break.
  fs::path copy_world() {
    // May be called once in a test, since copy_file throws when the target is already there.
    fs::path copy = folder_ / "world";
    fs::create_directories(copy);
    // Just these three files are taken, which leaves the copy without a WORLD.DAT or a README. The
    // title test relies on that to see the folder's name used.
    for (const char* name : {"MAP.DAT", "terrain.dat", "MODULES.DAT"})
      fs::copy_file(world_ / name, copy / name);
    return copy;
  }

  // Lies in the source tree, so it is for reading only; anything a test changes belongs in
  // folder_.
  fs::path world_ = fs::path(HEXWEND_SOURCE_DIR) / "world";
  fs::path folder_;
};

TEST_F(WorldProgramTest, TheShippedWorldIsPlayable) {
  CommandRun result = program("check " + quoted(world_));
  EXPECT_EQ(result.status, kDone) << result.out << result.err;
  EXPECT_NE(result.out.find(": playable"), std::string::npos) << result.out;
  // A map file holds 147 x 98 = 14406 codes, 73 more than the hexes counted here, so not every
  // code in the file is a hex of the map.
  EXPECT_NE(result.out.find("14333 hexes"), std::string::npos) << result.out;
  // Playable is not enough for the shipped world; it must pass without a single warning.
  EXPECT_EQ(result.out.find("warning"), std::string::npos) << result.out;
}

TEST_F(WorldProgramTest, ABrokenWorldIsRefusedWithEveryProblemNamed) {
  fs::path copy = copy_world();
  std::string terrain = read(copy / "terrain.dat");
  // Records have a fixed size, so cutting the file after 40 of them keeps records 1 to 40 whole
  // and leaves nothing half read.
  terrain.resize(40 * TerrainRecord::kSize);  // codes 41 and up lose their records
  write(copy / "terrain.dat", terrain);
  // One hook and no closing 999 line, so reading the list runs past the end of the file. Together
  // with the cut terrain file this gives two unrelated problems, and the check has to report both
  // in one run.
  write(copy / "MODULES.DAT", "Guard the caravan\r\n");
  CommandRun result = program("check " + quoted(copy));
  EXPECT_EQ(result.status, kRefused);
  EXPECT_NE(result.out.find("NOT playable"), std::string::npos);
  EXPECT_NE(result.out.find("problem: Bad record number: " + (copy / "MAP.DAT").string() +
                            " (terrain code 41 at"),
            std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("problem: Input past end of file: " + (copy / "MODULES.DAT").string()),
            std::string::npos)
      << result.out;
}

TEST_F(WorldProgramTest, TheExampleWorldIsPlayableAndItsSourcesRebuildItsFiles) {
  fs::path example = world_ / "examples" / "skerry";
  CommandRun result = program("check " + quoted(example));
  EXPECT_EQ(result.status, kDone) << result.out << result.err;
  EXPECT_NE(result.out.find("Description (WORLD.DAT): World of Skerry; example X3 85\n"
                            "  Long Night: Yule Week, Frostmonth, Snowmonth, Lentmonth\n"),
            std::string::npos)
      << result.out;
  EXPECT_EQ(result.out.find("warning"), std::string::npos) << result.out;
  std::string map_source = read(example / "map.src");
  // Counts line ends, so the last line must end in one too for the source to count as ten lines.
  EXPECT_EQ(std::count(map_source.begin(), map_source.end(), '\n'), 10) << "the ten-line world";
  for (const auto& [source, compiled] : {std::pair{"map.src", "MAP.DAT"}, {"terrain.src", "terrain.dat"}}) {
    // Rebuilt in the temporary folder and only compared with the example, so a wrong compile
    // cannot damage the files it is checked against.
    fs::path rebuilt = folder_ / compiled;
    result = program("compile " + quoted(example / source) + " " + quoted(rebuilt));
    ASSERT_EQ(result.status, kDone) << result.err;
    EXPECT_TRUE(read(rebuilt) == read(example / compiled)) << source << " and " << compiled << " differ";
  }
}

// Keeps the checked-in sources and the compiled files in step: whoever edits terrain.src or
// map.src has to compile it and store the result as well.
TEST_F(WorldProgramTest, TheShippedSourcesRebuildTheShippedFiles) {
  fs::path rebuilt = folder_ / "terrain.dat";
  CommandRun result = program("compile " + quoted(world_ / "terrain.src") + " " + quoted(rebuilt));
  ASSERT_EQ(result.status, kDone) << result.err;
  EXPECT_TRUE(read(rebuilt) == read(world_ / "terrain.dat"))
      << "world/terrain.src and world/terrain.dat differ";
  fs::path map = folder_ / "MAP.DAT";
  result = program("compile " + quoted(world_ / "map.src") + " " + quoted(map));
  ASSERT_EQ(result.status, kDone) << result.err;
  EXPECT_TRUE(read(map) == read(world_ / "MAP.DAT")) << "world/map.src and world/MAP.DAT differ";
  // The dump of the shipped terrain file compiles back to the same bytes.
  result = program("dump " + quoted(world_ / "terrain.dat"));
  ASSERT_EQ(result.status, kDone) << result.err;
  write(folder_ / "dumped.src", result.out);
  // Writes over the terrain file made at the start of the test. It is a file of the same kind, so
  // no --force is needed.
  ASSERT_EQ(program("compile " + quoted(folder_ / "dumped.src") + " " + quoted(rebuilt)).status, kDone);
  EXPECT_TRUE(read(rebuilt) == read(world_ / "terrain.dat"));
}

TEST_F(WorldProgramTest, TheShippedHooksAreManyAndEnded) {
  std::string text = read(world_ / "MODULES.DAT");
  HookList list = parse_hooks(text);
  // The list must be closed by its end marker, not merely run out.
  EXPECT_TRUE(list.has_marker);
  EXPECT_GE(list.hooks.size(), 40u);
  size_t quoted_with_comma = 0;
  for (const std::string& hook : list.hooks) {
    EXPECT_FALSE(hook.empty());
    EXPECT_LT(hook.size(), 80u) << hook;  // a job offer fits one line of the screen
    // A comma still present after parsing shows that the hook was taken whole and not split there
    // as two values. The count must be above zero, or the shipped file would not exercise this.
    if (hook.find(',') != std::string::npos) ++quoted_with_comma;
  }
  EXPECT_GT(quoted_with_comma, 0u);
  // The three digits with carriage return and line feed are five bytes, so the marker is the very
  // last line of the file.
  EXPECT_EQ(text.substr(text.size() - 5), "999\r\n");
}

// Surveys the world in process with DiskFiles, since the counts wanted here come from the survey's
// own fields and not from printed text.
TEST_F(WorldProgramTest, TheShippedWorldHasBothKindsOfPlaceAndItsLandings) {
  DiskFiles files;
  WorldSurvey survey = survey_world(files, world_.string());
  int special = 0;
  int marked_only = 0;
  for (const PlaceSummary& place : survey.places) {
    // A special place must be marked too, so marked_only counts the places that are marked and
    // nothing more.
    EXPECT_TRUE(place.marked) << place.description;
    (place.special ? special : marked_only)++;
  }
  EXPECT_GE(special, 5);
  EXPECT_GE(marked_only, 5);
  EXPECT_GT(survey.landing_hexes, 10);
}

TEST_F(WorldProgramTest, DrawsAnSvgWithOneHexPerCellThatParsesAsXml) {
  fs::path svg = folder_ / "map.svg";
  fs::path transcript = folder_ / "trip.txt";
  // The route ends at column 81, diagonal 45, and the saved game below begins with the same pair.
  write(transcript,
        "Vertical:D 4          Diagonal: 86   Numeric Vertical= 82   Horizontal= 45 \r\n"
        "Vertical:C 4          Diagonal: 85   Numeric Vertical= 81   Horizontal= 45 \r\n");
  fs::path game = folder_ / "trip.GAM";
  write(game, "81,45,585,12,\"Temparate Zone\",\"\",14.5,0,\"Y\",1,\"\",14.5,0,10\r\n");
  CommandRun result = program("draw " + quoted(world_) + " " + quoted(svg) + " --route " +
                              quoted(transcript) + " --game " + quoted(game));
  ASSERT_EQ(result.status, kDone) << result.err;
  fs::path script = folder_ / "count.py";
  // Counts the use elements in the hexes group and their distinct x and y pairs, then the route
  // and party groups. Equal first and second numbers mean that no two hexes lie on the same spot.
  // Malformed XML makes the parser raise, and python3 then exits with a failure.
  write(script,
        "import sys, xml.etree.ElementTree as ET\n"
        "ns = {'s': 'http://www.w3.org/2000/svg'}\n"
        "root = ET.parse(sys.argv[1]).getroot()\n"
        "hexes = root.find(\".//s:g[@id='hexes']\", ns)\n"
        "uses = hexes.findall('.//s:use', ns)\n"
        "print(len(uses), len({(u.get('x'), u.get('y')) for u in uses}),\n"
        "      len(root.findall(\".//s:g[@id='route']\", ns)), "
        "len(root.findall(\".//s:g[@id='party']\", ns)))\n");
  std::string command =
      "python3 " + quoted(script) + " " + quoted(svg) + " >" + quoted(folder_ / "count.txt");
  ASSERT_EQ(std::system(command.c_str()), 0) << "the SVG does not parse as XML";
  EXPECT_EQ(read(folder_ / "count.txt"), "14333 14333 1 1\n");
}

// By identity: the same name, another spelling of it, a hard link and a
// symbolic link all lead to the source, which stays as it was.
TEST_F(WorldProgramTest, CompileRefusesToWriteOverItsOwnSource) {
  fs::path source = folder_ / "terrain.src";
  fs::copy_file(world_ / "terrain.src", source);
  std::string before = read(source);
  // A hard link is a full name of the same file, so comparing paths, even resolved ones, would not
  // reveal it; the symbolic link needs following instead.
  fs::create_hard_link(source, folder_ / "hard.src");
  fs::create_symlink(source, folder_ / "soft.src");
  fs::path spellings[] = {source, folder_ / "." / "terrain.src", folder_ / "hard.src",
                          folder_ / "soft.src"};
  for (const fs::path& output : spellings) {
    CommandRun result = program("compile " + quoted(source) + " " + quoted(output));
    EXPECT_EQ(result.status, kRefused) << output;
    EXPECT_NE(result.err.find("is the source " + source.string() + " itself"), std::string::npos)
        << result.err;
    // Checked after each spelling, as output opened before the comparison would already have
    // emptied the source.
    EXPECT_EQ(read(source), before) << output;
  }
  // The same source compiles to another name, so the refusals above come from the output and not
  // from the source.
  EXPECT_EQ(program("compile " + quoted(source) + " " + quoted(folder_ / "terrain.dat")).status,
            kDone);
}

TEST_F(WorldProgramTest, DrawWritesThePictureToStandardOutputForADash) {
  fs::path svg = folder_ / "map.svg";
  ASSERT_EQ(program("draw " + quoted(world_) + " " + quoted(svg)).status, kDone);
  CommandRun result = program("draw " + quoted(world_) + " -");
  EXPECT_EQ(result.status, kDone) << result.err;
  // Both ways of writing must give the same bytes, with no report mixed into the picture.
  EXPECT_EQ(result.out, read(svg));
  EXPECT_EQ(result.err, "");
  // The dash must not be taken as a file name; the program runs in the test's own working folder,
  // so such a file would turn up here.
  EXPECT_FALSE(fs::exists("-"));
}

TEST_F(WorldProgramTest, RecapWritesThePageToStandardOutputForADash) {
  fs::path log = folder_ / "trip.jsonl";
  // The line end stands in a string of its own, because inside the raw string \n would be a
  // backslash and an n.
  write(log, R"({"version":1,"type":"day","session_day":1,"column":82,"diagonal":45})" "\n");
  fs::path page = folder_ / "page.html";
  ASSERT_EQ(program("recap " + quoted(world_) + " --log " + quoted(log) + " " + quoted(page)).status,
            kDone);
  CommandRun result = program("recap " + quoted(world_) + " --log " + quoted(log) + " -");
  EXPECT_EQ(result.status, kDone) << result.err;
  EXPECT_EQ(result.out, read(page));
  EXPECT_EQ(result.err, "");
  EXPECT_FALSE(fs::exists("-"));
}

TEST_F(WorldProgramTest, AFileOfTheWrongKindIsRefusedInAFewLines) {
  // A transcript given in place of the journey log: every line is a problem.
  fs::path transcript = folder_ / "trip.txt";
  std::string text;
  for (int i = 0; i < 500; ++i) text += "Vertical:B 1  Diagonal: 9\r\n";
  write(transcript, text);
  CommandRun result = program("draw " + quoted(world_) + " " + quoted(folder_ / "map.svg") +
                              " --log " + quoted(transcript));
  EXPECT_EQ(result.status, kRefused);
  // Twenty problems are listed, then one line for the other 500 - 20 = 480, then the line saying
  // that nothing was written: 22 in all.
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 22) << result.err;
  EXPECT_NE(result.err.find("hexwend-world: ... and 480 more problems\n"
                            "hexwend-world: nothing written\n"),
            std::string::npos)
      << result.err;
}

TEST_F(WorldProgramTest, DrawRefusesARouteOffTheMap) {
  fs::path transcript = folder_ / "trip.txt";
  // Diagonal 98 is within the 98 codes that a map file stores for a column, yet column 2 has no
  // such hex. The complaint names column 2 and diagonal 98, the pair from the two numeric fields
  // and not the 99 earlier in the line.
  write(transcript, "Vertical:B 1 Diagonal: 99 Numeric Vertical= 2 Horizontal= 98 \r\n");
  CommandRun result = program("draw " + quoted(world_) + " " + quoted(folder_ / "map.svg") +
                              " --route " + quoted(transcript));
  EXPECT_EQ(result.status, kRefused);
  EXPECT_NE(result.err.find(transcript.string() + ":1: column 2, diagonal 98 is off the map"),
            std::string::npos)
      << result.err;
  EXPECT_FALSE(fs::exists(folder_ / "map.svg"));
}

TEST_F(WorldProgramTest, CompileToStandardOutputWritesTheFileAndNothingElse) {
  for (auto [source, compiled] : {std::pair{"terrain.src", "terrain.dat"}, std::pair{"map.src", "MAP.DAT"}}) {
    CommandRun result = program("compile " + quoted(world_ / source) + " -");
    EXPECT_EQ(result.status, kDone) << result.err;
    // The report that a compile to a named file prints, such as wrote terrain.dat, would spoil the
    // bytes here. It must be left out altogether, as the error stream has to be empty too.
    EXPECT_TRUE(result.out == read(world_ / compiled)) << source << " to standard output";
    EXPECT_EQ(result.err, "") << source;
  }
  EXPECT_FALSE(fs::exists("-")) << "a file named - was written";
}

TEST_F(WorldProgramTest, EveryComplaintIsOneLineUnderTheToolsName) {
  write(folder_ / "bad.src", "record 1\nx\n");
  struct Case {
    std::string arguments;
    int status;
    // Also holds for usage errors: the reason and the usage text share one line.
    size_t lines;
  };
  const Case cases[] = {
      {"", kUsageError, 1},
      {"paint world", kUsageError, 1},
      {"compile only-one", kUsageError, 1},
      {"dump " + quoted(folder_ / "nowhere.dat"), kRefused, 1},
      // The source's problem, then that nothing was written.
      {"compile " + quoted(folder_ / "bad.src") + " -", kRefused, 2},
  };
  for (const Case& c : cases) {
    CommandRun result = program(c.arguments);
    EXPECT_EQ(result.status, c.status) << c.arguments;
    size_t lines = 0;
    // Steps from the start of one line to the start of the next, checking that the 15 characters
    // of the tool's name, colon and space open each.
    for (size_t start = 0; start < result.err.size(); start = result.err.find('\n', start) + 1) {
      EXPECT_EQ(result.err.compare(start, 15, "hexwend-world: "), 0) << c.arguments << ": " << result.err;
      ++lines;
      // The last line may lack a line end. The step above would then add 1 to npos, which wraps to
      // 0, and the loop would start over without end.
      if (result.err.find('\n', start) == std::string::npos) break;
    }
    EXPECT_EQ(lines, c.lines) << c.arguments << ": " << result.err;
    EXPECT_EQ(result.out, "") << c.arguments;
  }
}

TEST_F(WorldProgramTest, HelpGivesTheExitStatuses) {
  CommandRun result = program("--help");
  EXPECT_EQ(result.status, kDone);
  EXPECT_NE(result.out.find("Exit status: 0 done, 1 the input was refused or a file failed"),
            std::string::npos) << result.out;
}

}  // namespace

namespace {

// A dot names no folder by itself, and a path with a closing slash has an empty last part, so the
// tool must work out the real folder before it can use its name in the title.
TEST_F(WorldProgramTest, TheTitleNamesTheWorldAlsoWhenItsFolderIsGivenAsADot) {
  fs::path copy = copy_world();
  fs::path named = folder_ / "Mistvale";
  fs::rename(copy, named);
  const struct {
    std::string folder;  // as typed, from the folder the command runs in
    std::string run_in;
    std::string title;
  } kCases[] = {
      {".", named.string(), "World map of Mistvale"},
      {"./", named.string(), "World map of Mistvale"},
      {"Mistvale/", folder_.string(), "World map of Mistvale"},
  };
  for (const auto& c : kCases) {
    // Takes away the last case's picture, which has the same title and would otherwise let a run
    // that wrote nothing pass.
    fs::remove(folder_ / "map.svg");
    // Built by hand instead of through program, because the command has to run from another folder
    // for the relative names to mean anything.
    std::string command = "cd " + quoted(c.run_in) + " && " +
                          quoted(fs::path(HEXWEND_BINARY_DIR) / "hexwend-world") + " draw " +
                          quoted(c.folder) + " " + quoted(folder_ / "map.svg") + " >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << c.folder;
    std::string svg = read(folder_ / "map.svg");
    EXPECT_NE(svg.find("<title>" + c.title + "</title>"), std::string::npos) << c.folder;
  }
  // With a README heading, the world's own name.
  write(named / "README.md", "# Mistvale, a world of fog\n");
  ASSERT_EQ(program("draw " + quoted(named) + " " + quoted(folder_ / "map.svg")).status, kDone);
  EXPECT_NE(read(folder_ / "map.svg").find("<title>World map: Mistvale, a world of fog</title>"),
            std::string::npos);
}

}  // namespace

namespace {

// A day line of a journey log at a hex of the sample world, with more fields.
std::string logged_day(int column, int diagonal, const std::string& more = "") {
  // The text in more goes in just before the closing brace, so it must be empty or start with a
  // comma. The session day is 1 on every line made here.
  return R"({"version":1,"type":"day","session_day":1,"column":)" + std::to_string(column) +
         R"(,"diagonal":)" + std::to_string(diagonal) + more + "}\n";
}

// A log field of the wrong type is refused by file and line, never a crash;
// both readers of the log say the same.
TEST_F(WorldProgramTest, ALogFieldOfTheWrongTypeIsRefusedByLine) {
  const struct {
    std::string line;
    std::string reason;
  } kCases[] = {
      {logged_day(82, 46, R"(,"stay":1)"), "stay is a number, not true or false"},
      {R"({"version":1,"type":"menu","action":"teleport","changes":{"position":3}})" "\n",
       "changes.position is a number, not an object"},
      {R"({"version":1,"type":"menu","action":"change_food","changes":{"food_days":3}})" "\n",
       "changes.food_days is a number, not an object"},
  };
  fs::path log = folder_ / "trip.jsonl";
  fs::path out = folder_ / "out.file";
  for (const auto& c : kCases) {
    write(log, logged_day(82, 45) + c.line);
    for (const std::string& command :
         {"recap " + quoted(world_) + " --log " + quoted(log) + " " + quoted(out),
          "draw " + quoted(world_) + " " + quoted(out) + " --log " + quoted(log)}) {
      CommandRun result = program(command);
      EXPECT_EQ(result.status, kRefused) << command << "\n" << result.err;
      // Compared in full, so the two commands must word the complaint alike, with a nested field
      // named by its path, as in changes.position.
      EXPECT_EQ(result.err, "hexwend-world: " + log.string() + ":2: " + c.reason +
                                "\nhexwend-world: nothing written\n");
      EXPECT_FALSE(fs::exists(out));
    }
  }
}

// A line torn by a full disk, with the next session's first line after it:
// the page and the map are made from the rest, and the warning names it.
TEST_F(WorldProgramTest, ATornLineInTheMiddleIsLeftOutWithAWarning) {
  fs::path log = folder_ / "trip.jsonl";
  write(log, logged_day(82, 45) + R"({"version":1,"type":"day","session_day":2,"col)" +
                 logged_day(82, 46));
  fs::path transcript = folder_ / "trip.txt";
  // Here the cut line does have its line end, so just that one position is missing and the route
  // keeps its first and last.
  write(transcript,
        "Vertical:D 4  Diagonal: 86   Numeric Vertical= 82   Horizontal= 45 \r\n"
        "Vertical:D 4  Diagonal: 87   Numeric Verti\r\n"
        "Vertical:D 4  Diagonal: 87   Numeric Vertical= 82   Horizontal= 46 \r\n");
  const struct {
    std::string command;
    std::string warning;
  } kCases[] = {
      {"recap " + quoted(world_) + " --log " + quoted(log) + " -",
       log.string() + ":2: not a JSON object, left out"},
      {"draw " + quoted(world_) + " - --log " + quoted(log),
       log.string() + ":2: not a JSON object, left out"},
      {"draw " + quoted(world_) + " - --route " + quoted(transcript),
       transcript.string() + ":2: a position line cut short, left out"},
  };
  for (const auto& c : kCases) {
    CommandRun result = program(c.command);
    EXPECT_EQ(result.status, kDone) << c.command << "\n" << result.err;
    // One warning and nothing else: a cut line does not turn into a refusal, and the status stays
    // at done.
    EXPECT_EQ(result.err, "hexwend-world: warning: " + c.warning + "\n");
    EXPECT_NE(result.out.find("</svg>"), std::string::npos) << c.command;
  }
}

TEST_F(WorldProgramTest, TheRecapWritesUtf8AsItIs) {
  fs::path log = folder_ / "trip.jsonl";
  // Escaped in the log, as the game writes it, and written as UTF-8 bytes.
  write(log, logged_day(82, 45,
                        R"(,"terrain":"For\u00eat de Br\u00e9c\u00e9liande","month":"Mai)"
                        "\xe2\x80\x94\xc3\xa9t\xc3\xa9\""));
  CommandRun result = program("recap " + quoted(world_) + " --log " + quoted(log) + " -");
  ASSERT_EQ(result.status, kDone) << result.err;
  // The literal is split before the c because c is a hex digit and would be read as part of the
  // escape before it.
  EXPECT_NE(result.out.find("For\xc3\xaat de Br\xc3\xa9" "c\xc3\xa9liande"), std::string::npos);
  EXPECT_NE(result.out.find("Mai\xe2\x80\x94\xc3\xa9t\xc3\xa9"), std::string::npos);
  // 195 is the value of the byte \xc3. This reference would appear if the page escaped UTF-8 byte
  // by byte instead of passing it through.
  EXPECT_EQ(result.out.find("&#195;"), std::string::npos);
}

// What stands at an output's name and is no regular file is written into
// (a pipe, a device), or refused (a folder); it is never replaced by a file.
TEST_F(WorldProgramTest, AnOutputThatIsNoRegularFileIsNeverReplaced) {
  fs::path fifo = folder_ / "pipe.svg";
  ASSERT_EQ(std::system(("mkfifo " + quoted(fifo)).c_str()), 0);
  // The closing & lets the shell return at once, while cat waits on the pipe in the background for
  // a writer.
  std::string reader = "cat " + quoted(fifo) + " >" + quoted(folder_ / "read.svg") + " &";
  ASSERT_EQ(std::system(reader.c_str()), 0);
  // The reader may not have opened the pipe yet: its writer waits for it.
  CommandRun drawn;
  // A draw that comes before cat has opened the pipe is refused, so it is tried up to 50 times
  // with a tenth of a second between, about five seconds of waiting in all.
  for (int tries = 0; tries < 50; ++tries) {
    drawn = program("draw " + quoted(world_) + " " + quoted(fifo));
    if (drawn.status == kDone) break;
    std::system("sleep 0.1");
  }
  EXPECT_EQ(drawn.status, kDone) << drawn.err;
  EXPECT_TRUE(fs::is_fifo(fifo));
  // The pause gives the background cat time to finish its copy before the test reads it.
  std::system("wait; sleep 0.2");
  EXPECT_NE(read(folder_ / "read.svg").find("</svg>"), std::string::npos);

  // The reader has gone once the drawing ended, so the pipe has none now. The compile must say so
  // and stop, where an ordinary open for writing would wait for a reader.
  CommandRun no_reader = program("compile " + quoted(world_ / "terrain.src") + " " + quoted(fifo));
  EXPECT_EQ(no_reader.status, kRefused);
  EXPECT_NE(no_reader.err.find("a pipe with no reader"), std::string::npos) << no_reader.err;
  EXPECT_TRUE(fs::is_fifo(fifo));

  // On Linux each write to this device fails as if the disk were full, which gives a write error
  // without filling a real disk.
  CommandRun full = program("draw " + quoted(world_) + " /dev/full");
  EXPECT_EQ(full.status, kRefused);
  EXPECT_EQ(full.err, "hexwend-world: Disk full: /dev/full\n");
  // Still a device afterwards: an output put in place by renaming a finished file over the name
  // would have replaced it.
  EXPECT_TRUE(fs::is_character_file("/dev/full"));

  fs::create_directory(folder_ / "folder.svg");
  CommandRun folder = program("draw " + quoted(world_) + " " + quoted(folder_ / "folder.svg"));
  EXPECT_EQ(folder.status, kRefused);
  EXPECT_NE(folder.err.find("a folder, not a file"), std::string::npos) << folder.err;
}

// A full standard output is a failure, whatever the command wrote to it.
TEST_F(WorldProgramTest, AFullStandardOutputExitsWithOne) {
  // The first item is spelled out as a std::string so that all three in the braces have one type.
  // They cover a text from memory, a report and a picture.
  for (const std::string& arguments :
       {std::string("--help"), "check " + quoted(world_), "draw " + quoted(world_) + " -"}) {
    // Not run through program, which sends standard output to a file of its own.
    std::string command = quoted(fs::path(HEXWEND_BINARY_DIR) / "hexwend-world") + " " +
                          arguments + " >/dev/full 2>" + quoted(folder_ / "err.txt");
    int status = std::system(command.c_str());
    // Decodes the shell's status as program does, with -1 for anything that was not a normal exit.
    EXPECT_EQ(status >= 0 && status % 256 == 0 ? status / 256 : -1, 1) << arguments;
    EXPECT_EQ(read(folder_ / "err.txt"), "hexwend-world: the output could not be written\n")
        << arguments;
  }
}

}  // namespace

namespace {

size_t occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  // Searching again from one place further on would also count overlapping matches, but the tags
  // looked for here cannot overlap themselves.
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// The players' page holds the hexes the party saw and nothing the referee
// alone knows: no other hex, no place it never saw, no notes, no help-menu
// actions, no teleport. The referee's page holds them all, the set-up's
// actions in a row of their own before the first day.
TEST_F(WorldProgramTest, ThePlayersRecapHidesTheUnexploredMapAndTheRefereesNotes) {
  fs::path log = folder_ / "trip.jsonl";
  // The food change carries session day 0, before any day, and so belongs to the set-up. The
  // teleport stands between the two days and explains the jump from 20, 20 to 30, 30. The odd
  // capitals in the terrain names tell raw log text from text tidied for the players.
  write(log,
        R"({"version":1,"type":"session_start","session_day":0,"seed":5})" "\n"
        R"({"version":1,"type":"menu","session_day":0,"option":4,"action":"change_food","changes":{"food_days":{"old":16,"new":9}}})" "\n" +
            logged_day(20, 20, R"(,"terrain":"Old oak FOREst","notes":"The hermit is a spy")") +
            R"({"version":1,"type":"menu","session_day":1,"option":5,"action":"teleport","changes":{"position":{"old":{"column":20,"diagonal":20},"new":{"column":30,"diagonal":30}}}})" "\n" +
            logged_day(30, 30, R"(,"terrain":"FATHomless OCEAn","stay":true)"));
  CommandRun players = program("recap " + quoted(world_) + " --log " + quoted(log) + " -");
  CommandRun full = program("recap " + quoted(world_) + " --log " + quoted(log) + " - --full");
  ASSERT_EQ(players.status, kDone) << players.err;
  ASSERT_EQ(full.status, kDone) << full.err;

  // Two days, each hex with its six neighbours.
  size_t hexes_start = players.out.find("<g id=\"hexes\"");
  ASSERT_NE(hexes_start, std::string::npos);
  // The terrain hexes end where the players' three states are laid over them.
  size_t hexes_end = players.out.find("<g id=\"seen\"", hexes_start);
  std::string hexes = players.out.substr(hexes_start, hexes_end - hexes_start);
  // 2 x (1 + 6) = 14: the two hexes are ten columns and ten diagonals apart, so they share no
  // neighbour.
  EXPECT_EQ(occurrences(hexes, "<use "), 14u);
  EXPECT_GT(occurrences(full.out, "<use "), 14000u) << "the referee's map is the whole world";
  // The capitals FOREst and FATHomless are listed because the players' page must show the tidied
  // names checked below, while the referee's page keeps the log's spelling.
  for (const char* hidden : {"The hermit is a spy", "Marrowick", "change_food", "teleport",
                             "Teleport", "FOREst", "FATHomless", "Referee"}) {
    EXPECT_EQ(players.out.find(hidden), std::string::npos) << hidden;
  }
  EXPECT_NE(players.out.find("Old oak forest"), std::string::npos);
  EXPECT_NE(players.out.find("Fathomless ocean"), std::string::npos);
  // The players still learn that the party did not walk, but in neutral words, since the word
  // teleport is itself among the hidden ones.
  EXPECT_NE(players.out.find("<td class=\"travel\">Travelled by other means</td>"),
            std::string::npos);
  EXPECT_NE(players.out.find("Travelled by other means (1)"), std::string::npos) << "in the legend";

  for (const char* shown : {"The hermit is a spy", "Marrowick", "Old oak FOREst", "Teleport (1)"}) {
    EXPECT_NE(full.out.find(shown), std::string::npos) << shown;
  }
  EXPECT_NE(full.out.find("<tr>\n<td>set-up</td>\n"), std::string::npos);
  size_t setup = full.out.find("<td>set-up</td>");
  // The tag is left open, so a day row with further classes after day is found as well.
  size_t first_day = full.out.find("<tr class=\"day");
  EXPECT_LT(setup, first_day) << "the set-up row comes before the first day";
  // Cuts out the text from the set-up cell to the first day row, so that the food change is looked
  // for in this row and not somewhere later on the page.
  std::string setup_row = full.out.substr(setup, first_day - setup);
  EXPECT_NE(setup_row.find("<td class=\"events\">help menu: change_food, food_days 16 to 9</td>"),
            std::string::npos)
      << setup_row;
  EXPECT_EQ(players.out.find("set-up"), std::string::npos);
}

// The world's own name (WORLD.DAT) titles its maps and recap.
TEST_F(WorldProgramTest, AWorldsOwnNameTitlesItsPictures) {
  // The example brings its own WORLD.DAT, whose description the check prints as World of Skerry;
  // example X3 85. The title uses just Skerry from it.
  fs::path skerry = world_ / "examples" / "skerry";
  CommandRun drawn = program("draw " + quoted(skerry) + " -");
  ASSERT_EQ(drawn.status, kDone) << drawn.err;
  EXPECT_NE(drawn.out.find("<title>World map: Skerry</title>"), std::string::npos);
  EXPECT_NE(drawn.out.find("width=\"100%\" height=\"100%\" viewBox=\"0.0 0.0 "), std::string::npos)
      << "the picture fits the window";
}

}  // namespace

}  // namespace hexwend
