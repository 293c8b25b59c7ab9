#ifndef HEXWEND_RULES_ENCOUNTERS_ENCOUNTER_CHECKS_H_
#define HEXWEND_RULES_ENCOUNTERS_ENCOUNTER_CHECKS_H_

#include "run/dice.h"
#include "run/game_state.h"

namespace hexwend {

// The day's wandering encounters: one roll of the encounter die per whole
// check in `encounter_checks`, each roll of 1 an encounter. Sets `encounters`
// to the count, from 0 up to the number of checks; a value of checks below 1
// rolls nothing.
void count_encounters(GameState& state, Dice& dice);

}  // namespace hexwend

#endif  // HEXWEND_RULES_ENCOUNTERS_ENCOUNTER_CHECKS_H_
