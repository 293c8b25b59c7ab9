#include "referee/menu_log.h"

#include <variant>

#include "map/logged_hex.h"
#include "referee/road_options.h"

namespace {

// The fields a help-menu option may change, by the name the log gives them.
using Watched = std::variant<float GameState::*, int16_t GameState::*, std::string GameState::*>;
struct WatchedField {
  const char* name;
  Watched field;
};
const WatchedField kWatched[] = {
    {"julian_day", &GameState::julian_day},   {"year", &GameState::year},
    {"water_days", &GameState::water_days},   {"food_days", &GameState::food_days},
    {"hex_miles", &GameState::hex_miles},     {"underwater", &GameState::underwater},
    {"mounted", &GameState::mounted},         {"flying", &GameState::flying},
    {"day_log", &GameState::day_log},         {"climate_zone", &GameState::climate_zone},
    {"mounts_answer", &GameState::mounts_answer},
    {"over_water_answer", &GameState::over_water_answer},
};

JourneyLine watched_value(const GameState& s, const Watched& field) {
  if (const auto* single = std::get_if<float GameState::*>(&field)) return single_value(s.**single);
  if (const auto* whole = std::get_if<int16_t GameState::*>(&field)) return s.**whole;
  return s.*std::get<std::string GameState::*>(field);
}

JourneyLine changes(const GameState& before, const GameState& after) {
  JourneyLine changed = JourneyLine::object();
  if (before.saved_column != after.saved_column || before.saved_diagonal != after.saved_diagonal) {
    changed["position"] = {{"old", hex_fields(before.saved_column, before.saved_diagonal)},
                           {"new", hex_fields(after.saved_column, after.saved_diagonal)}};
  }
  for (const WatchedField& watched : kWatched) {
    JourneyLine old_value = watched_value(before, watched.field);
    JourneyLine new_value = watched_value(after, watched.field);
    if (old_value != new_value) changed[watched.name] = {{"old", old_value}, {"new", new_value}};
  }
  add_road_changes(changed, before.road, after.road);
  return changed;
}

}  // namespace

void log_menu_option(Game& game, float choice, int option, const char* action,
                     const GameState& before, const std::string& failure) {
  JourneyLog& log = game.journey_log;
  std::string file = log.take_game_file();
  if (!log.is_on()) return;
  JourneyLine line = {{"option", option},
                      {"action", action},
                      {"choice", single_value(choice)}};
  if (!file.empty()) line["file"] = file;
  line["changes"] = changes(before, game.state);
  if (!failure.empty()) line["failure"] = failure;
  log.write("menu", line);
}
