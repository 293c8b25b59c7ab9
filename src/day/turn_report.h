#ifndef HEXWEND_GAME_TURN_REPORT_H_
#define HEXWEND_GAME_TURN_REPORT_H_

#include "run/game.h"
#include "world/neighbours.h"

namespace hexwend {

// The day's report, in the pieces the day prints at their places. Each
// screen line has its transcript line, often in other words and spacing; the
// transcript takes them only while it is open.

// Toggle lines, position, year, season, date and travel, with the line that
// explains the travel when the referee asked for it. Raises julian_day by
// one right after printing it, and drops the fraction of water_days right
// before printing it.
void report_head(Game& game);

// What the day's rules changed of the party's travel modes (by craft, under
// water, mounted), on one line; nothing on a day that changed none. Told
// after the party's hex is looked up, as a landing there changes them too.
void report_mode_changes(Game& game);

// The party's hex, just looked up: its description (in reverse video when it
// continues), its notes, and its continuation. Leaves the continuation in the
// record buffer when there is one.
void report_party_terrain(Game& game);

// One neighbour, just looked up: its off-map line, or its description, notes
// and continuation.
void report_neighbour(Game& game, const Direction& direction);

// The referee's day log (screen only).
void report_day_log(Game& game);

// The day's encounters; only the word blinks when there are any.
void report_encounters(Game& game);

// The line that ends each day in the transcript.
void report_separator(Game& game);

}  // namespace hexwend

#endif  // HEXWEND_GAME_TURN_REPORT_H_
