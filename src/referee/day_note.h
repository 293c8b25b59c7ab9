#ifndef HEXWEND_REFEREE_DAY_NOTE_H_
#define HEXWEND_REFEREE_DAY_NOTE_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "game/game.h"

// The referee's note for the day (help-menu option 21): a line of free text
// written to the transcript ("Note: ...") and to the journey log as a line
// of type "note" with the day's date and the party's position. A note that
// begins with '!' is the referee's alone: what is made for the players
// leaves it out.

inline constexpr size_t kLongestNote = 200;

// Whether a note is for the referee's eyes only.
inline bool is_referee_only_note(std::string_view note) { return !note.empty() && note[0] == '!'; }

// Asks the note and writes it; returns the line the menu shows next.
std::string write_day_note(Game& game);

#endif  // HEXWEND_REFEREE_DAY_NOTE_H_
