/*
 * Plays one day of a party's journey by running the game's rules over its GameState in a fixed
 * order; a second call answers the direction question and moves. The day stops short of the move,
 * so the caller can first act on the outcome. The hexes around the party are scanned on a scratch
 * state, which leaves the party's own position and record alone. Two stores carried between days
 * spare repeated work, one by map position and one by terrain code.
 */
#include "worldtool/simulated_day.h"

#include "rules/encounters/encounter_checks.h"
#include "rules/movement/getting_lost.h"
#include "rules/movement/hex_lookup.h"
#include "rules/movement/moves.h"
#include "rules/travel/foraging.h"
#include "rules/travel/pace.h"
#include "rules/weather/calendar_step.h"
#include "rules/weather/forecast.h"
#include "world/hex_map.h"
#include "world/neighbours.h"

namespace hexwend {

namespace {

// The map with a border one hex wide; position_index keeps to the same bounds and gives -1 beyond
// them, where nothing is stored.
constexpr int kPositionsKnown = (kMapColumns + 2) * (kMapDiagonals + 2);

int position_index(PartyPosition position) {
  int c = static_cast<int>(position.column);
  int d = static_cast<int>(position.diagonal);
  if (c < 0 || c > kMapColumns + 1 || d < 0 || d > kMapDiagonals + 1) return -1;
  return c * (kMapDiagonals + 2) + d;
}

}  // namespace

bool NeighbourSpecials::around(GameState& scratch, World world, TerrainRecord& scratch_record,
                               PartyPosition position) {
  int index = position_index(position);
  if (index >= 0 && known_.empty()) known_.assign(kPositionsKnown, -1);
  if (index >= 0 && known_[static_cast<size_t>(index)] >= 0) return known_[static_cast<size_t>(index)] == 1;
  bool special = false;
  scratch.neighbour_lookup = true;
  for (int code : kReportOrder) {
    scratch.position = neighbour_of(position, *direction_for_code(code));
    // Cleared for each neighbour, so that the 100 tested below cannot be left over from the hex
    // before.
    scratch.water_chance = 0;
    lookup_hex(scratch, world, scratch_record);
    if (scratch.off_map) continue;
    // The report of a marked hex reads its continuation before the rule looks.
    if (is_marked(scratch_record)) read_continuation(world.terrain, scratch_record);
    apply_special_hex_rule(scratch, scratch_record);
    if (scratch.water_chance == 100) special = true;
  }
  if (index >= 0) known_[static_cast<size_t>(index)] = special ? 1 : 0;
  return special;
}

// A negative code turns into a huge index and fails the size test; an entry with no words counts
// as not kept.
void KnownDescriptions::recall(GameState& state) const {
  size_t code = static_cast<size_t>(state.terrain_code);
  if (code >= by_code_.size() || by_code_[code].words.empty()) return;
  // The rules look again when the description is not the one kept.
  if (state.last_scan.description == by_code_[code].description) return;
  state.last_scan = by_code_[code];
}

// The first scan with words stays for its code. Should the description differ later, recall()
// leaves the state alone and the rules read it anew.
void KnownDescriptions::keep(const GameState& state) {
  if (state.terrain_code < 1) return;
  size_t code = static_cast<size_t>(state.terrain_code);
  if (code >= by_code_.size()) by_code_.resize(code + 1);
  if (by_code_[code].words.empty()) by_code_[code] = state.last_scan;
}

DayOutcome simulate_day(SimulatedParty& party, Dice& dice, World world, OverWaterAnswer& over_water,
                        DayKeeping& kept) {
  GameState& s = party.state;
  DayOutcome outcome;
  s.today.begin();
  kept.descriptions.recall(s);
  apply_terrain_rules(s, party.record.description, over_water);
  kept.descriptions.keep(s);
  count_encounters(s, dice);
  outcome.encounters = static_cast<int>(s.encounters);
  day_weather_step(s, dice, world.words.calendar);
  apply_pace(s);
  record_progress(s);
  consume_supplies(s);
  check_whether_lost(s, dice, world.words.road, party.record);
  forage(s, dice, world.words.road);
  // The report counts the day and shows the water in whole days.
  count_day_passed(s);
  round_water_down(s);
  outcome.water_after_use = s.water_days;
  outcome.food_after_use = s.food_days;
  outcome.lost = s.road.lost;
  outcome.gale = s.wind == "Gale";
  outcome.storm = s.day_weather.ends_with("storm") || s.night_weather.ends_with("storm");

  // The party's own hex, as the report looks it up, then the hexes around it.
  s.neighbour_lookup = false;
  s.encounter_die = 10;
  lookup_hex(s, world, party.record);
  if (is_marked(party.record)) read_continuation(world.terrain, party.record);
  apply_special_hex_rule(s, party.record);
  s.saved_position = s.position;
  s.neighbour_lookup = true;
  // A special neighbour raises the chance to 100; without one, what the party's own hex set still
  // stands, so this has to follow that hex's rule.
  if (kept.specials.around(kept.scratch, world, kept.scratch_record, s.position)) {
    s.water_chance = 100;
  }

  if (checks_for_water(s)) outcome.water = find_water_source(s, dice);
  return outcome;
}

// Comes after simulate_day, whose lookup of the party's own hex left in party.record the record
// handed to take_heading here.
void take_simulated_heading(SimulatedParty& party, World world, const std::string& answer) {
  // Most days give the answer of the day before.
  if (party.state.direction_answer != answer) party.state.direction_answer = answer;
  take_heading(party.state, world, party.record);
}

}  // namespace hexwend
