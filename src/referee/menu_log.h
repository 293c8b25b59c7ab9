#ifndef HEXWEND_REFEREE_MENU_LOG_H_
#define HEXWEND_REFEREE_MENU_LOG_H_

#include <string>

#include "run/game.h"

namespace hexwend {

// One choice of the help menu in the journey log: the option it ran (typed
// as `choice`, named `action`), the fields it changed with their old and
// new values, the saved-game file of a save or load, and the failure it
// reported, if any.
// Nothing is written while the log is off.
void log_menu_option(Game& game, float choice, int option, const char* action,
                     const GameState& before, const std::string& failure);

}  // namespace hexwend

#endif  // HEXWEND_REFEREE_MENU_LOG_H_
