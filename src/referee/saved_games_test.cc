#include "referee/saved_games.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "console/file_error.h"
#include "console/number_text.h"
#include "referee/road_save.h"
#include "run/route.h"
#include "testing/test_world.h"

namespace hexwend {

namespace {

const std::string kExampleLine =
    "23,45,585,12,\"Temparate Zone\",\"\",14.5,0,\"Y\",1,\"\",14.5,0,10\r\n";

// Every field a saved game touches, and the position and flag a load sets, as
// one text, so that a test can see at once whether any of them moved.
std::string saved_fields(const GameState& s) {
  std::ostringstream out;
  out << s.saved_position.column << '|' << s.saved_position.diagonal << '|' << s.year << '|'
      << s.julian_day << '|' << s.climate_zone << '|' << s.legacy_text << '|' << s.water_days << '|'
      << s.day_log.number() << '|' << s.mounts_answer << '|' << s.mounted.number() << '|'
      << s.over_water_answer << '|' << s.flying.number() << '|' << s.food_days << '|'
      << s.position.column << '|' << s.position.diagonal << '|' << s.game_loaded;
  return out.str();
}

class SavedGamesTest : public ::testing::Test {
 protected:
  SavedGamesTest() : world({TerrainRecord::make("Open PLAINS")}) {}

  // The party of the example: column 23, diagonal 45, day 12 of 585, and so on.
  void set_example_party() {
    GameState& s = world.game.state;
    world.place_party(23, 45);
    s.year = 585;
    s.julian_day = 12;
    s.climate_zone = "Temparate Zone";
    s.water_days = 14.5;
    s.day_log.set(false);
    s.mounts_answer = "Y";
    s.mounted.set(true);
    s.over_water_answer = "";
    s.flying.set(false);
    s.food_days = 10;
  }

