#ifndef HEXWEND_DAY_ENCOUNTER_REPORT_H_
#define HEXWEND_DAY_ENCOUNTER_REPORT_H_

#include <string>

#include "run/day_record.h"
#include "run/game.h"

namespace hexwend {

// The line that shows a drawn encounter under the ENCOUNTERS line:
// "  FORE 14: Wolves (7)", or "  HILL: Goats (11)" for a table of weights.
std::string met_encounter_line(const MetEncounter& met);

// Shows each encounter drawn today under the ENCOUNTERS line and in the
// transcript (or says the party's terrain has no table).
void show_day_encounters(Game& game);

}  // namespace hexwend

#endif  // HEXWEND_DAY_ENCOUNTER_REPORT_H_
