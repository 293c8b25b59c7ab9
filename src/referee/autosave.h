#ifndef HEXWEND_REFEREE_AUTOSAVE_H_
#define HEXWEND_REFEREE_AUTOSAVE_H_

#include "run/game.h"

namespace hexwend {

// The game is saved after each day's report, just before the direction is
// asked: the same record the referee would get by opening the help menu at
// that prompt and saving. It goes to one file in the world folder, replaced
// whole each day, so a run that is killed can be taken up again from the last
// day shown by loading AUTOSAVE through the help menu.
inline constexpr const char* kAutosaveName = "AUTOSAVE";

// The autosave an earlier run left is kept under this name (load
// AUTOSAVE.OLD) when a run writes its first autosave, so that a run started
// by mistake, without loading AUTOSAVE, does not cost the journey it would
// have resumed.
inline constexpr const char* kEarlierAutosaveName = "AUTOSAVE.OLD";

// Saves to game.autosave_name plus ".GAM" when it is set. A failure is told
// on one line of the day's screen and play goes on; the next day tries again.
void autosave(Game& game);

}  // namespace hexwend

#endif  // HEXWEND_REFEREE_AUTOSAVE_H_
