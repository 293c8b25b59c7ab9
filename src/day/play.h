#ifndef HEXWEND_GAME_PLAY_H_
#define HEXWEND_GAME_PLAY_H_

#include "run/game.h"

namespace hexwend {

// A whole run: start-up, the party set-up dialogue, then day after day until
// the referee quits (QuitGame), input ends (InputEnded) or a file operation
// fails (FileError).
void play(Game& game);

}  // namespace hexwend

#endif  // HEXWEND_GAME_PLAY_H_
