#include "players_screen/players_screen.h"

#include <unistd.h>

namespace hexwend {

std::unique_ptr<PlayersScreen> PlayersScreen::start(const std::string& host, int port,
                                                    std::string& problem) {
  std::unique_ptr<PlayersScreen> screen(new PlayersScreen(host));
  screen->server_ = ScreenServer::start(host, port, screen->board_, problem);
  if (!screen->server_) {
    problem = "The players' screen is not shown: " + problem;
    return nullptr;
  }
  return screen;
}

std::string PlayersScreen::address_line() const {
  // An address for all of the machine's networks is reached by any of them;
  // the line names the form a player's browser can open from this machine.
  std::string shown = host_;
  std::string networks;
  if (shown == "0.0.0.0" || shown == "::") {
    char name[256] = "";
    shown = gethostname(name, sizeof name - 1) == 0 && name[0] != '\0' ? name : "localhost";
    networks = " (on all of this machine's networks)";
  }
  if (shown.find(':') != std::string::npos) shown = "[" + shown + "]";
  return "The players' screen: http://" + shown + ":" + std::to_string(server_->port()) + "/" +
         networks;
}

}  // namespace hexwend
