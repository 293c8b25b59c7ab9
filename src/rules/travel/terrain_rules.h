#ifndef HEXWEND_TRAVEL_TERRAIN_RULES_H_
#define HEXWEND_TRAVEL_TERRAIN_RULES_H_

#include "run/game.h"

namespace hexwend {

// The first step of every day: reads the description in the record buffer
// (the party's hex) and sets the day's miles, encounter checks, chance of
// water, rain shift and extra water from its keywords; asks how deep water is
// crossed when it first meets it; then applies mounts and flight and takes the
// miles away from a party that stayed.
void apply_terrain_rules(Game& game);

}  // namespace hexwend

#endif  // HEXWEND_TRAVEL_TERRAIN_RULES_H_
