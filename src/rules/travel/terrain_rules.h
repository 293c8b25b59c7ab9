#ifndef HEXWEND_RULES_TRAVEL_TERRAIN_RULES_H_
#define HEXWEND_RULES_TRAVEL_TERRAIN_RULES_H_

#include <string>
#include <string_view>

#include "run/game_state.h"

namespace hexwend {

// Who says how the party crosses deep water, asked only when the rules first
// meet it with no boat and no dive: the referee at the game's question, the
// planner from its options. Returns the answer in capitals ("Y" a boat, "N"
// under water).
class OverWaterAnswer {
 public:
  virtual ~OverWaterAnswer() = default;
  virtual std::string answer() = 0;
};

// The first step of every day: reads the description of the party's hex and
// sets the day's miles, encounter checks, chance of water, rain shift and
// extra water from its keywords; asks `ask` how deep water is crossed when it
// first meets it; then applies mounts and flight and takes the miles away
// from a party that stayed. The steps of the miles go to the day's record.
// Prints nothing and rolls no die.
void apply_terrain_rules(GameState& state, std::string_view description, OverWaterAnswer& ask);

}  // namespace hexwend

#endif  // HEXWEND_RULES_TRAVEL_TERRAIN_RULES_H_
