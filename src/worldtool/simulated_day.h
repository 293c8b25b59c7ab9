#ifndef HEXWEND_WORLDTOOL_SIMULATED_DAY_H_
#define HEXWEND_WORLDTOOL_SIMULATED_DAY_H_

#include <cstdint>
#include <string>
#include <vector>

#include "run/dice.h"
#include "run/game_state.h"
#include "rules/travel/supplies.h"
#include "rules/travel/terrain_rules.h"
#include "world/terrain_record.h"
#include "world/world_view.h"

namespace hexwend {

// A day of the journey without a terminal: the game's own rules, called in the
// order of the game's day, with nothing printed and no question asked. What
// only the report shows (the almanac, the column label, the encounters drawn
// from the tables, the job offer) is left out; none of it changes where the
// party goes, what it carries or what the main die rolls next.

// Whether any hex around a position is a special place, which makes water
// sure to be found there. It depends on the map alone, so each position is
// worked out once, by the same lookups and rule as the day's scan of the
// neighbours, and kept.
class NeighbourSpecials {
 public:
  bool around(GameState& scratch, World world, TerrainRecord& scratch_record,
              PartyPosition position);

 private:
  std::vector<int8_t> known_;  // by position: -1 not yet worked out, else 0 or 1
};

// The travel words of each terrain record's description, as the terrain
// rules found them the first time the record was the party's: the rules keep
// the words of the last description they read, and a party on the move
// reads a new one nearly every day.
class KnownDescriptions {
 public:
  // Puts the words of the party's record, when known, where the rules look.
  void recall(GameState& state) const;
  // Keeps what the rules found for the party's record.
  void keep(const GameState& state);

 private:
  std::vector<DescriptionWords> by_code_;
};

// One party's journey: its state and the record buffer beside it.
struct SimulatedParty {
  GameState state;
  TerrainRecord record;  // the party's hex record, as the last lookup left it
};

// What a day brought, for the planner to count.
struct DayOutcome {
  int encounters = 0;
  bool lost = false;         // lost at the end of the day's rules
  bool gale = false;
  bool storm = false;        // a storm by day or by night
  WaterSource water = WaterSource::kNone;  // what the day's water check found
  float water_after_use = 0;  // the day's water in whole days, before the check
  int16_t food_after_use = 0;
};

// The day's rules up to the direction question: terrain, encounter count,
// calendar and weather, pace, progress and the day's water and food, getting
// lost, foraging, the party's hex and the hexes around it, the water check.
// Water found is not added: the caller decides what a find is worth.
// What a simulated day keeps from one day and one run to the next: it only
// saves work, as each thing kept is what the rules work out again.
struct DayKeeping {
  NeighbourSpecials specials;
  KnownDescriptions descriptions;
  GameState scratch;
  TerrainRecord scratch_record;
};
DayOutcome simulate_day(SimulatedParty& party, Dice& dice, World world, OverWaterAnswer& over_water,
                        DayKeeping& kept);

// The direction question answered with `answer` ("N" to "NW"), and the move it
// makes, veering when the party is lost.
void take_simulated_heading(SimulatedParty& party, World world, const std::string& answer);

}  // namespace hexwend

#endif  // HEXWEND_WORLDTOOL_SIMULATED_DAY_H_
