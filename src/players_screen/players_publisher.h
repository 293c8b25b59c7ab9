#ifndef HEXWEND_PLAYERS_SCREEN_PLAYERS_PUBLISHER_H_
#define HEXWEND_PLAYERS_SCREEN_PLAYERS_PUBLISHER_H_

#include <cstddef>
#include <vector>

#include "run/game.h"
#include "world/terrain_record.h"
#include "players_screen/day_board.h"
#include "run/route.h"

namespace hexwend {

// Puts up each day's players' page on the board, on the game's own thread,
// once the day has been reported: the day's data and the map of what the
// party has seen, with the route of the days of this run.
class PlayersPublisher {
 public:
  // The route keeps every day up to this many; past it, only a hex not yet
  // on it is added, so that the map stays whole and the memory bounded
  // however long the campaign.
  static constexpr size_t kMostRouteDays = 100000;

  explicit PlayersPublisher(DayBoard& board) : board_(board) {}
  void publish(Game& game);

  const std::vector<HexPosition>& route() const { return route_; }

 private:
  void add_to_route(HexPosition hex);

  DayBoard& board_;
  std::vector<HexPosition> route_;
  std::vector<TerrainRecord> records_;  // read from the terrain file on the first day
  long edition_ = 0;
};

}  // namespace hexwend

#endif  // HEXWEND_PLAYERS_SCREEN_PLAYERS_PUBLISHER_H_
