#include "rules/encounters/encounter_checks.h"

namespace hexwend {

void count_encounters(GameState& state, Dice& dice) {
  state.encounters = 0;
  // Only whole checks are made: 2.5 checks give two rolls, 0.1 none.
  for (double check = 1; check <= state.encounter_checks; ++check) {
    if (dice.roll(state.encounter_die) == 1) state.encounters += 1;
  }
}

}  // namespace hexwend
