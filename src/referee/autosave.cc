#include "referee/autosave.h"

#include "console/file_error.h"
#include "referee/saved_games.h"

void autosave(Game& game) {
  if (game.autosave_name.empty()) return;
  try {
    save_game_as(game, game.autosave_name + kSavedGameSuffix);
  } catch (const FileError& error) {
    if (game.console.column() > 1) game.console.end_line();
    game.console.print("Autosave failed: " + error.message(), Ending::kEndOfLine);
  }
}
