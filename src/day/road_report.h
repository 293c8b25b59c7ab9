#ifndef HEXWEND_DAY_ROAD_REPORT_H_
#define HEXWEND_DAY_ROAD_REPORT_H_

#include "day/report_line.h"
#include "run/game_state.h"
#include "run/journey_log.h"

namespace hexwend {

// The day's lines of the road, under the travel line, on the screen and in
// the transcript: the pace when it is not normal and the fatigue while
// there is any, the bearings found, where a lost party believes it is, and
// what foraging found. A normal day of a world without lost and forage
// lines shows none of them.
void report_on_the_road(const GameState& state, ReportOut& out);

// The day line's fields of the road: pace, fatigue, lost and, while lost,
// where the party believes it is; foraged, the days of food found.
void add_road_fields(JourneyText& line, const GameState& state);

}  // namespace hexwend

#endif  // HEXWEND_DAY_ROAD_REPORT_H_
