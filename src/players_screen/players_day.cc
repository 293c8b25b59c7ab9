/*
 * Copies one reported day out of the game state into a PlayersDay that owns its texts. The
 * position is chosen once, the believed one for a lost party, and every position field is filled
 * from that choice, so the true one cannot slip in through one of them.
 */
#include "players_screen/players_day.h"

#include <cmath>

#include "world/coordinates.h"
#include "rules/weather/daylight.h"

namespace hexwend {

namespace {

// The column label as the referee types it: "D4", not the printed "D 4".
std::string typed_column(double column) {
  std::string label = column_label_for(column);
  std::string typed;
  for (char c : label) {
    if (c != ' ') typed += c;
  }
  return typed;
}

}  // namespace

PlayersDay players_day_of(const GameState& s) {
  PlayersDay day;
  day.year = s.year;
  // After the report of day 1 the state holds 2, and the players see 1.
  day.julian_day = static_cast<int16_t>(s.julian_day - 1);
  day.day_of_month = s.day_of_month;
  day.month = s.month_name;
  day.season = s.season;
  day.day_weather = s.day_weather;
  day.night_weather = s.night_weather;
  day.day_temperature = s.day_temperature;
  day.night_temperature = s.night_temperature;
  day.wind = s.wind;
  day.miles = s.daily_miles;
  day.next_hex_tomorrow = s.advance;
  day.travel = s.direction_answer;
  // An answer to stay is not enough: miles travelled that day make it a day of travel.
  day.stay = s.direction.is_stay() && s.daily_miles == 0;
  // The party's own idea of its position: a lost party's true one is the
  // referee's alone.
  day.lost = s.road.lost;
  PartyPosition shown = day.lost ? s.road.believed : s.position;
  // The cast drops any fraction, while the map's labels below are worked out from the uncut
  // position.
  day.column = static_cast<int>(shown.column);
  day.diagonal = static_cast<int>(shown.diagonal);
  day.map_column = typed_column(shown.column);
  day.map_diagonal = static_cast<int>(map_diagonal(shown));
  const DayAlmanac& almanac = s.today.almanac;
  for (const MoonTonight& moon : almanac.moons) {
    day.moons.push_back({std::string(moon.name), std::string(moon.phase)});
  }
  if (almanac.sun) {
    day.daylight_hours = almanac.sun->daylight;
    // A missing sunrise or sunset stays unset; the page's script then goes by the hours of
    // daylight.
    if (almanac.sun->sunrise) day.sunrise = clock_text(*almanac.sun->sunrise);
    if (almanac.sun->sunset) day.sunset = clock_text(*almanac.sun->sunset);
  }
  for (std::string_view event : almanac.events) day.events.emplace_back(event);
  return day;
}

}  // namespace hexwend
