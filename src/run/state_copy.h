#ifndef HEXWEND_RUN_STATE_COPY_H_
#define HEXWEND_RUN_STATE_COPY_H_

#include <string>

#include "console/text_buffer.h"
#include "run/game_state.h"

namespace hexwend {

// Copies a text into one kept from an earlier copy: one as long as the text
// it replaces (the same answer, the same zone, on most days) is copied byte
// for byte into the room it had, without the string's own assignment.
[[gnu::always_inline]] inline void copy_text_in_place(const std::string& from, std::string& to) {
  if (from.size() == to.size()) {
    TextBuffer::copy(to.data(), from.data(), from.size());
  } else {
    to = from;
  }
}

// The same as `to = from`, for a state kept again and again in the same
// place (the undo's questions): every field is copied, each text in place
// where it can be.
void copy_state(const GameState& from, GameState& to);

}  // namespace hexwend

#endif  // HEXWEND_RUN_STATE_COPY_H_
