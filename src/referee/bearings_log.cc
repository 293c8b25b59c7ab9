/*
 * Runs the getting-lost rules on a game's state and, when a rule hands back found bearings, writes
 * them to the journey log as one line; an empty result writes nothing.
 */
#include "referee/bearings_log.h"

#include <optional>

#include "rules/movement/getting_lost.h"
#include "run/journey_fields.h"
#include "run/logged_hex.h"

namespace hexwend {

namespace {

void log_bearings(Game& game, const BearingsFound& found) {
  JourneyLine fields = {{journey_field::kHow, found.how}};
  add_hex_fields(fields, found.position);
  fields[journey_field::kBelieved] = hex_fields(found.believed);
  game.journey_log.write(journey_line::kBearings, fields);
}

}  // namespace

void check_whether_lost(Game& game) {
  // The four arguments pick the rule itself; with the game alone this would call itself without
  // end.
  std::optional<BearingsFound> found =
      check_whether_lost(game.state, game.dice, game.world.road, game.record_buffer);
  if (found) log_bearings(game, *found);
}

void find_bearings(Game& game, std::string_view how) {
  if (std::optional<BearingsFound> found = find_bearings(game.state, how)) log_bearings(game, *found);
}

}  // namespace hexwend
