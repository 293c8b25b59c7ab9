#ifndef HEXWEND_APP_PLAYERS_SCREEN_LOADER_H_
#define HEXWEND_APP_PLAYERS_SCREEN_LOADER_H_

#include <memory>
#include <string>

#include "run/players_screen_module.h"

namespace hexwend {

// Loads the players' screen module from beside the program (a build folder)
// or from its installed place, and starts it; null with the one line that
// says why when the module is missing or the address cannot be served.
std::unique_ptr<PlayersScreenModule> load_players_screen(const std::string& host, int port,
                                                         std::string& problem);

}  // namespace hexwend

#endif  // HEXWEND_APP_PLAYERS_SCREEN_LOADER_H_
