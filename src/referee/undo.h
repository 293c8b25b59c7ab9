#ifndef HEXWEND_REFEREE_UNDO_H_
#define HEXWEND_REFEREE_UNDO_H_

#include <string>

#include "run/game.h"

namespace hexwend {

// Undoing a day. Every direction question of the session is kept as the game
// stood when it was asked (the whole state, the record buffer, the journey
// log's day), the last DayHistory::kDaysKept days before the one being asked
// among them. The help menu's undo puts the game back at the question before
// the one being asked, exactly: a game saved after it is the game saved at
// that question, byte for byte. The dice go on from where they are, so the
// day played again rolls afresh.

// Keeps the question about to be asked.
void keep_direction_question(Game& game);

// The help menu's option: goes back one question, tells the transcript and
// the journey log which day was undone, writes the autosave at once, and
// returns the line the menu shows next. With no earlier question kept (at
// the session's first, or at set-up) it changes nothing and says so.
std::string undo_last_day(Game& game);

// Whether an undo since the question was asked put the game back at an
// earlier one, which is then to be asked again; clears it.
bool take_back_at_question(Game& game);

// Whether the forecast was looked at since the question was asked, so that
// the direction is asked again after the menu; clears it.
bool take_forecast_seen(Game& game);

// The screen of a question asked again after an undo: where and when the
// party stands, with the day's weather, travel and supplies.
void show_back_at_question(Game& game);

inline constexpr const char* kNothingToUndo =
    "Nothing to undo: the session's first direction question is the earliest kept";

}  // namespace hexwend

#endif  // HEXWEND_REFEREE_UNDO_H_
