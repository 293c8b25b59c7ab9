#include "game/journey_entries.h"

#include <array>
#include <cmath>
#include <string>
#include <variant>

#include "console/number_text.h"
#include "map/coordinates.h"
#include "map/terrain_record.h"

namespace {

JourneyLine integer_value(double value) { return JourneyLine(static_cast<long>(value)); }

// The party's own hex as the report showed it: the description and notes of
// its record, and of the continuation record that follows on a marked hex.
JourneyLine terrain_fields(Game& game) {
  const GameState& s = game.state;
  JourneyLine fields = {{"terrain_code", s.terrain_code}};
  if (game.terrain == nullptr || s.terrain_code < 1 || s.terrain_code > game.terrain->record_count())
    return fields;
  TerrainRecord record = game.terrain->read(s.terrain_code);
  fields["terrain"] = trim_right(record.description);
  if (record.has_notes()) fields["notes"] = trim_right(record.notes);
  if (record.next_record > 0 && record.next_record <= game.terrain->record_count()) {
    TerrainRecord more = game.terrain->read(record.next_record);
    fields["terrain_more"] = trim_right(more.description);
    if (more.has_notes()) fields["notes_more"] = trim_right(more.notes);
  }
  return fields;
}

JourneyLine travel_modes(const GameState& s) {
  JourneyLine modes = JourneyLine::array();
  if (s.mounted == 1) modes.push_back("mounted");
  if (s.flying == 1) modes.push_back("flying");
  if (s.underwater == 1) modes.push_back("underwater");
  if (s.water_craft == 1) modes.push_back("boat");
  return modes;
}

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
  return changed;
}

// The menu's options by number, as the log names them.
constexpr std::array<const char*, 15> kMenuActions = {
    "change_day", "change_year", "change_water", "change_food", "teleport",
    "random_teleport", "next_hex", "save", "load", "load_first_version",
    "underwater_toggle", "horse_toggle", "flight_toggle", "return", "quit",
};

}  // namespace

JourneyLine single_value(float value) {
  if (!std::isfinite(value)) return nullptr;
  constexpr float kWholeLimit = 1e9f;
  if (value == std::floor(value) && std::fabs(value) < kWholeLimit) return static_cast<long>(value);
  return std::stod(bare_single_text(value));
}

JourneyLine hex_fields(double column, double diagonal) {
  // The referee types a column as "B4": the report's label without its space.
  std::string label = column_label_for(column, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  std::erase(label, ' ');
  return {{"map_column", label},
          {"map_diagonal", integer_value(map_diagonal(column, diagonal))},
          {"column", single_value(static_cast<float>(column))},
          {"diagonal", single_value(static_cast<float>(diagonal))}};
}

void start_requested_journey_log(Game& game) {
  const std::string& name = game.journey_log.requested_name();
  if (!name.empty()) game.journey_log.open(game.files, name, JourneyLine::object());
}

void start_journey_log_beside_transcript(Game& game) {
  JourneyLog& log = game.journey_log;
  JourneyLine fields = {{"transcript", game.state.transcript_name}};
  if (!log.requested_name().empty()) {
    log.write("transcript", fields);
    return;
  }
  log.open(game.files, journey_log_beside(game.state.transcript_name), fields);
}

void log_day(Game& game) {
  JourneyLog& log = game.journey_log;
  if (log.is_on()) {
    const GameState& s = game.state;
    JourneyLine line = {
        // The report head has already moved julian_day on to tomorrow.
        {"year", s.year},
        {"julian_day", s.julian_day - 1},
        {"day_of_month", s.day_of_month},
        {"month", s.month_name},
        {"season", s.season},
        {"zone", s.climate_zone},
    };
    line.update(hex_fields(s.column, s.diagonal));
    line.update(terrain_fields(game));
    line.update({{"day_weather", s.day_weather},
                 {"night_weather", s.night_weather},
                 {"day_temperature", s.day_temperature},
                 {"night_temperature", s.night_temperature},
                 {"wind", s.wind},
                 {"miles", single_value(s.daily_miles)},
                 {"hex_miles", s.hex_miles},
                 {"next_hex_tomorrow", s.advance != 0},
                 {"travel", s.direction_answer},
                 {"stay", s.direction == 0},
                 {"water_days", single_value(s.water_days)},
                 {"food_days", s.food_days},
                 {"encounters", single_value(s.encounters)}});
    if (log.job_offer()) line["job_offer"] = *log.job_offer();
    line["modes"] = travel_modes(s);
    log.write("day", line);
  }
}

void show_journey_log_notice(Game& game) {
  std::string notice = game.journey_log.take_notice();
  if (!notice.empty()) game.console.print(notice, Ending::kEndOfLine);
}

void log_menu_option(Game& game, float choice, int option, const GameState& before,
                     const std::string& failure) {
  JourneyLog& log = game.journey_log;
  std::string file = log.take_game_file();
  if (!log.is_on()) return;
  JourneyLine line = {{"option", option},
                      {"action", kMenuActions.at(static_cast<size_t>(option - 1))},
                      {"choice", single_value(choice)}};
  if (!file.empty()) line["file"] = file;
  line["changes"] = changes(before, game.state);
  if (!failure.empty()) line["failure"] = failure;
  log.write("menu", line);
}

void end_journey_log(Game& game, const std::string& reason, const std::string& message) {
  JourneyLine fields = {{"reason", reason}};
  if (!message.empty()) fields["message"] = message;
  game.journey_log.end(fields);
}
