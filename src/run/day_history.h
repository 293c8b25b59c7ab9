#ifndef HEXWEND_RUN_DAY_HISTORY_H_
#define HEXWEND_RUN_DAY_HISTORY_H_

#include <cstddef>
#include <vector>

#include "run/game_state.h"
#include "run/state_copy.h"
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

  // Kept in a ring of slots that are copied into, not made anew: a day's
  // texts are copied into the strings the slot already holds (in place,
  // where as long), so keeping a question allocates nothing once the ring
  // is full.
  void keep(const GameState& state, const TerrainRecord& record_buffer, int session_day) {
    if (count_ == kSlots) {
      first_ = (first_ + 1) % kSlots;
      --count_;
    }
    size_t at = (first_ + count_) % kSlots;
    if (at == slots_.size()) slots_.emplace_back();
    DaySnapshot& slot = slots_[at];
    copy_state(state, slot.state);
    slot.record_buffer = record_buffer;
    slot.session_day = session_day;
    ++count_;
  }
  // Whether a question before the one being asked is kept.
  bool can_undo() const { return count_ > 1; }
  // The question being asked, as it was when it was asked; there must be one.
  const DaySnapshot& current() const { return slots_[(first_ + count_ - 1) % kSlots]; }
  // Forgets the question being asked: the one before it is asked again.
  void drop_current() { --count_; }
  size_t size() const { return count_; }

  // An undo has put the game back at an earlier question, not yet asked again.
  bool back_at_question = false;
  // The forecast was looked at from the question: the players decide after
  // it, so the direction is asked again instead of the visit being a stay.
  bool forecast_seen = false;

 private:
  static constexpr size_t kSlots = kDaysKept + 1;

  std::vector<DaySnapshot> slots_;  // grows to kSlots, then each is reused
  size_t first_ = 0;                // the slot of the earliest question kept
  size_t count_ = 0;
};

}  // namespace hexwend

#endif  // HEXWEND_RUN_DAY_HISTORY_H_
