#ifndef HEXWEND_REFEREE_SAVED_GAMES_H_
#define HEXWEND_REFEREE_SAVED_GAMES_H_

#include <cstddef>
#include <string>

#include "run/game.h"

namespace hexwend {

// A saved game is one record line in a text file whose name is the typed name
// plus ".GAM". The full layout holds 14 items: saved_column, saved_diagonal,
// year, julian_day, climate_zone, legacy_text, water_days, day_log,
// mounts_answer, mounted, over_water_answer, water_days again, flying and
// food_days. The short layout of the first version of the game lacks the
// last item, food.
//
// Every operation asks for the file name first. A failure throws FileError
// naming the .GAM file and leaves the game exactly as it was: a save never
// harms an older file of that name, and a load changes no field unless every
// item of its layout was read and fits its field.

inline constexpr const char* kSavedGameSuffix = ".GAM";

// A saved game is one short line; a file far larger is no saved game and is
// not taken into memory.
inline constexpr size_t kLargestSavedGame = size_t{1} << 20;

// Each returns the name of the file it wrote or read.

// Writes the full layout, replacing any older file of that name.
std::string save_game(Game& game);

// The same without the question: `name` is the whole file name, ".GAM"
// included.
void save_game_as(Game& game, const std::string& name);

// Reads the full layout; the second water item wins over the first. On
// success sets game_loaded and puts the party at the loaded position.
std::string load_game(Game& game);

// The same with the short layout: items 1 to 13, food_days keeps its value.
std::string load_short_game(Game& game);

}  // namespace hexwend

#endif  // HEXWEND_REFEREE_SAVED_GAMES_H_
