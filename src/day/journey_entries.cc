#include "day/journey_entries.h"

#include <cmath>
#include <string>

#include "console/number_text.h"
#include "day/road_report.h"
#include "day/almanac_entries.h"
#include "console/version.h"
#include "world/coordinates.h"
#include "run/logged_hex.h"
#include "world/terrain_record.h"
#include "run/journey_fields.h"

namespace hexwend {


namespace {

// The party's own hex as the report showed it: the description and notes of
// its record, and of the continuation record that follows on a marked hex.
// A record's notes are all spaces when it has none.
void add_terrain_fields(JourneyText& line, Game& game) {
  using journey_text_detail::without_trailing_spaces;
  const GameState& s = game.state;
  add_field(line, journey_field::kTerrainCode, static_cast<long>(s.terrain_code));
  if (game.terrain == nullptr || s.terrain_code < 1 || s.terrain_code > game.terrain->record_count())
    return;
  const TerrainRecord& record = game.terrain->read(s.terrain_code);
  add_field(line, journey_field::kTerrain, without_trailing_spaces(record.description));
  std::string_view notes = without_trailing_spaces(record.notes);
  if (!notes.empty()) add_field(line, journey_field::kNotes, notes);
  if (record.next_record > 0 && record.next_record <= game.terrain->record_count()) {
    const TerrainRecord& more = game.terrain->read(record.next_record);
    add_field(line, journey_field::kTerrainMore, without_trailing_spaces(more.description));
    std::string_view more_notes = without_trailing_spaces(more.notes);
    if (!more_notes.empty()) add_field(line, journey_field::kNotesMore, more_notes);
  }
}

JourneyLine session_fields() {
  JourneyLine fields = JourneyLine::object();
  add_field(fields, journey_field::kProgram, std::string("hexwend ") + kVersion);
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
    log.write(journey_line::kTranscript, {{journey_field::kTranscript, transcript}});
    return;
  }
  JourneyLine fields = session_fields();
  add_field(fields, journey_field::kTranscript, game.state.transcript_name);
  log.open(game.files, journey_log_beside(game.state.transcript_name), std::move(fields));
}

// Written as text field by field: the line is made every day.
void log_day(Game& game) {
  JourneyLog& log = game.journey_log;
  if (!log.is_on()) return;
  const GameState& s = game.state;
  JourneyText& line = log.day_line();
  add_field(line, journey_field::kYear, static_cast<long>(s.year));
  // The report head has already moved julian_day on to tomorrow.
  add_field(line, journey_field::kJulianDay, s.julian_day - 1L);
  add_field(line, journey_field::kDayOfMonth, static_cast<long>(s.day_of_month));
  add_field(line, journey_field::kMonth, s.month_name);
  add_field(line, journey_field::kSeason, s.season);
  add_field(line, journey_field::kZone, s.climate_zone);
  add_hex_fields(line, s.position);
  add_terrain_fields(line, game);
  add_field(line, journey_field::kDayWeather, s.day_weather);
  add_field(line, journey_field::kNightWeather, s.night_weather);
  add_field(line, journey_field::kDayTemperature, static_cast<long>(s.day_temperature));
  add_field(line, journey_field::kNightTemperature, static_cast<long>(s.night_temperature));
  add_field(line, journey_field::kWind, s.wind);
  if (s.today.weather_set) add_field(line, journey_field::kWeatherSet, true);
  add_almanac_fields(line, s.today.almanac);
  line.add_single(journey_field::kMiles, s.daily_miles);
  add_field(line, journey_field::kHexMiles, static_cast<long>(s.hex_miles));
  add_field(line, journey_field::kNextHexTomorrow, s.advance);
  add_field(line, journey_field::kTravel, s.direction_answer);
  // A stay is a day the party did not move: a storm that stops the day's
  // direction leaves a boat its 30 miles, and a boat that was told to stay
  // still sails them, so the direction alone does not say it.
  add_field(line, journey_field::kStay, s.direction.is_stay() && s.daily_miles == 0);
  line.add_single(journey_field::kWaterDays, s.water_days);
  add_field(line, journey_field::kFoodDays, static_cast<long>(s.food_days));
  line.add_single(journey_field::kEncounters, s.encounters);
  if (!s.today.met.empty()) {
    line.begin_list(journey_field::kMet);
    for (const MetEncounter& encounter : s.today.met) {
      line.begin_object();
      line.member(journey_field::kTable, encounter.table);
      line.member(journey_field::kRoll, static_cast<long>(encounter.roll));
      line.member(journey_field::kText, encounter.text);
      line.end_object();
    }
    line.end_list();
  }
  if (log.job_offer()) add_field(line, journey_field::kJobOffer, *log.job_offer());
  // The travel modes on, in this order.
  line.add(journey_field::kModes, {s.mounted.is_on() ? journey_mode::kMounted : "",
                                   s.flying.is_on() ? journey_mode::kFlying : "",
                                   s.underwater ? journey_mode::kUnderwater : "",
                                   s.water_craft ? journey_mode::kBoat : ""});
  add_road_fields(line, game.state);
  log.write(journey_line::kDay, line);
}

void end_journey_log(Game& game, const std::string& reason, const std::string& message) {
  JourneyLine fields = {{journey_field::kReason, reason}};
  if (!message.empty()) fields[journey_field::kMessage] = message;
  game.journey_log.end(fields);
}

}  // namespace hexwend
