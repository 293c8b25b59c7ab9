#include "day/turn_report.h"

#include <string>

#include "console/number_text.h"
#include "console/numbers.h"
#include "day/travel_explanation.h"
#include "world/coordinates.h"
#include "rules/movement/hex_lookup.h"
#include "run/position_line.h"
#include "rules/travel/supplies.h"
#include "rules/travel/travel_modes.h"
#include "rules/weather/calendar_step.h"

namespace hexwend {


namespace {

constexpr Ending kJoin = Ending::kJoin;
constexpr Ending kEnd = Ending::kEndOfLine;
constexpr Ending kZone = Ending::kNextZone;

// Prints the same item to the screen and to the transcript.
void both(Game& game, std::string_view item, Ending ending) {
  game.console.print(item, ending);
  game.transcript.print(item, ending);
}

Colour weather_colour(const std::string& weather) {
  return weather == "Rain" || weather == "Snow" ? kReverse : kNormal;
}

constexpr const char* kTurnedBack = "The party was turned back at the edge of the map";

void toggle_lines(Game& game) {
  const GameState& s = game.state;
  if (s.underwater) both(game, "Underwater Toggle On [Move/3 (N/A on Land)] ", kEnd);
  if (s.flying.is_on()) both(game, "Flight Toggle On (Move Always 30) ", kEnd);
  if (s.mounted.is_on()) both(game, "Mounted Toggle On [Move*2 (Max 30)] ", kEnd);
}

void position_line(Game& game) {
  const GameState& s = game.state;
  // Each number's text is made once for the screen and the transcript.
  const std::string diagonal = single_text(static_cast<float>(map_diagonal(s.position)));
  const std::string numeric_column = single_text(s.position.column);
  const std::string numeric_diagonal = single_text(s.position.diagonal);
  auto print = [&](auto& out) {
    out.print(kPositionLineStart, kJoin);
    out.print(s.column_label, kZone);
    out.print(kPositionMapDiagonal, kJoin);
    out.print(diagonal, kJoin);
    out.print(kPositionColumn, kJoin);
    out.print(numeric_column, kJoin);
    out.print(kPositionDiagonal, kJoin);
    out.print(numeric_diagonal, kEnd);
  };
  print(game.console);
  print(game.transcript);
}

void year_line(Game& game) {
  GameState& s = game.state;
  Console& screen = game.console;
  const std::string year = integer_text(s.year);
  screen.print("YEAR=", kJoin);
  screen.print(year, kJoin);
  screen.tab(12);
  screen.print("JDAY=", kJoin);
  screen.print(integer_text(s.julian_day), kJoin);
  count_day_passed(s);
  screen.tab(23);
  screen.print("LATITUDE: ", kJoin);
  screen.print(s.climate_zone, kJoin);
  screen.tab(50);
  screen.print("WIND: ", kJoin);
  screen.print(s.wind, kEnd);

  Transcript& file = game.transcript;
  file.print("YEAR: ", kJoin);
  file.print(year, kJoin);
  file.tab(29);
  file.print("Latitude: ", kJoin);
  file.print(s.climate_zone, kZone);
  file.print("Wind: ", kJoin);
  file.print(s.wind, kEnd);
}

void season_line(Game& game) {
  const GameState& s = game.state;
  Console& screen = game.console;
  screen.print("SEASON:", kJoin);
  screen.tab(12);
  screen.print(s.season, kJoin);
  screen.tab(23);
  screen.print("DAY WEATHER: ", kJoin);
  screen.set_colour(weather_colour(s.day_weather));
  screen.print(s.day_weather, kJoin);
  screen.set_colour(kNormal);
  screen.tab(50);
  screen.print("NIGHT WEATHER: ", kJoin);
  screen.set_colour(weather_colour(s.night_weather));
  screen.print(s.night_weather, kEnd);
  screen.set_colour(kNormal);

  Transcript& file = game.transcript;
  file.print("Season: ", kJoin);
  file.print(s.season, kZone);
  file.print("Day Weather: ", kJoin);
  file.print(s.day_weather, kZone);
  file.print("Night Weather: ", kJoin);
  file.print(s.night_weather, kEnd);
}

void date_line(Game& game) {
  const GameState& s = game.state;
  Console& screen = game.console;
  const std::string day = integer_text(s.day_of_month);
  const std::string day_temperature = integer_text(s.day_temperature);
  const std::string night_temperature = integer_text(s.night_temperature);
  screen.print("DATE: ", kJoin);
  screen.print(day, kJoin);
  screen.print(s.month_name, kJoin);
  screen.tab(23);
  screen.print("DAY TEMPERATURE:", kJoin);
  screen.print(day_temperature, kJoin);
  screen.print("F", kJoin);
  screen.tab(50);
  screen.print("NIGHT TEMPERATURE:", kJoin);
  screen.print(night_temperature, kJoin);
  screen.print("F", kEnd);

  Transcript& file = game.transcript;
  file.print("Date: ", kJoin);
  file.print(day, kJoin);
  file.print(s.month_name, kZone);
  file.print("Day Temperature: ", kJoin);
  file.print(day_temperature, kJoin);
  file.print("F", kZone);
  file.print("Night Temperature:", kJoin);
  file.print(night_temperature, kJoin);
  file.print("F", kEnd);
}

void travel_line(Game& game) {
  GameState& s = game.state;
  Console& screen = game.console;
  const std::string miles = single_text(s.daily_miles);
  // The report counts water in whole days, and keeps it that way.
  round_water_down(s);
  const std::string water = single_text(s.water_days);
  const std::string food = integer_text(s.food_days);
  screen.print("TRAVEL: ", kJoin);
  screen.print(miles, kJoin);
  screen.print(" MILES, ", kJoin);
  screen.tab(23);
  screen.print("WATER: ", kJoin);
  screen.print(water, kJoin);
  screen.print(" DAYS", kJoin);
  screen.tab(50);
  screen.print("FOOD:", kJoin);
  screen.print(food, kJoin);
  screen.print(" Days", kEnd);

  Transcript& file = game.transcript;
  file.print("Travel: ", kJoin);
  file.print(miles, kJoin);
  file.print(" Miles, ", kJoin);
  file.print(s.direction_answer, kZone);
  file.print("Water: ", kJoin);
  file.print(water, kJoin);
  file.print(" Days", kZone);
  file.print("Food: ", kJoin);
  file.print(food, kJoin);
  file.print(" Days", kEnd);
}

// The notes line of a record, when it has one, on the screen and in the
// transcript (where a label may stand before it).
void notes_line(Game& game, const TerrainRecord& record, std::string_view transcript_label) {
  if (!record.has_notes()) return;
  game.console.print(record.notes, kEnd);
  game.transcript.print(transcript_label, kJoin);
  game.transcript.print(record.notes, kEnd);
}

// The continuation record of a marked hex, indented under its description.
void continuation_lines(Game& game, std::string_view transcript_label) {
  read_continuation(game);
  const TerrainRecord& record = game.record_buffer;
  game.console.tab(11);
  game.console.print(record.description, kEnd);
  game.transcript.print(transcript_label, kJoin);
  game.transcript.print(record.description, kEnd);
  notes_line(game, record, "");
}

}  // namespace

void report_head(Game& game) {
  // The line that said so stood under yesterday's report, now cleared away.
  if (game.state.turned_back) {
    both(game, kTurnedBack, kEnd);
    game.state.turned_back = false;
  }
  toggle_lines(game);
  position_line(game);
  year_line(game);
  season_line(game);
  date_line(game);
  travel_line(game);
  // The explanation is for the referee at the screen, not for the transcript.
  if (game.explain_travel) game.console.print(travel_explanation(game.state), kEnd);
  // Where the party is and what the day is like stay in view, however long
  // the rest of the report runs.
  game.console.keep_head_in_view();
}

// The record is the one in the buffer, which the continuation replaces: it is
// looked at only before then.
void report_party_terrain(Game& game) {
  const TerrainRecord& record = game.record_buffer;
  Console& screen = game.console;
  screen.print("TERRAIN:", kJoin);
  screen.tab(11);
  if (is_marked(record)) screen.set_colour(kReverse);
  screen.print(trimmed_right(record.description), kJoin);
  screen.set_colour(kNormal);
  screen.end_line();
  game.transcript.print("Terrain: ", kJoin);
  game.transcript.print(trimmed_right(record.description), kEnd);
  notes_line(game, record, "");
  if (is_marked(record)) continuation_lines(game, "Terrain: ");
}

struct NeighbourLabels {
  int code;
  const char* off_map_line;
  const char* screen_label;
  const char* transcript_label;
};

constexpr NeighbourLabels kNeighbourLabels[] = {
    {1, "NORTH:   OFF MAP", "NORTH:", "NORTH: "},
    {4, "SOUTH:   OFF MAP", "SOUTH:", "SOUTH: "},
    {2, "NORTHEAST: OFF MAP", "NORTHEAST:", "NORTHEAST: "},
    {3, "SOUTHEAST: OFF MAP", "SOUTHEAST:", "SOUTHEAST: "},
    {6, "NORTHWEST: OFF MAP", "NORTHWEST:", "NORTHWEST: "},
    {5, "SOUTHWEST: OFF MAP", "SOUTHWEST:", "SOUTHWEST: "},
};

void report_neighbour(Game& game, const Direction& direction) {
  const NeighbourLabels* labels = &kNeighbourLabels[0];
  for (const NeighbourLabels& candidate : kNeighbourLabels) {
    if (candidate.code == direction.code) labels = &candidate;
  }
  if (game.state.off_map) {
    both(game, labels->off_map_line, kEnd);
    return;
  }
  // The buffer's record, looked at only before the continuation replaces it.
  const TerrainRecord& record = game.record_buffer;
  game.console.print(labels->screen_label, kJoin);
  game.console.tab(11);
  game.console.print(record.description, kEnd);
  game.transcript.print(labels->transcript_label, kJoin);
  game.transcript.print(record.description, kEnd);
  // Only the south-west neighbour labels its notes line in the transcript.
  notes_line(game, record, direction.code == 5 ? labels->transcript_label : "");
  if (is_marked(record)) continuation_lines(game, "");
}

void report_day_log(Game& game) {
  const GameState& s = game.state;
  Console& screen = game.console;
  screen.print(s.column_label, kJoin);
  screen.print(" ", kJoin);
  screen.print(single_text(static_cast<float>(map_diagonal(s.position))), kJoin);
  screen.print(" ", kJoin);
  // The day before day 1 is the last day of the year before.
  if (s.julian_day == 1) {
    screen.print("DAY: 365", kEnd);
  } else {
    screen.print("DAY: ", kJoin);
    screen.print(integer_text(s.julian_day - 1L), kEnd);
  }
  screen.print("DAY WEATHER: ", kJoin);
  screen.print(s.day_weather, kEnd);
  screen.print("NIGHT WEATHER: ", kJoin);
  screen.print(s.night_weather, kEnd);
  screen.print("MILES: ", kJoin);
  screen.print(single_text(s.daily_miles), kEnd);
  screen.print("DAYS WATER: ", kJoin);
  screen.print(single_text(s.water_days), kEnd);
  screen.print("ENCOUNTERS: ", kJoin);
  screen.print(single_text(s.encounters), kJoin);
  screen.print(" ", kJoin);
  screen.end_line();
}

void report_encounters(Game& game) {
  const GameState& s = game.state;
  if (s.encounters > 0) game.console.set_colour(kBlinking);
  game.console.print("ENCOUNTERS", kJoin);
  game.console.set_colour(kNormal);
  game.console.print(": ", kJoin);
  const std::string encounters = single_text(s.encounters);
  game.console.print(encounters, kEnd);
  game.transcript.print("ENCOUNTERS: ", kJoin);
  game.transcript.print(encounters, kEnd);
}

void report_separator(Game& game) {
  constexpr std::string_view kSeparator = "=========================================";
  static_assert(kSeparator.size() == 41);
  game.transcript.print(kSeparator, kEnd);
}

void report_mode_changes(Game& game) {
  std::string line = mode_change_line(game.state.today.modes_at_dawn, travel_modes(game.state));
  if (!line.empty()) both(game, line, kEnd);
}

}  // namespace hexwend
