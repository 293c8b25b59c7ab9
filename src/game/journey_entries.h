#ifndef HEXWEND_GAME_JOURNEY_ENTRIES_H_
#define HEXWEND_GAME_JOURNEY_ENTRIES_H_

#include <string>

#include "game/game.h"
#include "game/journey_log.h"

// The lines of the journey log, made from the game as each rule finishes
// with it. Every function does nothing while the log is off.

// A hex in both kinds of coordinates: the referee's map column ("B4") and
// map diagonal, and the column and diagonal the game counts in.
JourneyLine hex_fields(double column, double diagonal);

// A number of the game as the report prints it, so that 0.1 is 0.1 and not
// the nearest single; a value JSON cannot hold (infinite, not a number) is null.
JourneyLine single_value(float value);

// The log named with --log, opened as the session starts.
void start_requested_journey_log(Game& game);
// The log beside the transcript just begun, unless --log named one.
void start_journey_log_beside_transcript(Game& game);

// The day's line: date, position, terrain, weather, travel, supplies,
// encounters, job offer and travel modes, written as soon as the report has
// shown them, before the supply warnings ask their questions.
void log_day(Game& game);

// The one line that says the log stopped, printed if there is one.
void show_journey_log_notice(Game& game);

// One choice of the help menu: the option it ran (typed as `choice`), the
// fields it changed with their old and new values, the saved-game file of a
// save or load, and the failure it reported, if any.
void log_menu_option(Game& game, float choice, int option, const GameState& before,
                     const std::string& failure);

// The session's last line: "quit", "input_ended" or "failure" with its message.
void end_journey_log(Game& game, const std::string& reason, const std::string& message = "");

#endif  // HEXWEND_GAME_JOURNEY_ENTRIES_H_
