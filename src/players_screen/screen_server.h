#ifndef HEXWEND_PLAYERS_SCREEN_SCREEN_SERVER_H_
#define HEXWEND_PLAYERS_SCREEN_SCREEN_SERVER_H_

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "players_screen/day_board.h"

namespace hexwend {

// The players' screen served over HTTP beside the game, on threads of its
// own: one that accepts connections and a few that answer them, one request
// each. A client costs only itself: each connection has a deadline for its
// whole request and reply, a bound on the bytes it may send, and when every
// answering thread is busy and the queue full, a new connection is closed at
// once. The game's thread never waits on the server beyond the moment the
// board changes hands.
class ScreenServer {
 public:
  struct Limits {
    int answering_threads = 8;
    int waiting_connections = 32;
    std::chrono::milliseconds deadline{10000};  // for a whole request and its reply
    size_t request_bytes = 16 * 1024;           // the request line and its headers
  };

  // Binds the address (a host name or number; port 0 takes a free port) and
  // starts serving the board; null when it cannot, with the reason.
  static std::unique_ptr<ScreenServer> start(const std::string& host, int port,
                                             const DayBoard& board, std::string& problem,
                                             Limits limits);
  static std::unique_ptr<ScreenServer> start(const std::string& host, int port,
                                             const DayBoard& board, std::string& problem) {
    return start(host, port, board, problem, Limits());
  }
  // Stops accepting, cuts the connections still open and joins the threads.
  ~ScreenServer();

  int port() const;

  class Running;

 private:
  explicit ScreenServer(std::unique_ptr<Running> running);
  std::unique_ptr<Running> running_;
};

}  // namespace hexwend

#endif  // HEXWEND_PLAYERS_SCREEN_SCREEN_SERVER_H_
