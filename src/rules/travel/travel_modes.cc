/*
 * Takes a snapshot of the party's four travel switches and puts the difference between two
 * snapshots into one sentence. The terrain rules take the day's first snapshot before they change
 * any mode.
 */
#include "rules/travel/travel_modes.h"

#include <vector>

namespace hexwend {

TravelModes travel_modes(const GameState& state) {
  // Filled by position, so the order must follow the fields of TravelModes.
  return {state.mounted.is_on(), state.flying.is_on(), state.underwater, state.water_craft};
}

std::string mode_change_line(const TravelModes& before, const TravelModes& after) {
  // The order of the checks is the order of the clauses: a boat party that dives "leaves its craft
  // and goes under water".
  std::vector<std::string> changes;
  if (before.water_craft && !after.water_craft) {
    // Neither afloat nor below nor aloft: the craft is drawn up on the shore.
    bool ashore = !after.underwater && !after.flying;
    changes.push_back(ashore ? "leaves its craft on the shore" : "leaves its craft");
  }
  if (before.underwater && !after.underwater) changes.push_back("comes up from under water");
  if (!before.water_craft && after.water_craft) changes.push_back("takes to the water by craft");
  if (!before.underwater && after.underwater) changes.push_back("goes under water");
  if (!before.flying && after.flying) changes.push_back("takes to the air");
  if (before.flying && !after.flying) changes.push_back("comes down from the air");
  if (!before.mounted && after.mounted) changes.push_back("mounts up");
  if (before.mounted && !after.mounted) changes.push_back("leaves its mounts behind");
  if (changes.empty()) return "";
  std::string line = "The party";
  for (size_t i = 0; i < changes.size(); ++i) {
    if (i == 0) {
      line += ' ';
    } else {
      // Three changes read "a, b and c".
      line += i + 1 == changes.size() ? " and " : ", ";
    }
    line += changes[i];
  }
  return line;
}

}  // namespace hexwend
