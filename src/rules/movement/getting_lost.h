#ifndef HEXWEND_RULES_MOVEMENT_GETTING_LOST_H_
#define HEXWEND_RULES_MOVEMENT_GETTING_LOST_H_

#include <optional>
#include <string_view>

#include "run/dice.h"
#include "run/game_state.h"
#include "world/road_rules.h"
#include "world/terrain_record.h"
#include "world/world_view.h"

namespace hexwend {

// A party that strays on land: in a world that sets the chances of getting
// lost, each day the party travels on land the second die (the one the
// encounter tables use, so no other roll of the day moves) is rolled against
// the day's chance. A party that gets lost veers one hex side to the left or
// the right of every direction typed, while it believes it went the way
// typed; the game keeps both positions until the party finds its bearings.

// How the party found its bearings, as the journey log names it.
inline constexpr std::string_view kBearingsAtPlace = "place";
inline constexpr std::string_view kBearingsByTeleport = "teleport";
inline constexpr std::string_view kBearingsByMenu = "menu";

// The day's chance in hundredths: the highest chance of the travel words of
// the party's description (as today's terrain rules found them), raised by
// half at fast pace and on a forced march, halved at slow pace, less the
// party's navigation bonus. Nothing when no lost line of the world applies
// to the hex (a world without them never gets lost).
std::optional<double> lost_chance(const GameState& state, const RoadRules& road);

// Whether the party travels on land today: not a stay, not in flight, not
// under water, not crossing deep water by craft.
bool travels_on_land(const GameState& state);

// The day's roll, when a lost line applies and the party travels on land; a party that is not lost and rolls at or under the chance gets lost,
// its veer chosen on the same die. Before it, a lost party standing at a
// marked place (a hex whose record has a continuation) finds its bearings.
//
// The rule writes nothing: when the party found its bearings it returns where
// it was and where it believed it was, for the journey log.
struct BearingsFound {
  std::string_view how;
  PartyPosition position;
  PartyPosition believed;
};
std::optional<BearingsFound> check_whether_lost(GameState& state, Dice& dice, const RoadRules& road,
                                                const TerrainRecord& party_record);

// What the party believes becomes where it is; nothing while the party is
// not lost.
std::optional<BearingsFound> find_bearings(GameState& state, std::string_view how);

// The direction prompt's answer carried out, as take_direction does, but
// for a lost party the true step veers while the believed position steps the
// way typed (when the true one moved and the believed one stays on the map).
// Returns how many times the party's position was found off the map, as
// take_direction does.
int take_heading(GameState& state, World world, TerrainRecord& record_buffer);

}  // namespace hexwend

#endif  // HEXWEND_RULES_MOVEMENT_GETTING_LOST_H_
