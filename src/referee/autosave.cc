#include "referee/autosave.h"

#include <string>

#include "console/file_error.h"
#include "referee/saved_games.h"

namespace {

std::string autosave_file(const Game& game) { return game.autosave_name + kSavedGameSuffix; }

// Before a run's first autosave replaces the one an earlier run left, that
// one is copied aside whole (written beside and renamed, as every save is).
// Only a copy that succeeded counts: until then the earlier file must stay.
void keep_earlier_autosave(Game& game, const std::string& name) {
  if (game.files.identity(name)) {
    std::string earlier = game.files.read_text(name, kLargestSavedGame);
    game.files.replace_text(std::string(kEarlierAutosaveName) + kSavedGameSuffix, earlier);
  }
  game.earlier_autosave_kept = true;
}

void tell_failure(Game& game, const std::string& line) {
  game.autosave_notice = "Autosave failed: " + line;
}

}  // namespace

void keep_for_autosave(Game& game, AutosavePoint point) {
  if (game.autosave_name.empty()) return;
  JourneyResume resume;
  resume.at_direction = point == AutosavePoint::kDayShown;
  resume.hex_miles = game.state.hex_miles;
  resume.advance = game.state.advance;
  resume.direction = game.state.direction;
  resume.wind = game.state.wind;
  GameState& s = game.state;
  // After the move the party stands where column and diagonal say; the
  // saved position is the neighbour scan's until the next day's report.
  float scan_column = s.saved_column, scan_diagonal = s.saved_diagonal;
  if (point == AutosavePoint::kNextDay) {
    s.saved_column = s.column;
    s.saved_diagonal = s.diagonal;
  }
  game.kept_autosave = autosave_text(s, resume);
  s.saved_column = scan_column;
  s.saved_diagonal = scan_diagonal;
  game.write_kept_autosave = write_kept_autosave;
}

void write_kept_autosave(Game& game) {
  if (game.kept_autosave.empty()) return;
  // Taken whatever happens: a failed day is tried again with the next day's.
  std::string text = std::exchange(game.kept_autosave, "");
  std::string name = autosave_file(game);
  game.autosave_tried = true;
  game.autosave_written = false;
  if (!game.earlier_autosave_kept) {
    try {
      keep_earlier_autosave(game, name);
    } catch (const FileError& error) {
      // The line stays within the screen's width for any error named.
      tell_failure(game, error.message() + " (earlier game kept)");
      return;
    }
  }
  try {
    game.files.replace_text(name, text);
    game.autosave_written = true;
    if (game.sync_before_waiting) game.files.sync_folder(name);
  } catch (const FileError& error) {
    tell_failure(game, error.message());
  }
}
