#ifndef HEXWEND_RUN_GAME_STATE_H_
#define HEXWEND_RUN_GAME_STATE_H_

#include <cstdint>
#include <string>

#include "run/day_record.h"
#include "run/kept_switch.h"
#include "run/tomorrows_weather.h"
#include "run/road_state.h"
#include "world/hex_position.h"
#include "world/neighbours.h"

namespace hexwend {


// Everything a run remembers, in one plain record. Every rule reads and writes
// these fields directly; the fixed order of the day decides what each rule sees.
// Singles are float, 16-bit fields int16_t, texts std::string; switches and
// modes the game alone sets are bool, and those a saved game keeps hold its
// number (KeptSwitch). The values given
// here are the start values, the only place they are written: start-up puts
// them all back before the first question.
struct GameState {
  // Position and map.
  PartyPosition position;         // party column and diagonal (and the hex being looked up)
  PartyPosition saved_position;   // kept during the neighbour scan; saved in games
  std::string column_label;       // printable label of the party's column, such as "D 4"
  int16_t terrain_code = 0;       // code found by the last lookup; 0 off the map
  bool off_map = false;           // the last lookup was off the map
  bool neighbour_lookup = false;  // false for the party's own hex, true from the neighbour scan on

  // Calendar and weather.
  int16_t year = 585;             // calendar year
  int16_t julian_day = 1;         // day of the year
  int16_t day_of_month = 0;       // day within the current calendar label
  std::string month_name;         // calendar label of the day
  std::string season;             // "Winter", "Spring", "Summer" or "Fall"
  std::string climate_zone;       // latitude zone text
  std::string wind;               // the day's wind; tomorrow's previous wind
  std::string day_weather;        // the day's weather
  std::string night_weather;      // the night's weather
  int16_t day_temperature = 0;    // degrees Fahrenheit
  int16_t night_temperature = 0;  // degrees Fahrenheit
  int16_t rain_threshold_adjust = 0;  // terrain shift of the day's precipitation threshold
  TomorrowsWeather tomorrow;      // the next day's weather, forecast or set by hand

  // Travel.
  float daily_miles = 0;          // miles the party can travel today
  int16_t hex_miles = 15;         // miles travelled within the current hex
  bool advance = false;           // today's travel carries the party into the next hex
  Heading direction;              // a stay, or N, NE, SE, S, SW, NW
  std::string direction_answer;   // the last direction typed, upper-cased
  bool turned_back = false;       // the last step left the map and came back; told by the next report
  bool underwater = false;        // underwater travel switch
  bool underwater_by_menu = false;  // the switch is on because the referee chose it in the help menu
  KeptSwitch<int16_t> mounted;    // horse switch
  std::string mounts_answer;      // upper-cased answer to the mounts question
  KeptSwitch<int16_t> flying;     // flight switch
  bool water_craft = false;       // the party has means to cross water
  std::string over_water_answer;  // upper-cased answer to the water-crossing question
  float encounter_checks = 0;     // number of encounter checks for the day

  // Supplies and encounters.
  float water_days = 16;          // days of water left; may be fractional or negative
  int16_t food_days = 16;         // days of food left; may be negative
  float water_chance = 0;         // chance in hundredths of finding a water source
  float encounter_die = 10;       // size of the die rolled per encounter check
  float encounters = 0;           // number of encounters today

  // Transcript and saved games.
  std::string transcript_answer;  // upper-cased; the transcript is on when it is "Y"
  std::string transcript_name;    // transcript file name, as typed plus ".txt"
  bool game_loaded = false;       // a saved game was loaded
  KeptSwitch<float> day_log;      // turns the day log on; set only by loading a game
  std::string legacy_text;        // saved-game text item carried from load to save

  RoadState road;                 // pace, fatigue, skills, and where a lost party thinks it is
  DayRecord today;                // what the rules did today: the miles' steps, what was met
  DescriptionWords last_scan;     // the travel words of the last terrain description scanned

  bool transcript_on() const { return transcript_answer == "Y"; }
};

}  // namespace hexwend

#endif  // HEXWEND_RUN_GAME_STATE_H_
