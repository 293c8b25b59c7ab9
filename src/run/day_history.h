#ifndef HEXWEND_RUN_DAY_HISTORY_H_
#define HEXWEND_RUN_DAY_HISTORY_H_

#include <cstddef>
#include <deque>

#include "run/game_state.h"
#include "world/terrain_record.h"

namespace hexwend {

// The game as it stood at one direction question: the whole state (so that
// every field, whoever adds it, comes back), the record buffer the move reads
// and the journey log's day of the session.
struct DaySnapshot {
  GameState state;
  TerrainRecord record_buffer;
  int session_day = 0;
};

// The direction questions of the session, newest last, the one being asked
// among them: at most kDaysKept days before it, so its memory is bounded
// however long the journey.
class DayHistory {
 public:
  static constexpr size_t kDaysKept = 30;

  void keep(DaySnapshot snapshot) {
    questions_.push_back(std::move(snapshot));
    if (questions_.size() > kDaysKept + 1) questions_.pop_front();
  }
  // Whether a question before the one being asked is kept.
  bool can_undo() const { return questions_.size() > 1; }
  // The question being asked, as it was when it was asked; there must be one.
  const DaySnapshot& current() const { return questions_.back(); }
  // Forgets the question being asked: the one before it is asked again.
  void drop_current() { questions_.pop_back(); }
  size_t size() const { return questions_.size(); }

  // An undo has put the game back at an earlier question, not yet asked again.
  bool back_at_question = false;
  // The forecast was looked at from the question: the players decide after
  // it, so the direction is asked again instead of the visit being a stay.
  bool forecast_seen = false;

 private:
  std::deque<DaySnapshot> questions_;
};

}  // namespace hexwend

#endif  // HEXWEND_RUN_DAY_HISTORY_H_
