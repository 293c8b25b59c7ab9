#include "referee/autosave.h"

#include <string>
#include <utility>

#include "console/file_error.h"
#include "referee/autosave_copies.h"
#include "referee/saved_games.h"
#include "run/state_copy.h"

namespace hexwend {

namespace {

std::string autosave_file(const Game& game) { return game.autosave_name + kSavedGameSuffix; }

// Before a run's first autosave replaces the one an earlier run left, that
// one is copied aside whole (written beside and renamed, as every save is).
// Only a copy that succeeded counts: until then the earlier file must stay.
FileStatus keep_earlier_autosave(Game& game, const std::string& name) {
  if (game.files.identity(name)) {
    FileResult<std::string> text = game.files.read_text(name, kLargestSavedGame);
    if (!text) return text.problem();
    std::string earlier =
        last_whole_text(game.files, name, std::move(text).value(), kLargestSavedGame);
    FileStatus kept =
        game.files.replace_text(std::string(kEarlierAutosaveName) + kSavedGameSuffix, earlier);
    if (!kept) return kept;
  }
  game.earlier_autosave_kept = true;
  return succeeded();
}

void tell_failure(Game& game, const std::string& line) {
  game.autosave_notice = "Autosave failed: " + line;
}

// A text shorter than the file it is written over by no more than this is
// padded to the file's length, so that the file is not cut each time a
// number of the day loses a digit.
constexpr size_t kMostPadding = 64;

// The second copy falls behind the autosave by at most this many days.
constexpr int kSecondCopyDays = 16;
// Where nobody waits, the autosave's name is looked at once in this many
// days. A look costs a system call, about a third of what the autosave adds
// to a day; the game's own saves look at once (forget_replaced_autosave_copies),
// so only a file put under the name by a hand waits for the next look.
constexpr int kDaysBetweenNameLooks = 16;
// A write of no more than this at the start of a file lies in one page,
// which a kill cannot leave half written.
constexpr size_t kUntornWrite = 4096;

// The spaces that pad a text of `text_size` bytes, with its check line, to
// the copy's length.
size_t padding_for(size_t text_size, const InPlaceFile& copy) {
  size_t checked = checked_size(text_size), now = copy.size();
  return now > checked && now - checked <= kMostPadding ? now - checked : 0;
}

// Writes the bytes to one copy in place when it is still the file this run
// made, else replaces it whole and opens it again for the next day. A file
// that was put under its name since (a game saved as AUTOSAVE through the
// help menu, a hand) has left the run's file without a name: that is seen
// on the days the name is looked at, and the new one replaced, so that the
// days are not written where no one reads them. The copy's name is only
// made for that.
template <typename NameOf>
FileStatus put_copy(Game& game, std::unique_ptr<InPlaceFile>& copy, NameOf name_of,
                    std::string_view bytes, bool look_at_name) {
  if (copy && (!look_at_name || copy->still_named())) {
    // A rewrite that fails leaves the copy torn or not: either way it is
    // replaced whole below, and the failure of that one is the one told.
    if (copy->rewrite(bytes)) return succeeded();
  }
  copy.reset();
  const std::string name = name_of();
  if (FileStatus replaced = game.files.replace_text(name, bytes); !replaced) return replaced;
  copy = game.files.open_in_place(name);
  return succeeded();
}

// The autosave: the day's text in `checked` with its check line added,
// padded to the file's length where it is a little shorter; the second
// copy is then given the same bytes.
FileStatus write_autosave_copy(Game& game, TextBuffer& checked) {
  std::unique_ptr<InPlaceFile>& copy = game.autosave_in_place[0];
  size_t padding = copy ? padding_for(checked.view().size(), *copy) : 0;
  add_check_line(checked, padding);
  bool look_at_name = ++game.autosave_days_name_unseen >= kDaysBetweenNameLooks;
  if (look_at_name) game.autosave_days_name_unseen = 0;
  return put_copy(game, copy, [&] { return autosave_file(game); }, checked.view(), look_at_name);
}

// The hidden second copy is the game's alone: nothing else saves under its
// name, so it is not looked up each day.
FileStatus write_second_copy(Game& game, std::string_view bytes) {
  game.autosave_second_days_behind = 0;
  return put_copy(game, game.autosave_in_place[1],
                  [&] { return second_copy_name(autosave_file(game)); }, bytes, false);
}

// Writes the day's text in `checked` to the autosave (and to its second copy
// when that is due); the first failure is given back.
FileStatus write_day(Game& game, TextBuffer& checked) {
  if (game.sync_before_waiting) {
    // A person waits for the next question: the day is replaced whole and
    // synced with its folder, so that it outlasts a power cut.
    const std::string name = autosave_file(game);
    add_check_line(checked);
    if (FileStatus replaced = game.files.replace_text(name, checked.view()); !replaced) {
      return replaced;
    }
    game.autosave_written = true;
    return game.files.sync_folder(name);
  }
  // Nobody waits, so nothing is synced: the day is rewritten in place,
  // the autosave first and its second copy after it when that is due, so
  // that one of the two is whole whenever the other is torn, and the
  // autosave is never older than its copy.
  if (FileStatus written = write_autosave_copy(game, checked); !written) return written;
  game.autosave_written = true;
  // A kill cannot tear a write of one page, so the autosave alone keeps
  // the last day shown through one; the second copy is for a power cut,
  // which may cost the last days of the autosave in any case (nothing is
  // synced). It is written on the run's first day, every
  // kSecondCopyDays days, on any day a kill could tear, and at the end of
  // the run (finish_autosave), when the two are the same again.
  bool due = !game.autosave_in_place[1] || checked.view().size() > kUntornWrite ||
             ++game.autosave_second_days_behind >= kSecondCopyDays;
  if (!due) {
    std::swap(game.autosave_second_text, checked);
    return succeeded();
  }
  game.autosave_second_text.clear();
  return write_second_copy(game, checked.view());
}

}  // namespace

void keep_for_autosave(Game& game, AutosavePoint point) {
  if (game.autosave_name.empty()) return;
  // A day keeps the journey two or three times and writes it once: only
  // the fields the autosave writes are copied (into the kept state, whose
  // strings are reused), and only the copy that is written is made into
  // text.
  GameState& kept = game.kept_state;
  const GameState& now = game.state;
  copy_saved_fields(now, kept);
  // After the move the party stands where column and diagonal say; the
  // saved position is the neighbour scan's until the next day's report.
  if (point == AutosavePoint::kNextDay) {
    kept.saved_position = now.position;
  }
  JourneyResume& resume = game.kept_resume;
  resume.at_direction = point == AutosavePoint::kDayShown;
  resume.hex_miles = now.hex_miles;
  resume.advance = now.advance;
  resume.direction = now.direction;
  copy_text_in_place(now.wind, resume.wind);
  game.autosave_kept = true;
  game.write_kept_autosave = write_kept_autosave;
}

void write_kept_autosave(Game& game) {
  if (!game.autosave_kept) return;
  // Taken whatever happens: a failed day is tried again with the next day's.
  game.autosave_kept = false;
  // The day's text and its check line are made in a buffer that keeps its
  // room from day to day, and that the second copy's waiting text is
  // swapped with rather than copied from.
  thread_local TextBuffer checked;
  checked.clear();
  append_autosave_text(checked, game.kept_state, game.kept_resume);
  game.autosave_tried = true;
  game.autosave_written = false;
  if (!game.earlier_autosave_kept) {
    if (FileStatus kept = keep_earlier_autosave(game, autosave_file(game)); !kept) {
      // The line stays within the screen's width for any error named.
      tell_failure(game, kept.problem().message() + " (earlier game kept)");
      return;
    }
  }
  if (FileStatus written = write_day(game, checked); !written) {
    tell_failure(game, written.problem().message());
  }
}

void forget_replaced_autosave_copies(Game& game) {
  for (std::unique_ptr<InPlaceFile>& copy : game.autosave_in_place) {
    if (copy && !copy->still_named()) copy.reset();
  }
}

void finish_autosave(Game& game) {
  if (game.autosave_second_text.empty()) return;
  // A copy that fails is no loss: the autosave itself holds the day, and
  // its copy stays a few days behind.
  static_cast<void>(write_second_copy(game, game.autosave_second_text.view()));
  game.autosave_second_text.clear();
}

}  // namespace hexwend
