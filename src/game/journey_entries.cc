#include "game/journey_entries.h"

#include <cmath>
#include <string>

#include "console/number_text.h"
#include "game/road_report.h"
#include "game/almanac_entries.h"
#include "game/version.h"
#include "map/coordinates.h"
#include "map/logged_hex.h"
#include "map/terrain_record.h"

namespace {

// The party's own hex as the report showed it: the description and notes of
// its record, and of the continuation record that follows on a marked hex.
void add_terrain_fields(JourneyText& line, Game& game) {
  const GameState& s = game.state;
  add_field(line, "terrain_code", static_cast<long>(s.terrain_code));
  if (game.terrain == nullptr || s.terrain_code < 1 || s.terrain_code > game.terrain->record_count())
    return;
  const TerrainRecord& record = game.terrain->read(s.terrain_code);
  add_field(line, "terrain", trimmed_right(record.description));
  if (record.has_notes()) add_field(line, "notes", trimmed_right(record.notes));
  if (record.next_record > 0 && record.next_record <= game.terrain->record_count()) {
    const TerrainRecord& more = game.terrain->read(record.next_record);
    add_field(line, "terrain_more", trimmed_right(more.description));
    if (more.has_notes()) add_field(line, "notes_more", trimmed_right(more.notes));
  }
}

JourneyLine session_fields() {
  JourneyLine fields = JourneyLine::object();
  add_field(fields, "program", std::string("hexwend ") + kVersion);
  return fields;
}

}  // namespace

void start_requested_journey_log(Game& game) {
  const std::string& name = game.journey_log.requested_name();
  if (!name.empty()) game.journey_log.open(game.files, name, session_fields());
}

void start_journey_log_beside_transcript(Game& game) {
  JourneyLog& log = game.journey_log;
  if (!log.requested_name().empty()) {
    // The log named with --log may not be the transcript itself: the two
    // would be written into one another.
    const std::string& transcript = game.state.transcript_name;
    std::optional<FileIdentity> log_file = game.files.identity(log.name());
    bool same = transcript == log.name() ||
                (log_file && game.files.identity(transcript) == log_file);
    if (log.is_on() && same) {
      log.switch_off(FileError(kBadFileName, log.name(), "the transcript itself"));
      return;
    }
    log.write("transcript", {{"transcript", transcript}});
    return;
  }
  JourneyLine fields = session_fields();
  add_field(fields, "transcript", game.state.transcript_name);
  log.open(game.files, journey_log_beside(game.state.transcript_name), std::move(fields));
}

// Written as text field by field: the line is made every day.
void log_day(Game& game) {
  JourneyLog& log = game.journey_log;
  if (!log.is_on()) return;
  const GameState& s = game.state;
  JourneyText& line = log.day_line();
  add_field(line, "year", static_cast<long>(s.year));
  // The report head has already moved julian_day on to tomorrow.
  add_field(line, "julian_day", s.julian_day - 1L);
  add_field(line, "day_of_month", static_cast<long>(s.day_of_month));
  add_field(line, "month", s.month_name);
  add_field(line, "season", s.season);
  add_field(line, "zone", s.climate_zone);
  add_hex_fields(line, s.column, s.diagonal);
  add_terrain_fields(line, game);
  add_field(line, "day_weather", s.day_weather);
  add_field(line, "night_weather", s.night_weather);
  add_field(line, "day_temperature", static_cast<long>(s.day_temperature));
  add_field(line, "night_temperature", static_cast<long>(s.night_temperature));
  add_field(line, "wind", s.wind);
  add_almanac_fields(line, s.today.almanac);
  add_field(line, "miles", single_value(s.daily_miles));
  add_field(line, "hex_miles", static_cast<long>(s.hex_miles));
  add_field(line, "next_hex_tomorrow", s.advance != 0);
  add_field(line, "travel", s.direction_answer);
  // A stay is a day the party did not move: a storm that stops the day's
  // direction leaves a boat its 30 miles, and a boat that was told to stay
  // still sails them, so the direction alone does not say it.
  add_field(line, "stay", s.direction == 0 && s.daily_miles == 0);
  add_field(line, "water_days", single_value(s.water_days));
  add_field(line, "food_days", static_cast<long>(s.food_days));
  add_field(line, "encounters", single_value(s.encounters));
  if (!s.today.met.empty()) {
    JourneyLine met = JourneyLine::array();
    for (const MetEncounter& encounter : s.today.met) {
      met.push_back({{"table", encounter.table}, {"roll", encounter.roll}, {"text", encounter.text}});
    }
    add_field(line, "met", met);
  }
  if (log.job_offer()) add_field(line, "job_offer", *log.job_offer());
  // The travel modes on, in this order.
  line.add("modes", {s.mounted == 1 ? "mounted" : "", s.flying == 1 ? "flying" : "",
                     s.underwater == 1 ? "underwater" : "", s.water_craft == 1 ? "boat" : ""});
  add_road_fields(line, game);
  log.write("day", line);
}

void end_journey_log(Game& game, const std::string& reason, const std::string& message) {
  JourneyLine fields = {{"reason", reason}};
  if (!message.empty()) fields["message"] = message;
  game.journey_log.end(fields);
}
