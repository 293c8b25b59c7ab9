#ifndef HEXWEND_PLAYERS_SCREEN_PLAYERS_DAY_H_
#define HEXWEND_PLAYERS_SCREEN_PLAYERS_DAY_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "run/game_state.h"

namespace hexwend {

// One day as the players may see it: the date, the weather and the travel,
// and where they believe they are. Nothing the referee alone knows is in it:
// no encounters, no hooks, no terrain notes, no true position of a party
// that has lost its way.
struct PlayersDay {
  int16_t year = 0;
  int16_t julian_day = 0;
  int16_t day_of_month = 0;
  std::string month;
  std::string season;
  std::string day_weather;
  std::string night_weather;
  int16_t day_temperature = 0;
  int16_t night_temperature = 0;
  std::string wind;
  float miles = 0;
  bool next_hex_tomorrow = false;  // today's travel carries the party on into the next hex
  std::string travel;              // the direction of today's travel, as the referee typed it
  bool stay = false;
  // Where the party believes it is, as the referee's map names it.
  std::string map_column;  // "D4"
  int map_diagonal = 0;
  int column = 0;
  int diagonal = 0;
  bool lost = false;  // the party knows only that it has strayed
  // The sky and the calendar's events, where the world has them.
  struct Moon {
    std::string name;
    std::string phase;
  };
  std::vector<Moon> moons;
  std::optional<std::string> sunrise;
  std::optional<std::string> sunset;
  std::optional<double> daylight_hours;
  std::vector<std::string> events;
};

// The players' day from the state once the day's report has been made: the
// report has already moved julian_day on to tomorrow.
PlayersDay players_day_of(const GameState& state);

}  // namespace hexwend

#endif  // HEXWEND_PLAYERS_SCREEN_PLAYERS_DAY_H_
