#ifndef HEXWEND_REFEREE_AUTOSAVE_H_
#define HEXWEND_REFEREE_AUTOSAVE_H_

#include "run/game.h"

namespace hexwend {

// The game is saved whenever a day has been shown and the game is about to
// wait: at the day's water question, at its direction prompt, and after the
// party has moved (for the over-water question that may come before the next
// day's report). It goes to one file in the world folder, replaced whole, so
// that a run that is stopped or killed can be taken up again by loading
// AUTOSAVE through the help menu. Beside the saved game's items, the file
// keeps the party's progress in its hex, the day's wind and where in the day
// the run stopped, so that the journey goes on from the day shown.
inline constexpr const char* kAutosaveName = "AUTOSAVE";

// The autosave an earlier run left is kept under this name (load
// AUTOSAVE.OLD) before a run replaces it, so that a run started by mistake,
// without loading AUTOSAVE, does not cost the journey it would have resumed.
inline constexpr const char* kEarlierAutosaveName = "AUTOSAVE.OLD";

// Where in the day the journey stands when it is kept.
enum class AutosavePoint {
  kDayShown,   // the day's report is shown, its direction not yet given
  kNextDay,    // the day is over and the party moved: the next day begins
};

// Takes the journey as it stands now, to be written at the next question
// (Game::before_question), once the screen and the transcript hold all that
// led to it. Does nothing when game.autosave_name is empty.
void keep_for_autosave(Game& game, AutosavePoint point);

// Writes what keep_for_autosave took, if anything is waiting. The earlier
// run's autosave is copied aside first; until that copy is made, the
// earlier file is never replaced, and each day tries again. A failure is
// told on one line and play goes on.
void write_kept_autosave(Game& game);

// After a game was saved from the help menu: a copy of the autosave that
// the save put another file in place of (a game saved as AUTOSAVE) is let
// go, so that the next day replaces that file whole instead of rewriting a
// file that no longer has a name.
void forget_replaced_autosave_copies(Game& game);

// At the end of a run: the autosave's second copy, which may have fallen a
// few days behind where nobody waits, is brought up to the autosave.
void finish_autosave(Game& game);

}  // namespace hexwend

#endif  // HEXWEND_REFEREE_AUTOSAVE_H_
