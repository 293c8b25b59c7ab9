#ifndef HEXWEND_DAY_JOURNEY_ENTRIES_H_
#define HEXWEND_DAY_JOURNEY_ENTRIES_H_

#include <string>

#include "run/game.h"
#include "run/journey_log.h"

namespace hexwend {

// The lines of the journey log, made from the game as each rule finishes
// with it. Every function does nothing while the log is off.

// The log named with --log, opened as the session starts.
void start_requested_journey_log(Game& game);
// The log beside the transcript just begun, unless --log named one.
void start_journey_log_beside_transcript(Game& game);

// The day's line: date, position, terrain, weather, travel, supplies,
// encounters, job offer and travel modes, written as soon as the report has
// shown them, before the supply warnings ask their questions.
void log_day(Game& game);

// The session's last line: "quit", "input_ended" or "failure" with its message.
void end_journey_log(Game& game, const std::string& reason, const std::string& message = "");

}  // namespace hexwend

#endif  // HEXWEND_DAY_JOURNEY_ENTRIES_H_
