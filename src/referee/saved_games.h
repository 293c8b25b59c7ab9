#ifndef HEXWEND_REFEREE_SAVED_GAMES_H_
#define HEXWEND_REFEREE_SAVED_GAMES_H_

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "console/text_buffer.h"
#include "run/game.h"

namespace hexwend {

// A saved game is one record line in a text file whose name is the typed name
// plus ".GAM", its items those of kSavedGameLayout (run/saved_game_layout.h):
// the full layout's 14, or the 13 of the first version's short layout, which
// lacks the last item, food.
//
// Every operation asks for the file name first. A failure is the problem
// given back, naming the .GAM file, and leaves the game exactly as it was: a
// save never harms an older file of that name, and a load changes no field
// unless every item of its layout was read and fits its field.

inline constexpr const char* kSavedGameSuffix = ".GAM";

// A saved game is one short line; a file far larger is no saved game and is
// not taken into memory.
inline constexpr size_t kLargestSavedGame = size_t{1} << 20;

// Each returns the name of the file it wrote or read.

// Writes the full layout, replacing any older file of that name. Before the
// party has a position (at set-up, before it is placed) it asks nothing,
// saves nothing and returns nothing; the help menu then tells kNoPositionYet.
FileResult<std::optional<std::string>> save_game(Game& game);

inline constexpr const char* kNoPositionYet =
    "There is no position to save yet: the party is placed after the help menu.";

// Whether the party has been placed (or loaded) somewhere: the map has no
// column 0, so a position of 0, 0 is that of a party not placed yet.
bool has_position(const GameState& state);

// The same without the question: `name` is the whole file name, ".GAM"
// included.
FileStatus save_game_as(Game& game, const std::string& name);

// The autosave's line: the full layout, then the items that let the journey
// go on from the day shown (JourneyResume). A saved game's reader that knows
// only the full layout reads it all the same and leaves them.
std::string autosave_text(const GameState& state, const JourneyResume& resume);
// The same text added to the end of `out`, for the autosave's buffer, which
// keeps its room from day to day.
void append_autosave_text(std::string& out, const GameState& state, const JourneyResume& resume);
void append_autosave_text(TextBuffer& out, const GameState& state, const JourneyResume& resume);

// Copies into `kept` the fields of `state` that a saved game and the
// autosave write, and only those: what the autosave keeps of a day shown.
void copy_saved_fields(const GameState& state, GameState& kept);


// Reads the full layout; the second water item wins over the first. On
// success sets game_loaded and puts the party at the loaded position; an
// autosave's further items go into game.resume (reset for a file without
// them). Before the question the saved games of the folder are listed, and a
// name that matches no file is taken for the one saved game whose name
// matches it without regard to case.
FileResult<std::string> load_game(Game& game);

// The same with the short layout: items 1 to 13, food_days keeps its value.
FileResult<std::string> load_short_game(Game& game);

// The saved games in a folder ("" for the current one), by name without
// ".GAM", sorted without regard to case.
std::vector<std::string> saved_games_in(Files& files, const std::string& folder);

// "Saved games: AUTOSAVE trip" on one line, the names that do not fit
// counted; nothing when there are none.
void show_saved_games(Console& console, const std::vector<std::string>& names);

// The file to read for a typed name: the name itself when it is there, else
// the one file of its folder whose name is the same without regard to case
// ("autosave.GAM" finds "AUTOSAVE.GAM"). With none, or with two that differ
// only in case, the name as typed, which then is not found.
std::string saved_game_named(Files& files, const std::string& name);

}  // namespace hexwend

#endif  // HEXWEND_REFEREE_SAVED_GAMES_H_
