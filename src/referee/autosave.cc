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

// The spaces that pad the text, with its check line, to the copy's length.
size_t padding_for(const std::string& text, const InPlaceFile& copy) {
  size_t checked = checked_size(text.size()), now = copy.size();
  return now > checked && now - checked <= kMostPadding ? now - checked : 0;
}

// Writes one copy in place when it is still the file this run made, else
// replaces it whole and opens it again for the next day. A file that was
// put under its name since (a game saved as AUTOSAVE through the help menu,
// a hand) has left the run's file without a name: that is seen, and the
// new one replaced, so that no day is written where no one reads it.
// `checked` is the text with its check line as the other copy was written,
// kept to be written again where the padding is the same.
void write_copy(Game& game, std::unique_ptr<InPlaceFile>& copy, const std::string& name,
                const std::string& text, bool look_at_name, std::string& checked) {
  if (copy && (!look_at_name || copy->still_named())) {
    try {
      size_t padding = padding_for(text, *copy);
      if (checked.size() != checked_size(text.size()) + padding) {
        checked = with_check_line(text, padding);
      }
      copy->rewrite(checked);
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
  // A day keeps the journey two or three times and writes it once: the
  // state is copied (into the kept one, whose strings are reused), and
  // only the copy that is written is made into text.
  GameState& kept = game.kept_state;
  kept = game.state;
  // After the move the party stands where column and diagonal say; the
  // saved position is the neighbour scan's until the next day's report.
  if (point == AutosavePoint::kNextDay) {
    kept.saved_position = kept.position;
  }
  JourneyResume& resume = game.kept_resume;
  resume.at_direction = point == AutosavePoint::kDayShown;
  resume.hex_miles = kept.hex_miles;
  resume.advance = kept.advance;
  resume.direction = kept.direction;
  resume.wind = kept.wind;
  game.autosave_kept = true;
  game.write_kept_autosave = write_kept_autosave;
}

void write_kept_autosave(Game& game) {
  if (!game.autosave_kept) return;
  // Taken whatever happens: a failed day is tried again with the next day's.
  game.autosave_kept = false;
  std::string text = autosave_text(game.kept_state, game.kept_resume);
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
    std::string checked;
    write_copy(game, game.autosave_in_place[0], name, text, true, checked);
    game.autosave_written = true;
    // The hidden second copy is the game's alone: nothing else saves under
    // its name, so it is not looked up each day.
    write_copy(game, game.autosave_in_place[1], second_copy_name(name), text, false, checked);
  } catch (const FileError& error) {
    tell_failure(game, error.message());
  }
}

}  // namespace hexwend
