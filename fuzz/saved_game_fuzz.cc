// The saved-game loaders: any bytes as the file "f.GAM", loaded by the full
// and by the short layout. A load that fails must leave the game as it was; a
// game that loads must save, load back the same, and play on for a few days.
#include <cmath>

#include "console/file_error.h"
#include "fuzz_support.h"
#include "day/turn_cycle.h"
#include "referee/saved_games.h"

using namespace hexwend;

namespace {

// The fields a saved game holds, and those a load sets besides.
bool same_saved_fields(const GameState& a, const GameState& b) {
  auto same_single = [](float x, float y) { return x == y || (std::isnan(x) && std::isnan(y)); };
  return same_single(a.saved_position.column, b.saved_position.column) &&
         same_single(a.saved_position.diagonal, b.saved_position.diagonal) && a.year == b.year &&
         a.julian_day == b.julian_day && a.climate_zone == b.climate_zone &&
         a.legacy_text == b.legacy_text && same_single(a.water_days, b.water_days) &&
         same_single(a.day_log.number(), b.day_log.number()) && a.mounts_answer == b.mounts_answer &&
         a.mounted == b.mounted && a.over_water_answer == b.over_water_answer &&
         a.flying == b.flying && a.food_days == b.food_days && same_single(a.position.column, b.position.column) &&
         same_single(a.position.diagonal, b.position.diagonal) && a.game_loaded == b.game_loaded;
}

// A saved number keeps 7 significant digits, so a single read back may differ
// from the one saved in its last bit or so.
bool close_single(float saved, float loaded) {
  return std::fabs(static_cast<double>(saved) - loaded) <=
         1e-6 * std::fabs(static_cast<double>(saved)) + 1e-30;
}

// A saved text cannot hold a double quote; the save writes an apostrophe.
std::string as_saved(std::string text) {
  for (char& c : text) {
    if (c == '"') c = '\'';
  }
  return text;
}

void check_save_loads_back(const GameState& loaded) {
  FuzzWorld world;
  world.game.state = loaded;
  world.type({"g"});
  FUZZ_REQUIRE(save_game(world.game));
  FUZZ_REQUIRE(world.files.exists("g.GAM"));

  FuzzWorld again;
  again.files.contents["g.GAM"] = world.files.contents["g.GAM"];
  again.type({"g"});
  // A failure here is the writer and reader disagreeing.
  FUZZ_REQUIRE(load_game(again.game));
  const GameState& back = again.game.state;
  FUZZ_REQUIRE(close_single(loaded.saved_position.column, back.saved_position.column));
  FUZZ_REQUIRE(close_single(loaded.saved_position.diagonal, back.saved_position.diagonal));
  FUZZ_REQUIRE(close_single(loaded.water_days, back.water_days));
  FUZZ_REQUIRE(close_single(loaded.day_log.number(), back.day_log.number()));
  FUZZ_REQUIRE(loaded.year == back.year && loaded.julian_day == back.julian_day);
  FUZZ_REQUIRE(loaded.mounted == back.mounted && loaded.flying == back.flying);
  FUZZ_REQUIRE(loaded.food_days == back.food_days);
  FUZZ_REQUIRE(as_saved(loaded.climate_zone) == back.climate_zone);
  FUZZ_REQUIRE(as_saved(loaded.legacy_text) == back.legacy_text);
  FUZZ_REQUIRE(as_saved(loaded.mounts_answer) == back.mounts_answer);
  FUZZ_REQUIRE(as_saved(loaded.over_water_answer) == back.over_water_answer);
}

// A few days from the loaded place, moving, staying and opening the menu.
void play_on(const GameState& loaded) {
  FuzzWorld world;
  world.game.state = loaded;
  world.game.state.game_loaded = false;
  world.game.state.direction_answer = "H";
  world.type({"N", "H", "?", "14", "SE", "SW", "H", "N"});
  try {
    run_turn_cycle(world.game);
  } catch (const InputEnded&) {
  } catch (const QuitGame&) {
  }
}

void load_with(FileResult<std::string> (*load)(Game&), std::string_view file, bool play) {
  FuzzWorld world;
  world.files.contents["f.GAM"] = std::string(file);
  world.type({"f"});
  GameState before = world.game.state;
  if (FileResult<std::string> name = load(world.game); !name) {
    const FileError& error = name.problem();
    FUZZ_REQUIRE(error.file() == "f.GAM");
    FUZZ_REQUIRE(readable_message(error.message()));
    FUZZ_REQUIRE(same_saved_fields(before, world.game.state));
    return;
  }
  const GameState& loaded = world.game.state;
  FUZZ_REQUIRE(loaded.game_loaded);
  FUZZ_REQUIRE(loaded.position.column == loaded.saved_position.column &&
               loaded.position.diagonal == loaded.saved_position.diagonal);
  check_save_loads_back(loaded);
  if (play) play_on(loaded);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view file = fuzz_text(data, size);
  load_with(load_game, file, true);
  load_with(load_short_game, file, false);
  return 0;
}
