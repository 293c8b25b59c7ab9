#ifndef HEXWEND_RUN_PLAYERS_SCREEN_MODULE_H_
#define HEXWEND_RUN_PLAYERS_SCREEN_MODULE_H_

#include <string>

#include "run/game.h"

namespace hexwend {

// The players' screen as the game sees it. It lives in a module of its own,
// loaded only when a game is started with --players-screen, so that the web
// server and the libraries under it cost nothing to every other run.
class PlayersScreenModule {
 public:
  virtual ~PlayersScreenModule() = default;
  // The line that tells the referee where the page is.
  virtual std::string address_line() const = 0;
  // Called by the game once each day has been reported.
  virtual void publish(Game& game) = 0;
};

// The module's one entry point: serves the page at host:port, or returns
// null with the one line that says why not.
using StartPlayersScreen = PlayersScreenModule* (*)(const std::string& host, int port,
                                                   std::string& problem);
inline constexpr const char* kStartPlayersScreenSymbol = "hexwend_start_players_screen";
inline constexpr const char* kPlayersScreenModuleName = "libhexwend-players-screen.so";

}  // namespace hexwend

#endif  // HEXWEND_RUN_PLAYERS_SCREEN_MODULE_H_
