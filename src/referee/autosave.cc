#include "referee/autosave.h"

#include "console/file_error.h"
#include "referee/saved_games.h"

namespace hexwend {

namespace {

// Before a run's first autosave replaces the one an earlier run left, that
// one is copied aside whole (written beside and renamed, as every save is).
void keep_earlier_autosave(Game& game, const std::string& name) {
  game.earlier_autosave_kept = true;
  if (!game.files.identity(name)) return;
  std::string earlier = game.files.read_text(name, kLargestSavedGame);
  game.files.replace_text(std::string(kEarlierAutosaveName) + kSavedGameSuffix, earlier);
}

void tell_failure(Game& game, const FileError& error) {
  if (game.console.column() > 1) game.console.end_line();
  game.console.print("Autosave failed: " + error.message(), Ending::kEndOfLine);
}

}  // namespace

void autosave(Game& game) {
  if (game.autosave_name.empty()) return;
  std::string name = game.autosave_name + kSavedGameSuffix;
  try {
    if (!game.earlier_autosave_kept) keep_earlier_autosave(game, name);
  } catch (const FileError& error) {
    // The day's own autosave matters more than the earlier run's.
    tell_failure(game, error);
  }
  try {
    save_game_as(game, name);
  } catch (const FileError& error) {
    tell_failure(game, error);
  }
}

}  // namespace hexwend
