#include "players_screen/day_board.h"

#include <utility>

#include "players_screen/state_json.h"

namespace hexwend {

DayBoard::DayBoard() {
  auto waiting = std::make_shared<Edition>();
  waiting->state_json = waiting_state_json();
  current_ = std::move(waiting);
}

void DayBoard::publish(Edition edition) {
  std::shared_ptr<const Edition> next = std::make_shared<Edition>(std::move(edition));
  // Declared before the lock, so the old edition is freed after the lock is
  // let go (or by the last reader still sending it).
  std::shared_ptr<const Edition> old;
  std::lock_guard<std::mutex> lock(mutex_);
  old = std::exchange(current_, std::move(next));
}

std::shared_ptr<const DayBoard::Edition> DayBoard::current() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return current_;
}

}  // namespace hexwend
