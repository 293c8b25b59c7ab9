#ifndef HEXWEND_PLAYERS_SCREEN_DAY_BOARD_H_
#define HEXWEND_PLAYERS_SCREEN_DAY_BOARD_H_

#include <memory>
#include <mutex>
#include <string>

namespace hexwend {

// What the players' page shows today, made whole by the game and read by the
// server's threads. The game puts up a new edition after each day's report;
// a reader takes the edition standing at that moment and keeps it, however
// long its client takes, while the game goes on to the next.
class DayBoard {
 public:
  struct Edition {
    long number = 0;        // 0 before the first day
    std::string state_json;
    std::string map_svg;    // empty before the first day
  };

  DayBoard();
  // Called by the game with the edition made whole, so that a reader never
  // waits on the drawing of a map.
  void publish(Edition edition);
  std::shared_ptr<const Edition> current() const;

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<const Edition> current_;
};

}  // namespace hexwend

#endif  // HEXWEND_PLAYERS_SCREEN_DAY_BOARD_H_
