#include "referee/autosave.h"

#include <string>

#include "console/file_error.h"
#include "referee/autosave_copies.h"
#include "referee/saved_games.h"

namespace hexwend {

namespace {

std::string autosave_file(const Game& game) { return game.autosave_name + kSavedGameSuffix; }

// Before a run's first autosave replaces the one an earlier run left, that
// one is copied aside whole (written beside and renamed, as every save is).
// Only a copy that succeeded counts: until then the earlier file must stay.
void keep_earlier_autosave(Game& game, const std::string& name) {
  if (game.files.identity(name)) {
    std::string earlier = last_whole_text(
        game.files, name, game.files.read_text(name, kLargestSavedGame), kLargestSavedGame);
    game.files.replace_text(std::string(kEarlierAutosaveName) + kSavedGameSuffix, earlier);
  }
  game.earlier_autosave_kept = true;
}

void tell_failure(Game& game, const std::string& line) {
  game.autosave_notice = "Autosave failed: " + line;
}

// A text shorter than the file it is written over by no more than this is
// padded to the file's length, so that the file is not cut each time a
// number of the day loses a digit.
constexpr size_t kMostPadding = 64;

std::string checked_text(const std::string& text, const InPlaceFile& copy) {
  size_t checked = checked_size(text.size()), now = copy.size();
  bool pad = now > checked && now - checked <= kMostPadding;
  return with_check_line(text, pad ? now - checked : 0);
}

// Writes one copy in place when it is still the file this run made, else
// replaces it whole and opens it again for the next day. Whatever else put
// a file under its name (a game saved as AUTOSAVE through the help menu,
// a hand) is seen by its identity and replaced, never written behind.
void write_copy(Game& game, std::unique_ptr<InPlaceFile>& copy, const std::string& name,
                const std::string& text, bool look_at_name) {
  if (copy && (!look_at_name || game.files.identity(name) == copy->identity())) {
    try {
      copy->rewrite(checked_text(text, *copy));
      return;
    } catch (const FileError&) {
      // Torn or not, the copy is replaced whole below, and the failure of
      // that one is the one told.
      copy.reset();
    }
  }
  copy.reset();
  game.files.replace_text(name, with_check_line(text));
  copy = game.files.open_in_place(name);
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
    if (game.sync_before_waiting) {
      // A person waits for the next question: the day is replaced whole and
      // synced with its folder, so that it outlasts a power cut.
      game.files.replace_text(name, with_check_line(text));
      game.autosave_written = true;
      game.files.sync_folder(name);
      return;
    }
    // Nobody waits, so nothing is synced: the day is rewritten in place,
    // the autosave first and its second copy after it, so that one of the
    // two is whole whenever the other is torn.
    write_copy(game, game.autosave_in_place[0], name, text, true);
    game.autosave_written = true;
    // The hidden second copy is the game's alone: nothing else saves under
    // its name, so it is not looked up each day.
    write_copy(game, game.autosave_in_place[1], second_copy_name(name), text, false);
  } catch (const FileError& error) {
    tell_failure(game, error.message());
  }
}

}  // namespace hexwend
