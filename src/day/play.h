#ifndef HEXWEND_DAY_PLAY_H_
#define HEXWEND_DAY_PLAY_H_

#include <string>

#include "run/game.h"

namespace hexwend {


// A whole run: start-up, the party set-up dialogue, then day after day until
// the referee quits (QuitGame), input ends (InputEnded), a file operation
// fails (FileError) or the screen cannot be written (ScreenFailed). When
// input ends, one line says so and where the game is saved.
void play(Game& game);

// Where the game is saved for the referee to go on, as a sentence: the
// autosave of the last day, or why there is none.
std::string saved_game_notice(const Game& game);

}  // namespace hexwend

#endif  // HEXWEND_DAY_PLAY_H_
