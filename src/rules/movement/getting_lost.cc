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
  return (code - 1 + static_cast<int>(veer) + 6) % 6 + 1;
}

double paced_chance(double chance, Pace pace) {
  if (is_hurried(pace)) return chance * 1.5;
  if (pace == Pace::kSlow) return chance / 2;
  return chance;
}

void step_believed_position(RoadState& road, const Direction& typed) {
  Position next = neighbour_of({road.believed_column, road.believed_diagonal}, typed);
  // The party may think itself anywhere, but never off the map it reads.
  if (is_off_map(next.column, next.diagonal)) return;
  road.believed_column = static_cast<float>(next.column);
  road.believed_diagonal = static_cast<float>(next.diagonal);
}

}  // namespace

std::optional<double> lost_chance(const Game& game) {
  const GameState& s = game.state;
  const RoadChance* chance = chance_for_words(game.world.road.lost, s.last_scan.words);
  if (chance == nullptr) return std::nullopt;
  return paced_chance(chance->percent, s.road.pace) - s.road.navigation_bonus;
}

bool travels_on_land(const GameState& state) {
  return !state.today.stayed() && state.flying != 1 && state.underwater != 1 &&
         state.water_craft != 1;
}

void check_whether_lost(Game& game) {
  GameState& s = game.state;
  if (s.road.lost && is_marked(game.record_buffer)) find_bearings(game, kBearingsAtPlace);
  std::optional<double> chance = lost_chance(game);
  if (!chance || !travels_on_land(s)) return;
  float roll = game.dice.roll_aside(kPercentDie);
  if (s.road.lost || roll > *chance) return;
  s.road.lost = true;
  s.road.veer = game.dice.roll_aside(2) == 1 ? Veer::kLeft : Veer::kRight;
  s.road.believed_column = s.column;
  s.road.believed_diagonal = s.diagonal;
  s.today.road.got_lost = true;
}

void find_bearings(Game& game, std::string_view how) {
  GameState& s = game.state;
  RoadState& road = s.road;
  if (!road.lost) return;
  JourneyLine fields = {{journey_field::kHow, how}};
  add_hex_fields(fields, s.column, s.diagonal);
  fields[journey_field::kBelieved] = hex_fields(road.believed_column, road.believed_diagonal);
  road.lost = false;
  road.veer = Veer::kNone;
  road.believed_column = s.column;
  road.believed_diagonal = s.diagonal;
  s.today.road.bearings = how;
  game.journey_log.write(journey_line::kBearings, fields);
}

void take_heading(Game& game) {
  GameState& s = game.state;
  const Direction* typed = direction_for_answer(s.direction_answer);
  if (!s.road.lost || typed == nullptr) {
    take_direction(game);
    return;
  }
  s.direction = static_cast<float>(veered_code(typed->code, s.road.veer));
  if (s.advance == 0) {
    lookup_hex(game);
    return;
  }
  const float column = s.column;
  const float diagonal = s.diagonal;
  step(game);
  if (s.column != column || s.diagonal != diagonal) step_believed_position(s.road, *typed);
}

}  // namespace hexwend
