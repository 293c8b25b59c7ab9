#ifndef HEXWEND_PLAYERS_SCREEN_PLAYERS_SCREEN_H_
#define HEXWEND_PLAYERS_SCREEN_PLAYERS_SCREEN_H_

#include <memory>
#include <string>

#include "run/game.h"
#include "players_screen/day_board.h"
#include "players_screen/players_publisher.h"
#include "players_screen/screen_server.h"

#include "run/players_screen_module.h"

namespace hexwend {

// The players' screen of one run: the page served at an address while the
// game plays, moved on to each new day by the game.
class PlayersScreen : public PlayersScreenModule {
 public:
  // Serves the page at host:port; null when the address cannot be served,
  // with the one line that says why.
  static std::unique_ptr<PlayersScreen> start(const std::string& host, int port,
                                              std::string& problem);

  // The line that tells the referee where the page is.
  std::string address_line() const override;
  // Called by the game once each day has been reported.
  void publish(Game& game) override { publisher_.publish(game); }

 private:
  PlayersScreen(const std::string& host) : host_(host), publisher_(board_) {}

  std::string host_;
  DayBoard board_;
  PlayersPublisher publisher_;
  // Last, so that it stops before the board it reads goes.
  std::unique_ptr<ScreenServer> server_;
};

}  // namespace hexwend

#endif  // HEXWEND_PLAYERS_SCREEN_PLAYERS_SCREEN_H_
