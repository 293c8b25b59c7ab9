// The entry point of the players' screen module, found by name when the game
// loads the module (a plain C name, so that no mangling stands between them).
#include <memory>
#include <string>

#include "players_screen/players_screen.h"
#include "run/players_screen_module.h"

namespace hexwend {

extern "C" PlayersScreenModule* hexwend_start_players_screen(const std::string& host, int port,
                                                             std::string& problem) {
  return PlayersScreen::start(host, port, problem).release();
}

}  // namespace hexwend