  TestWorld world;
  GameState& state = world.game.state;
  MemoryFiles& files = world.files;
};

TEST_F(SavedGamesTest, SaveWritesTheExampleLineByteForByte) {
  set_example_party();
  world.type({"trip"});
  EXPECT_TRUE(save_game(world.game));
  EXPECT_EQ(files.contents["trip.GAM"], kExampleLine);
  EXPECT_EQ(world.terminal.screen()[0], "SAVE GAME AS:? trip");
}

// Saves and both loads take the name alike: .GAM is added unless the name
// ends with it already, and an empty name is asked again.
// The world tool finds the party where the game saved it, in a game saved
// by hand and in the autosave, whose items go on after the layout's.
TEST_F(SavedGamesTest, TheWorldToolReadsThePartysHexFromWhatTheGameSaved) {
  set_example_party();
  world.place_party(131, 7);
  EXPECT_TRUE(save_game_as(world.game, "trip.GAM"));
  files.contents["AUTOSAVE.GAM"] = autosave_text(state, JourneyResume{});
  for (const char* name : {"trip.GAM", "AUTOSAVE.GAM"}) {
    SavedPosition saved = read_saved_position(files.contents[name], name);
    ASSERT_TRUE(saved.errors.empty()) << saved.errors.front().text();
    EXPECT_EQ(saved.position, (HexPosition{131, 7})) << name;
  }
}

TEST_F(SavedGamesTest, TheTypedNameNamesTheGamFile) {
  struct Case {
    std::vector<std::string> typed;
    std::string file;
  } cases[] = {
      {{"trip"}, "trip.GAM"},
      {{"trip.GAM"}, "trip.GAM"},
      {{"Marrowick.gam"}, "Marrowick.gam"},
      {{"  Trip  "}, "Trip.GAM"},
      {{"", "  ", ".GAM", "trip"}, "trip.GAM"},
  };
  world.place_party(23, 45);
  for (const Case& c : cases) {
    files.contents.clear();
    for (const std::string& line : c.typed) world.terminal.type(line);
    EXPECT_EQ(save_game(world.game).value(), c.file);
    EXPECT_TRUE(files.exists(c.file)) << c.typed.back();
    EXPECT_EQ(files.contents.size(), 1u) << c.typed.back();

    for (FileResult<std::string> (*load)(Game&) : {load_game, load_short_game}) {
      world.game.state.game_loaded = false;
      for (const std::string& line : c.typed) world.terminal.type(line);
      EXPECT_EQ(load(world.game).value(), c.file);
      EXPECT_EQ(world.game.state.game_loaded, 1) << c.typed.back();
    }
    EXPECT_EQ(world.terminal.keys_left(), 0u) << c.typed.back();
  }
}

TEST_F(SavedGamesTest, SaveThenLoadRestoresEveryFieldAndThePosition) {
  world.place_party(101, 7);
  state.year = -12;
  state.julian_day = 300;
  state.climate_zone = "Sub-Arctic, cold";
  state.legacy_text = "kept";
  state.water_days = -2.25;
  state.day_log.set(true);
  state.mounts_answer = "YES";
  state.mounted.set(true);
  state.over_water_answer = "N";
  state.flying.set(true);
  state.food_days = -7;
  state.game_loaded = true;  // as a load sets it
  std::string before = saved_fields(state);
  world.type({"trip", "trip"});
  EXPECT_TRUE(save_game(world.game));

  world.game.state = GameState{};
  state.underwater = true;
  state.hex_miles = 22;
  EXPECT_TRUE(load_game(world.game));
  EXPECT_EQ(saved_fields(state), before);
  EXPECT_EQ(state.underwater, 1) << "not part of a saved game";
  EXPECT_EQ(state.hex_miles, 22) << "not part of a saved game";
}

TEST_F(SavedGamesTest, LoadPlacesThePartyAndMarksTheGameLoaded) {
  files.contents["trip.GAM"] = kExampleLine;
  world.place_party(1, 1);
  world.type({"trip"});
  EXPECT_TRUE(load_game(world.game));
  EXPECT_EQ(state.position.column, 23);
  EXPECT_EQ(state.position.diagonal, 45);
  EXPECT_EQ(state.saved_position.column, 23);
  EXPECT_EQ(state.saved_position.diagonal, 45);
  EXPECT_EQ(state.game_loaded, 1);
  EXPECT_EQ(state.water_days, 14.5f);
  EXPECT_EQ(state.food_days, 10);
  EXPECT_EQ(world.terminal.screen()[1], "LOAD GAME:? trip");
}

TEST_F(SavedGamesTest, TextsReadAlikeWithOrWithoutQuotes) {
  files.contents["bare.GAM"] = "23,45,585,12,Temparate Zone,,14.5,0,Y,1,,14.5,0,10\r\n";
  files.contents["quoted.GAM"] = kExampleLine;
  world.type({"bare"});
  EXPECT_TRUE(load_game(world.game));
  std::string bare = saved_fields(state);
  world.game.state = GameState{};
  world.type({"quoted"});
  EXPECT_TRUE(load_game(world.game));
  EXPECT_EQ(bare, saved_fields(state));
  EXPECT_EQ(state.mounts_answer, "Y");
  EXPECT_EQ(state.climate_zone, "Temparate Zone");
}

// An editor may write a UTF-8 byte-order mark before the first item.
TEST_F(SavedGamesTest, AByteOrderMarkAtTheStartIsNotPartOfTheGame) {
  const std::string kMark = "\xEF\xBB\xBF";
  const std::string kShortLine = "23,45,585,12,\"Temparate Zone\",\"\",14.5,0,\"Y\",1,\"\",14.5,0\r\n";
  const struct {
    FileResult<std::string> (*load)(Game&);
    std::string line;
  } cases[] = {{load_game, kExampleLine}, {load_short_game, kShortLine}};
  for (const auto& c : cases) {
    files.contents["plain.GAM"] = c.line;
    files.contents["marked.GAM"] = kMark + c.line;
    world.game.state = GameState{};
    world.type({"plain"});
    EXPECT_TRUE(c.load(world.game));
    std::string plain = saved_fields(state);
    world.game.state = GameState{};
    world.type({"marked"});
    EXPECT_TRUE(c.load(world.game));
    EXPECT_EQ(saved_fields(state), plain) << c.line;
  }
  // Only one mark, and only at the start: anything else is an item as before.
  files.contents["twice.GAM"] = kMark + kMark + kExampleLine;
  world.type({"twice"});
  EXPECT_FALSE(load_game(world.game));
}

TEST_F(SavedGamesTest, TheSecondWaterItemWins) {
  files.contents["trip.GAM"] = "23,45,585,12,\"\",\"\",3,0,\"\",0,\"\",5,0,10\r\n";
  world.type({"trip"});
  EXPECT_TRUE(load_game(world.game));
  EXPECT_EQ(state.water_days, 5);
}

TEST_F(SavedGamesTest, ADayLogReadAsOneIsSavedAgain) {
  files.contents["log.GAM"] = "23,45,585,12,\"\",\"\",3,1,\"\",0,\"\",5,0,10\r\n";
  world.type({"log", "again"});
  EXPECT_TRUE(load_game(world.game));
  EXPECT_EQ(state.day_log.number(), 1);
  EXPECT_TRUE(save_game(world.game));
  EXPECT_EQ(files.contents["again.GAM"], "23,45,585,12,\"\",\"\",5,1,\"\",0,\"\",5,0,10\r\n");
}

TEST_F(SavedGamesTest, ShortLoadReadsThirteenItemsAndKeepsTheFood) {
  struct Case {
    std::string line;
  } cases[] = {
      {"23,45,585,12,\"Temparate Zone\",\"\",14.5,0,\"Y\",1,\"\",14.5,0\r\n"},  // short layout
      {kExampleLine},                                                          // full layout
  };
  for (const Case& c : cases) {
    world.game.state = GameState{};
    state.food_days = 3;
    files.contents["old.GAM"] = c.line;
    world.type({"old"});
    EXPECT_TRUE(load_short_game(world.game));
    EXPECT_EQ(state.food_days, 3) << c.line;
    EXPECT_EQ(state.saved_position.column, 23) << c.line;
    EXPECT_EQ(state.julian_day, 12) << c.line;
    EXPECT_EQ(state.mounted.number(), 1) << c.line;
    EXPECT_EQ(state.water_days, 14.5f) << c.line;
    EXPECT_EQ(state.flying.number(), 0) << c.line;
    EXPECT_EQ(state.position.column, 23) << c.line;
    EXPECT_EQ(state.game_loaded, 1) << c.line;
  }
  EXPECT_NE(world.terminal.history().find("LOAD ORIGINAL GAME:? old"), std::string::npos);
}

TEST_F(SavedGamesTest, AStrayQuoteInAnAnswerCannotShiftTheItems) {
  set_example_party();
  state.mounts_answer = "Y\"ES";
  world.type({"trip", "trip"});
  EXPECT_TRUE(save_game(world.game));
  world.game.state = GameState{};
  EXPECT_TRUE(load_game(world.game));
  EXPECT_EQ(state.mounts_answer, "Y'ES");
  EXPECT_EQ(state.mounted.number(), 1);
  EXPECT_EQ(state.food_days, 10);
}

TEST_F(SavedGamesTest, AFailedLoadChangesNothing) {
  // Each file is the example line broken at one item. The items before the
  // broken one all differ from the state the load starts from, so a load that
  // applied any of them before failing would show.
  struct Case {
    std::string contents;  // empty: no such file
    bool short_layout;
    std::string error;
    std::string detail;
  } cases[] = {
      {"", false, kFileNotFound, ""},
      {"23,45,585,12,\"Temparate Zone\",\"\",14.5,0,\"Y\",1,\"\",14.5,0\r\n", false, kInputPastEnd,
       "the file ends before item 14"},
      {"23,45,585,12\r\n", true, kInputPastEnd, "the file ends before item 5"},
      {"\r\n", true, kInputPastEnd, "the file ends before item 1"},
      {"23,45,585,12,\"Temparate Zone\",\"\",14.5,0,\"Y\",1,\"\",14.5,0,ten\r\n", false,
       kTypeMismatch, "item 14 is not a number: ten"},
      {"23,45,585,12,\"Temparate Zone\",\"\",14.5,0,\"Y\",\"one\",\"\",14.5,0,10\r\n", true,
       kTypeMismatch, "item 10 is not a number: one"},
      {"23,45,585,12,\"Temparate Zone\",\"\",14.5,0,\"Y\",1,\"\",14.5,0,32768\r\n", false,
       kOverflow, "item 14 does not fit its field: 32768"},
      {"23,45,585,12,\"Temparate Zone\",\"\",14.5,0,\"Y\",1,\"\",14.5,-32769,10\r\n", false,
       kOverflow, "item 13 does not fit its field: -32769"},
      {"23,45,585,12,\"Temparate Zone\",\"\",14.5,0,\"Y\",1,\"\",40000,0,10\r\n", true, kOverflow,
       "item 12 does not fit its field: 40000"},
      {"23,45,585,12,\"Temparate Zone\",\"\",14.5,1E39,\"Y\",1,\"\",14.5,0,10\r\n", true,
       kOverflow, "item 8 does not fit its field: 1E39"},
  };
  for (const Case& c : cases) {
    world.game.state = GameState{};
    world.place_party(100, 50);
    state.year = 600;
    state.climate_zone = "Tropical";
    state.legacy_text = "kept";
    state.day_log.set(true);
    state.over_water_answer = "N";
    state.flying.set(true);
    std::string before = saved_fields(state);
    files.contents.erase("bad.GAM");
    if (!c.contents.empty()) files.contents["bad.GAM"] = c.contents;
    world.type({"bad"});
    if (auto result = c.short_layout ? load_short_game(world.game) : load_game(world.game);
        result) {
      ADD_FAILURE() << "no failure for " << c.contents;
    } else {
      const FileError& error = result.problem();
      EXPECT_EQ(error.name(), c.error) << c.contents;
      EXPECT_EQ(error.file(), "bad.GAM") << c.contents;
      EXPECT_EQ(error.detail(), c.detail) << c.contents;
    }
    EXPECT_EQ(saved_fields(state), before) << c.contents;
  }
}

TEST_F(SavedGamesTest, AFailedSaveKeepsTheOlderFileAndTheGame) {
  const char* errors[] = {kBadFileName, kPathNotFound, kDiskFull, kPermissionDenied,
                          kDeviceIoError};
  for (const char* error_name : errors) {
    set_example_party();
    files.contents["trip.GAM"] = "older save\r\n";
    files.failures["trip.GAM"] = error_name;
    std::string before = saved_fields(state);
    world.type({"trip"});
    if (auto result = save_game(world.game); result) {
      ADD_FAILURE() << "no failure for " << error_name;
    } else {
      const FileError& error = result.problem();
      EXPECT_EQ(error.message(), std::string(error_name) + ": trip.GAM");
    }
    EXPECT_EQ(files.contents["trip.GAM"], "older save\r\n") << error_name;
    EXPECT_EQ(saved_fields(state), before) << error_name;
  }
}

// The real file system: the bytes on disk, the load back, and a folder that
// is not there.
TEST_F(SavedGamesTest, SavesAndLoadsOnDisk) {
  namespace fs = std::filesystem;
  fs::path folder = fs::temp_directory_path() /
                    ("hexwend-saved-games-" + std::to_string(std::random_device{}()));
  fs::create_directories(folder);
  DiskFiles disk;
  Game game(world.console, world.dice, disk);
  set_example_party();
  game.state = state;
  std::string name = (folder / "trip").string();
  std::string missing = (folder / "missing" / "trip").string();
  world.type({name, missing, name});

  EXPECT_TRUE(save_game(game));
  std::ifstream in(name + ".GAM", std::ios::binary);
  std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(written, kExampleLine);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
      << "nothing is left beside the save";

  if (auto result = save_game(game); result) {
    ADD_FAILURE() << "a save into a missing folder succeeded";
  } else {
    const FileError& error = result.problem();
    EXPECT_EQ(error.message(), std::string(kPathNotFound) + ": " + missing + ".GAM");
  }

  game.state = GameState{};
  EXPECT_TRUE(load_game(game));
  EXPECT_EQ(game.state.food_days, 10);
  EXPECT_EQ(game.state.climate_zone, "Temparate Zone");
  EXPECT_EQ(game.state.position.column, 23);
  fs::remove_all(folder);
}

// On disk: a name of 250 characters (254 with .GAM, the file system allows
// 255) is saved and loaded back; a name that is a folder is reported naming
// it, and so is a saved game that is a pipe, at once.
TEST_F(SavedGamesTest, LongNamesFoldersAndPipesOnDisk) {
  namespace fs = std::filesystem;
  fs::path folder = fs::temp_directory_path() /
                    ("hexwend-saved-names-" + std::to_string(std::random_device{}()));
  fs::create_directories(folder);
  DiskFiles disk;
  Game game(world.console, world.dice, disk);
  set_example_party();
  game.state = state;
  std::string chdir_back = fs::current_path().string();
  fs::current_path(folder);
  std::string long_name(250, 'w');
  fs::create_directory("camp.GAM");
  ASSERT_EQ(mkfifo("pipe.GAM", 0600), 0);
  world.type({long_name, long_name, "camp", "pipe"});
  EXPECT_TRUE(save_game(game));
  EXPECT_EQ(fs::file_size(long_name + ".GAM"), kExampleLine.size());
  game.state = GameState{};
  EXPECT_TRUE(load_game(game));
  EXPECT_EQ(game.state.position.column, 23);
  std::string errors[2];
  if (auto saved = save_game(game); !saved) errors[0] = saved.problem().message();
  if (auto loaded = load_game(game); !loaded) errors[1] = loaded.problem().message();
  EXPECT_EQ(errors[0], "Bad file name: camp.GAM (a folder, not a file)");
  EXPECT_EQ(errors[1], "Bad file name: pipe.GAM (a pipe, not a file)");
  fs::current_path(chdir_back);
  fs::remove_all(folder);
}

TEST_F(SavedGamesTest, ABadItemIsShownShortAndReadable) {
  struct Case {
    std::string contents;
    std::string detail;
  } cases[] = {
      {std::string("23,45,\0\0\0,12\r\n", 14), "item 3 is not a number: \\x00\\x00\\x00"},
      {"23," + std::string(100000, '7') + ",585\r\n",
       "item 2 does not fit its field: " + std::string(kShownItemLength, '7') + "..."},
  };
  for (const Case& c : cases) {
    files.contents["bad.GAM"] = c.contents;
    world.type({"bad"});
    if (auto result = load_game(world.game); result) {
      ADD_FAILURE() << "no failure for " << c.detail;
    } else {
      const FileError& error = result.problem();
      EXPECT_EQ(error.detail(), c.detail);
    }
  }
}

}  // namespace

namespace {

// A saved game at set-up, before the party is placed, would put it at 0, 0,
// off the map: nothing is asked and nothing written.
TEST(SavedGamesPlacing, NoPositionYetSavesNothing) {
  TestWorld world({TerrainRecord::make("Open PLAINS")});
  EXPECT_EQ(save_game(world.game).value(), std::nullopt);
  EXPECT_TRUE(world.files.contents.size() == 1) << "only the terrain file";
  EXPECT_EQ(world.terminal.history(), "") << "nothing asked";
  world.place_party(1, 1);
  world.type({"trip"});
  EXPECT_EQ(save_game(world.game).value(), "trip.GAM") << "column 1, diagonal 1 is a position";
}

// A name typed in another case finds the one saved game it names; the load
// question lists the saved games first.
TEST(SavedGamesNames, ANameInAnotherCaseFindsTheOneGame) {
  struct Case {
    std::vector<std::string> files;
    std::string typed;
    std::string read;  // empty: not found
  } cases[] = {
      {{"AUTOSAVE.GAM"}, "autosave", "AUTOSAVE.GAM"},
      {{"AUTOSAVE.GAM"}, "AutoSave.gam", "AUTOSAVE.GAM"},
      {{"trip.GAM", "TRIP.GAM"}, "trip", "trip.GAM"},  // the exact name comes first
      {{"Trip.GAM", "TRIP.GAM"}, "trip", ""},          // two match: the name must say which
      {{"saves/Trip.GAM"}, "saves/trip", "saves/Trip.GAM"},
      {{"saves/Trip.GAM"}, "trip", ""},                 // another folder's game is not it
  };
  for (const Case& c : cases) {
    TestWorld world({TerrainRecord::make("Open PLAINS")});
    for (const std::string& name : c.files) world.files.contents[name] = kExampleLine;
    world.type({c.typed});
    if (c.read.empty()) {
      EXPECT_FALSE(load_game(world.game)) << c.typed;
    } else {
      EXPECT_EQ(load_game(world.game).value(), c.read) << c.typed;
      EXPECT_EQ(world.game.state.julian_day, 12) << c.typed;
    }
  }
}

TEST(SavedGamesNames, TheLoadQuestionListsTheSavedGames) {
  TestWorld world({TerrainRecord::make("Open PLAINS")});
  for (const char* name : {"trip.GAM", "AUTOSAVE.GAM", "AUTOSAVE.OLD.GAM", "notes.txt", "b.gam",
                           "saves/deep.GAM", ".hidden.GAM"}) {
    world.files.contents[name] = kExampleLine;
  }
  world.type({"trip"});
  EXPECT_TRUE(load_game(world.game));
  ASSERT_GE(world.terminal.screen().size(), 2u);
  EXPECT_EQ(world.terminal.screen()[0], "Saved games: AUTOSAVE AUTOSAVE.OLD b trip");
  EXPECT_EQ(world.terminal.screen()[1], "LOAD GAME:? trip");

  // Many games keep to one line; those left out are counted.
  Console& console = world.console;
  world.terminal.clear();
  std::vector<std::string> many;
  for (int i = 0; i < 40; ++i) many.push_back("journey" + std::to_string(i));
  show_saved_games(console, many);
  const std::string& line = world.terminal.screen().at(0);
  EXPECT_LT(line.size(), 80u) << line;
  EXPECT_TRUE(line.ends_with(" more)")) << line;
}

// The autosave keeps what the next day needs after the full layout; a load
// with option 9 takes it for game.resume, the short layout never reads it,
// and a file without it, or with anything else there, leaves none.
TEST(SavedGamesResume, TheAutosavesItemsComeBackWithTheLoad) {
  TestWorld world({TerrainRecord::make("Open PLAINS")});
  world.place_party(23, 45);
  JourneyResume kept;
  kept.at_direction = true;
  kept.hex_miles = 22;
  kept.advance = false;
  kept.direction = Heading::from_code(4);
  kept.wind = "Gale Winds";
  std::string text = autosave_text(world.game.state, kept);
  EXPECT_TRUE(text.ends_with(",\"AT DIRECTION\",22,0,4,\"Gale Winds\"\r\n")) << text;
  world.files.contents["AUTOSAVE.GAM"] = text;
  world.type({"AUTOSAVE"});
  EXPECT_TRUE(load_game(world.game));
  ASSERT_TRUE(world.game.resume.has_value());
  EXPECT_TRUE(world.game.resume->at_direction);
  EXPECT_EQ(world.game.resume->hex_miles, 22);
  EXPECT_EQ(world.game.resume->direction.code(), 4);
  EXPECT_EQ(world.game.resume->wind, "Gale Winds");

  world.type({"AUTOSAVE"});
  EXPECT_TRUE(load_short_game(world.game));
  EXPECT_FALSE(world.game.resume.has_value()) << "the short layout stops at item 13";

  for (const std::string& after : {std::string(""), std::string(",\"NOTE\",1")}) {
    world.game.resume = kept;
    world.files.contents["plain.GAM"] = kExampleLine.substr(0, kExampleLine.size() - 2) + after + "\r\n";
    world.type({"plain"});
    EXPECT_TRUE(load_game(world.game));
    EXPECT_FALSE(world.game.resume.has_value()) << after;
  }
  // Items a save never writes are refused like any other, changing nothing.
  for (const char* bad : {"\"NEXT DAY\",40,0,1,\"Calm\"", "\"NEXT DAY\",3,2,1,\"Calm\"",
                          "\"NEXT DAY\",3,1,171,\"Calm\"", "\"NEXT DAY\",3,1,2.5,\"Calm\"",
                          "\"NEXT DAY\",3,1,-1,\"Calm\"", "\"AT DIRECTION\",3,1,1"}) {
    world.game.state.julian_day = 99;
    world.files.contents["bad.GAM"] = kExampleLine.substr(0, kExampleLine.size() - 2) + "," + bad;
    world.type({"bad"});
    EXPECT_FALSE(load_game(world.game)) << bad;
    EXPECT_EQ(world.game.state.julian_day, 99) << bad;
  }
}

// A position typed by hand leaves its map diagonal as the day's heading
// until a direction is given, so the autosave of the first day shown holds
// it, and it must load, or the journey could not be taken up again.
TEST(SavedGamesResume, TheFirstDayAfterATypedPositionLoadsFromItsAutosave) {
  TestWorld world({TerrainRecord::make("Open PLAINS")});
  const std::string line = kExampleLine.substr(0, kExampleLine.size() - 2) +
                           ",\"AT DIRECTION\",18,0,86,\"Strong Winds\"\r\n";
  world.files.contents["AUTOSAVE.GAM"] = line;
  world.type({"AUTOSAVE"});
  EXPECT_TRUE(load_game(world.game));
  ASSERT_TRUE(world.game.resume.has_value());
  EXPECT_EQ(world.game.resume->direction.code(), 86);
  EXPECT_FALSE(world.game.resume->direction.is_stay());
  EXPECT_TRUE(autosave_text(world.game.state, *world.game.resume).starts_with(line))
      << "written back as it was read";
}

// The autosave's road line is made again only when the road changed: a day
// after another road, or after none, must carry its own.
TEST(SavedGamesResume, EachDaysAutosaveCarriesItsOwnRoad) {
  TestWorld world({TerrainRecord::make("Open PLAINS")});
  world.place_party(23, 45);
  JourneyResume kept;
  kept.wind = "a \"strong\" wind";
  RoadState lost;
  lost.pace = Pace::kForced;
  lost.fatigue = 2;
  lost.lost = true;
  lost.veer = Veer::kLeft;
  lost.believed.column = 24;
  lost.believed.diagonal = 44.5f;
  RoadState careful;
  careful.navigation_bonus = 100;
  for (const RoadState& road : {lost, careful, RoadState{}, lost, lost, careful, RoadState{}}) {
    world.game.state.road = road;
    std::string text = autosave_text(world.game.state, kept);
    size_t end = text.find("\r\n");
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(text.substr(end + 2), road_line(road));
    EXPECT_TRUE(text.substr(0, end).ends_with(",\"a 'strong' wind\"")) << text;
    TextBuffer buffer;
    append_autosave_text(buffer, world.game.state, kept);
    EXPECT_EQ(buffer.view(), text);
  }
}

// The autosave keeps of a day only what it writes: a kept state with those
// fields copied gives the same text, and nothing else of it is touched.
// Each day's autosave copies the digits of a number that did not change since
// the day before: whatever came before, every item must be the number's own
// digits, as the plain formatting makes them.
TEST(SavedGamesResume, EachAutosaveWritesTodaysNumbersWhateverCameBefore) {
  const float singles[] = {0,     -0.0f, 1,      117,   0.5f,    -0.5f, 28925, 12.5f,
                           1e7f,  -1e7f, 1e-3f,  3e38f, 1e-40f,  9999999, -1,
                           std::numeric_limits<float>::infinity(),
                           std::numeric_limits<float>::quiet_NaN()};
  const int16_t wholes[] = {0, 1, -1, 9, 10, 99, 100, 585, 32767, -32768, 274};
  const std::string texts[] = {"", "N", "Y", "Temparate Zone", "\"", "a\"b\"\"c", "\"\"", "end\""};
  auto quoted = [](std::string text) {
    std::replace(text.begin(), text.end(), '"', '\'');
    return "\"" + text + "\"";
  };
  std::mt19937 random(11);
  auto pick = [&](const auto& values) { return values[random() % std::size(values)]; };
  GameState s;
  JourneyResume resume;
  for (int day = 0; day < 400; ++day) {
    // Some days change every field, most only a few, as a journey does.
    bool all = day % 5 == 0;
    if (all || random() % 3 == 0) s.saved_position.column = pick(singles);
    if (all || random() % 3 == 0) s.saved_position.diagonal = pick(singles);
    if (all || random() % 3 == 0) s.year = pick(wholes);
    if (all || random() % 2 == 0) s.julian_day = pick(wholes);
    if (all || random() % 4 == 0) s.climate_zone = pick(texts);
    if (all || random() % 4 == 0) s.legacy_text = pick(texts);
    if (all || random() % 2 == 0) s.water_days = pick(singles);
    if (all || random() % 4 == 0) s.day_log = KeptSwitch<float>::from_number(pick(singles));
    if (all || random() % 4 == 0) s.mounts_answer = pick(texts);
    if (all || random() % 4 == 0) s.mounted = KeptSwitch<int16_t>::from_number(pick(wholes));
    if (all || random() % 4 == 0) s.over_water_answer = pick(texts);
    if (all || random() % 4 == 0) s.flying = KeptSwitch<int16_t>::from_number(pick(wholes));
    if (all || random() % 2 == 0) s.food_days = pick(wholes);
    if (all || random() % 2 == 0) resume.at_direction = !resume.at_direction;
    if (all || random() % 2 == 0) resume.hex_miles = pick(wholes);
    if (all || random() % 2 == 0) resume.advance = !resume.advance;
    if (all || random() % 2 == 0) resume.direction = Heading::from_code(pick(singles));
    if (all || random() % 2 == 0) resume.wind = pick(texts);
    const std::string water = bare_single_text(s.water_days);
    const std::string expected =
        bare_single_text(s.saved_position.column) + "," +
        bare_single_text(s.saved_position.diagonal) + "," + bare_integer_text(s.year) + "," +
        bare_integer_text(s.julian_day) + "," + quoted(s.climate_zone) + "," +
        quoted(s.legacy_text) + "," + water + "," + bare_single_text(s.day_log.number()) + "," +
        quoted(s.mounts_answer) + "," + bare_integer_text(s.mounted.number()) + "," +
        quoted(s.over_water_answer) + "," + water + "," + bare_integer_text(s.flying.number()) +
        "," + bare_integer_text(s.food_days) + "," +
        (resume.at_direction ? "\"AT DIRECTION\"" : "\"NEXT DAY\"") + "," +
        bare_integer_text(resume.hex_miles) + "," + (resume.advance ? "1" : "0") + "," +
        bare_single_text(resume.direction.code()) + "," + quoted(resume.wind) + "\r\n" +
        road_line(s.road);
    ASSERT_EQ(autosave_text(s, resume), expected) << "day " << day;
    TextBuffer buffer;
    append_autosave_text(buffer, s, resume);
    ASSERT_EQ(buffer.view(), expected) << "day " << day;
  }
}

TEST(SavedGamesResume, TheFieldsCopiedForTheAutosaveAreAllItWrites) {
  TestWorld world({TerrainRecord::make("Open PLAINS")});
  world.place_party(23, 45);
  GameState& s = world.game.state;
  s.year = 591;
  s.julian_day = 200;
  s.climate_zone = "Southern Zone";
  s.legacy_text = "old";
  s.water_days = 12.5f;
  s.day_log.set(true);
  s.mounts_answer = "Y";
  s.mounted.set(true);
  s.over_water_answer = "N";
  s.flying.set(true);
  s.food_days = 7;
  s.road.fatigue = 3;
  s.road.pace = Pace::kFast;
  GameState kept;
  kept.position.column = 99;
  copy_saved_fields(s, kept);
  JourneyResume resume;
  EXPECT_EQ(autosave_text(kept, resume), autosave_text(s, resume));
  EXPECT_EQ(kept.position.column, 99) << "a field the autosave does not write stays as it was";
}

// A quote is looked for a word at a time in short texts: wherever it stands,
// in a text of any length, it becomes an apostrophe, and a text without one
// is kept as it is, whatever bytes stand beside the quote's.
TEST(SavedGamesResume, AQuoteAnywhereInATextOfAnyLengthBecomesAnApostrophe) {
  for (size_t size = 0; size <= 40; ++size) {
    for (size_t at = 0; at <= size; ++at) {
      // At `size` there is no quote; bytes near a quote's (33, 35, 162) must
      // not be taken for one.
      std::string text(size, static_cast<char>(at % 3 == 0 ? '!' : at % 3 == 1 ? '#' : '\xa2'));
      if (at < size) text[at] = '"';
      GameState s;
      s.climate_zone = text;
      std::string expected = text;
      if (at < size) expected[at] = '\'';
      const std::string written = autosave_text(s, JourneyResume{});
      EXPECT_NE(written.find(",\"" + expected + "\","), std::string::npos)
          << "size " << size << ", quote at " << at;
    }
  }
}

// The kept state's texts are reused from one keeping to the next: a text of
// the same length as the one kept before must still be replaced.
TEST(SavedGamesResume, AKeptTextAsLongAsTheOneBeforeIsReplaced) {
  GameState s, kept;
  s.climate_zone = "Northern Zone";
  s.mounts_answer = "N";
  s.over_water_answer = "Y";
  s.legacy_text = "ab\"c";
  copy_saved_fields(s, kept);
  s.climate_zone = "Southern Zone";
  s.mounts_answer = "Y";
  s.over_water_answer = "N";
  s.legacy_text = "abcd";
  copy_saved_fields(s, kept);
  EXPECT_EQ(kept.climate_zone, "Southern Zone");
  EXPECT_EQ(kept.mounts_answer, "Y");
  EXPECT_EQ(kept.over_water_answer, "N");
  EXPECT_EQ(kept.legacy_text, "abcd");
  EXPECT_EQ(autosave_text(kept, JourneyResume{}), autosave_text(s, JourneyResume{}));
}

}  // namespace

}  // namespace hexwend
