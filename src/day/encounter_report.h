#ifndef HEXWEND_DAY_ENCOUNTER_REPORT_H_
#define HEXWEND_DAY_ENCOUNTER_REPORT_H_

#include <string>

#include "day/report_line.h"
#include "run/day_record.h"
#include "run/game_state.h"

namespace hexwend {

// The line that shows a drawn encounter under the ENCOUNTERS line:
// "  FORE 14: Wolves (7)", or "  HILL: Goats (11)" for a table of weights.
std::string met_encounter_line(const MetEncounter& met);

// The day's encounters, only the word blinking when there are any, and under
// them each one drawn from the world's tables (or that the party's terrain
// has none), on the screen and in the transcript.
void report_encounters(const GameState& state, ReportOut& out);

}  // namespace hexwend

#endif  // HEXWEND_DAY_ENCOUNTER_REPORT_H_
