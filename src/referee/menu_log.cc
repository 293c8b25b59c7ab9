/*
 * Builds the journey-log line of one help-menu option by comparing a copy of the game state with
 * the state as it stands now. log_menu_option puts the line together and calls changes, which
 * walks a table of member pointers, reads each field from both states through watched_value and
 * keeps those that differ. The road's fields are not in the table; add_road_changes compares them.
 * `before` has to be copied ahead of the option, because the other side is read from the game
 * itself.
 */
#include "referee/menu_log.h"

#include <variant>

#include "run/logged_hex.h"
#include "referee/road_options.h"
#include "run/journey_fields.h"

namespace hexwend {


namespace {

// The fields a help-menu option may change, by the name the log gives them.
using Watched = std::variant<float GameState::*, int16_t GameState::*, std::string GameState::*,
                             bool GameState::*, KeptSwitch<float> GameState::*,
                             KeptSwitch<int16_t> GameState::*>;
struct WatchedField {
  const char* name;
  Watched field;
};
// A field missing here goes unlogged unless changes handles it by itself, as it does the position
// and the road.
const WatchedField kWatched[] = {
    {journey_field::kJulianDay, &GameState::julian_day},
    {journey_field::kYear, &GameState::year},
    {journey_field::kWaterDays, &GameState::water_days},
    {journey_field::kFoodDays, &GameState::food_days},
    {journey_field::kHexMiles, &GameState::hex_miles},
    {journey_field::kUnderwater, &GameState::underwater},
    {journey_field::kMounted, &GameState::mounted},
    {journey_field::kFlying, &GameState::flying},
    {journey_field::kDayLog, &GameState::day_log},
    {journey_field::kClimateZone, &GameState::climate_zone},
    {journey_field::kMountsAnswer, &GameState::mounts_answer},
    {journey_field::kOverWaterAnswer, &GameState::over_water_answer},
};

// get_if gives null unless the variant holds that pointer type, so one branch at most applies. A
// new alternative of Watched needs its own branch, or the std::get at the end throws.
JourneyLine watched_value(const GameState& s, const Watched& field) {
  if (const auto* single = std::get_if<float GameState::*>(&field)) return single_value(s.**single);
  if (const auto* whole = std::get_if<int16_t GameState::*>(&field)) return s.**whole;
  // The underwater switch is logged as the single it has always been.
  if (const auto* on = std::get_if<bool GameState::*>(&field))
    return single_value(s.**on ? 1.0f : 0.0f);
  if (const auto* kept = std::get_if<KeptSwitch<float> GameState::*>(&field)) {
    return single_value((s.**kept).number());
  }
  if (const auto* kept = std::get_if<KeptSwitch<int16_t> GameState::*>(&field)) {
    return (s.**kept).number();
  }
  return s.*std::get<std::string GameState::*>(field);
}

JourneyLine changes(const GameState& before, const GameState& after) {
  JourneyLine changed = JourneyLine::object();
  // This compares saved_position, so a move that leaves it alone does not show here.
  if (before.saved_position != after.saved_position) {
    changed[journey_field::kPosition] = {{journey_field::kOld, hex_fields(before.saved_position)},
                                         {journey_field::kNew, hex_fields(after.saved_position)}};
  }
  for (const WatchedField& watched : kWatched) {
    JourneyLine old_value = watched_value(before, watched.field);
    JourneyLine new_value = watched_value(after, watched.field);
    if (old_value != new_value)
      changed[watched.name] = {{journey_field::kOld, old_value}, {journey_field::kNew, new_value}};
  }
  add_road_changes(changed, before.road, after.road);
  return changed;
}

}  // namespace

void log_menu_option(Game& game, float choice, int option, const char* action,
                     const GameState& before, const std::string& failure) {
  JourneyLog& log = game.journey_log;
  // Taken ahead of the is_on check, so the call is made even when the log is off.
  std::string file = log.take_game_file();
  if (!log.is_on()) return;
  JourneyLine line = {{journey_field::kOption, option},
                      {journey_field::kAction, action},
                      {journey_field::kChoice, single_value(choice)}};
  if (!file.empty()) line[journey_field::kFile] = file;
  // An option that changed nothing still gets this key, with an empty object.
  line[journey_field::kChanges] = changes(before, game.state);
  if (!failure.empty()) line[journey_field::kFailure] = failure;
  log.write(journey_line::kMenu, line);
}

}  // namespace hexwend
