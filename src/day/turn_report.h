#ifndef HEXWEND_DAY_TURN_REPORT_H_
#define HEXWEND_DAY_TURN_REPORT_H_

#include "day/report_line.h"
#include "run/day_record.h"
#include "run/game_state.h"

namespace hexwend {

// The day's report, in the pieces the day prints at their places, each read
// from what the day's rules recorded. Each line is described once and goes
// to the screen and the transcript in each one's form.

// Toggle lines, position, year, season, date and travel, with the line that
// explains the travel when the referee asked for it (screen only).
void report_head(const DayHead& head, ReportOut& out);

// The party's hex: the line that says it is off the map (a hand-edited game),
// what the day's rules and its landing changed of the party's travel modes,
// its description (in reverse video when it continues), notes and
// continuation, and the job offer it made.
void report_party_hex(const DayReport& report, const TravelModes& modes_at_dawn, ReportOut& out);

// The six neighbours in the report's order: each one's off-map line, or its
// description, notes and continuation.
void report_neighbours(const DayReport& report, ReportOut& out);

// The referee's day log (screen only).
void report_day_log(const GameState& state, Console& screen);

// The line that ends each day in the transcript.
void report_separator(Transcript& file);

}  // namespace hexwend

#endif  // HEXWEND_DAY_TURN_REPORT_H_
