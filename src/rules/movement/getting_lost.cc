/*
 * Sends a lost party along a veered heading while its believed position follows the heading typed.
 * The lost flag, the veer and the believed position change together: check_whether_lost sets them,
 * find_bearings resets them, and take_heading acts on them. The check must therefore run before
 * the day's heading is taken if a new veer is to bend it.
 */
#include "rules/movement/getting_lost.h"

#include "world/coordinates.h"
#include "rules/movement/hex_lookup.h"
#include "run/logged_hex.h"
#include "rules/movement/moves.h"
#include "world/neighbours.h"
#include "run/journey_fields.h"

namespace hexwend {

namespace {

constexpr float kPercentDie = 100;

// Codes run clockwise from north, so a veer to the right is one code on.
int veered_code(int code, Veer veer) {
  // Adding 6 keeps the sum from going negative on a left veer from north: (1 - 1 - 1 + 6) % 6 + 1
  // = 6, north-west.
  return (code - 1 + static_cast<int>(veer) + 6) % 6 + 1;
}

double paced_chance(double chance, Pace pace) {
  if (is_hurried(pace)) return chance * 1.5;
  if (pace == Pace::kSlow) return chance / 2;
  return chance;
}

void step_believed_position(RoadState& road, const Direction& typed) {
  PartyPosition next = neighbour_of(road.believed, typed);
  // The party may think itself anywhere, but never off the map it reads.
  if (is_off_map(next)) return;
  road.believed = next;
}

}  // namespace

// The bonus comes off after the pace factor and the result is not clamped: 25 at slow pace with a
// bonus of 20 gives -7.5, which no roll of 1 or more can meet.
std::optional<double> lost_chance(const GameState& s, const RoadRules& road) {
  const RoadChance* chance = chance_for_words(road.lost, s.last_scan.words);
  if (chance == nullptr) return std::nullopt;
  return paced_chance(chance->percent, s.road.pace) - s.road.navigation_bonus;
}

bool travels_on_land(const GameState& state) {
  return !state.today.stayed() && !state.flying.is_on() && !state.underwater && !state.water_craft;
}

std::optional<BearingsFound> check_whether_lost(GameState& s, Dice& dice, const RoadRules& road,
                                                const TerrainRecord& party_record) {
  std::optional<BearingsFound> found;
  // Comes before the chance is looked up, so a marked place helps even where no lost line applies.
  // The party can still get lost again on the roll below.
  if (s.road.lost && is_marked(party_record)) found = find_bearings(s, kBearingsAtPlace);
  std::optional<double> chance = lost_chance(s, road);
  if (!chance || !travels_on_land(s)) return found;
  float roll = dice.roll_aside(kPercentDie);
  if (s.road.lost || roll > *chance) return found;
  s.road.lost = true;
  s.road.veer = dice.roll_aside(2) == 1 ? Veer::kLeft : Veer::kRight;
  s.road.believed = s.position;
  s.today.road.got_lost = true;
  return found;
}

std::optional<BearingsFound> find_bearings(GameState& s, std::string_view how) {
  RoadState& road = s.road;
  if (!road.lost) return std::nullopt;
  // Copied before the reset below overwrites the believed position.
  BearingsFound found{how, s.position, road.believed};
  road.lost = false;
  road.veer = Veer::kNone;
  road.believed = s.position;
  s.today.road.bearings = how;
  return found;
}

int take_heading(GameState& s, World world, TerrainRecord& record_buffer) {
  const Direction* typed = direction_for_answer(s.direction_answer);
  if (!s.road.lost || typed == nullptr) return take_direction(s, world, record_buffer);
  s.direction = Heading::toward(*direction_for_code(veered_code(typed->code, s.road.veer)));
  if (!s.advance) return lookup_hex(s, world, record_buffer) ? 1 : 0;
  const PartyPosition before = s.position;
  int told = step(s, world, record_buffer);
  if (s.position != before) step_believed_position(s.road, *typed);
  return told;
}

}  // namespace hexwend
