/*
 * Carries out the help menu's road options on the RoadState in the game state and supplies the
 * texts and log entries that show them. The options store their answers directly, and pace_value
 * and skills_value read the same fields back for the menu. add_road_changes works on two copies of
 * that state instead, so it needs no game.
 */
#include "referee/road_options.h"

#include "console/number_text.h"
#include "console/numbers.h"
#include "world/coordinates.h"
#include "rules/movement/getting_lost.h"
#include "rules/travel/pace.h"
#include "run/journey_fields.h"
#include "referee/bearings_log.h"

namespace hexwend {

namespace {

constexpr double kMostBonus = 100;

// The range is tested first, so int_floor sees only 0 to 100; 101, -1 and 2.5 all fail.
bool is_bonus(double value) { return value >= 0 && value <= kMostBonus && value == int_floor(value); }

// is_bonus limits the answer to 100, so it fits an int16_t.
int16_t ask_bonus(Game& game, const char* prompt) {
  return store_int16(game.console.ask_number(prompt, is_bonus));
}

}  // namespace

std::string choose_pace(Game& game) {
  while (true) {
    std::string answer = game.console.ask_text("PACE (SLOW, NORMAL, FAST, FORCED) ");
    if (std::optional<Pace> pace = pace_for_answer(answer)) {
      game.state.road.pace = *pace;
      return "";
    }
  }
}

std::string set_party_skills(Game& game) {
  RoadState& road = game.state.road;
  road.navigation_bonus = ask_bonus(game, "NAVIGATION BONUS (0-100) ");
  road.foraging_bonus = ask_bonus(game, "FORAGING BONUS (0-100) ");
  return "";
}

// The coordinates come from position, where the party truly is, not from the hex it believed in.
std::string find_bearings_by_menu(Game& game) {
  GameState& s = game.state;
  if (!s.road.lost) return "The party is not lost";
  find_bearings(game, kBearingsByMenu);
  return "The party finds its bearings at " + referee_coordinates(s.position);
}

std::string pace_value(const GameState& state) { return std::string(pace_factor(state.road.pace).word); }

std::string skills_value(const GameState& state) {
  return "NAV " + bare_integer_text(state.road.navigation_bonus) + ", FORAGE " +
         bare_integer_text(state.road.foraging_bonus);
}

// Fatigue, veer and the believed hex are not compared, so a change to those alone adds no entry.
void add_road_changes(JourneyLine& changes, const RoadState& before, const RoadState& after) {
  auto change = [&](const char* name, const JourneyLine& old_value, const JourneyLine& new_value) {
    if (old_value != new_value)
      changes[name] = {{journey_field::kOld, old_value}, {journey_field::kNew, new_value}};
  };
  change(journey_field::kPace, pace_factor(before.pace).log_word, pace_factor(after.pace).log_word);
  change(journey_field::kNavigationBonus, before.navigation_bonus, after.navigation_bonus);
  change(journey_field::kForagingBonus, before.foraging_bonus, after.foraging_bonus);
  change(journey_field::kLost, before.lost, after.lost);
}

}  // namespace hexwend
