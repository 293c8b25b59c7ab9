#ifndef HEXWEND_RULES_TRAVEL_FORAGING_H_
#define HEXWEND_RULES_TRAVEL_FORAGING_H_

#include <optional>

#include "run/dice.h"
#include "run/game_state.h"
#include "world/road_rules.h"

namespace hexwend {

// Living off the land: in a world that sets the chances of foraging, a
// party that is not hurrying (fast pace, forced march), not in flight, not
// under water and not on deep water forages each day, stays included. The
// second die (the one the encounter tables use, so no other roll of the day
// moves) is rolled against the chance; at or under it the party finds the
// line's days of food, added to its food within the field's bounds.

// The day's chance in hundredths with the party's foraging bonus, and the
// food it finds; nothing when the party cannot forage today or no forage
// line of the world applies to the hex.
struct ForageChance {
  double percent = 0;
  FoodFound food;
};
std::optional<ForageChance> forage_chance(const GameState& state, const RoadRules& road);

// Forages, and keeps the days found (0 when none) in the day's record.
void forage(GameState& state, Dice& dice, const RoadRules& road);

}  // namespace hexwend

#endif  // HEXWEND_RULES_TRAVEL_FORAGING_H_
