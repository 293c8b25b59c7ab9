#include "game/journey_entries.h"

#include <cmath>
#include <string>

#include "console/number_text.h"
#include "map/coordinates.h"
#include "map/logged_hex.h"
#include "map/terrain_record.h"

namespace {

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

}  // namespace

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

void end_journey_log(Game& game, const std::string& reason, const std::string& message) {
  JourneyLine fields = {{"reason", reason}};
  if (!message.empty()) fields["message"] = message;
  game.journey_log.end(fields);
}
