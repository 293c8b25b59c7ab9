/*
 * Copies a whole GameState over another, field by field, so that the target's strings can keep
 * their room from one copy to the next. Texts go through copy_text_in_place and the other fields
 * through their own assignment. A function that is never called ties the field list to GameState
 * at build time.
 */
#include "run/state_copy.h"

namespace hexwend {

namespace {

// The number of GameState's fields, checked when the game is built: the
// binding below only compiles while GameState has exactly as many, so a
// field added to it cannot be left out of copy_state unseen.
[[maybe_unused]] void count_the_fields(const GameState& state) {
  // The binding is by reference and copies nothing. When a field is added, a 47th name alone makes
  // this compile again; the field still needs its own line in copy_state.
  [[maybe_unused]] const auto& [f01, f02, f03, f04, f05, f06, f07, f08, f09, f10, f11, f12, f13, f14, f15, f16,
               f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32,
               f33, f34, f35, f36, f37, f38, f39, f40, f41, f42, f43, f44, f45, f46] = state;
  // last_scan is copied member by member below, so its two members are counted as well.
  [[maybe_unused]] const auto& [description, words] = state.last_scan;
}

}  // namespace

void copy_state(const GameState& from, GameState& to) {
  // Position and map.
  to.position = from.position;
  to.saved_position = from.saved_position;
  copy_text_in_place(from.column_label, to.column_label);
  to.terrain_code = from.terrain_code;
  to.off_map = from.off_map;
  to.neighbour_lookup = from.neighbour_lookup;

  // Calendar and weather.
  to.year = from.year;
  to.julian_day = from.julian_day;
  to.day_of_month = from.day_of_month;
  copy_text_in_place(from.month_name, to.month_name);
  copy_text_in_place(from.season, to.season);
  copy_text_in_place(from.climate_zone, to.climate_zone);
  copy_text_in_place(from.wind, to.wind);
  // "Snow" over "Rain" is four characters for four and is overwritten in place; "Cloudy" over
  // "Rain" differs in length and is assigned.
  copy_text_in_place(from.day_weather, to.day_weather);
  copy_text_in_place(from.night_weather, to.night_weather);
  to.day_temperature = from.day_temperature;
  to.night_temperature = from.night_temperature;
  to.rain_threshold_adjust = from.rain_threshold_adjust;
  to.tomorrow = from.tomorrow;

  // Travel.
  to.daily_miles = from.daily_miles;
  to.hex_miles = from.hex_miles;
  to.advance = from.advance;
  to.direction = from.direction;
  copy_text_in_place(from.direction_answer, to.direction_answer);
  to.turned_back = from.turned_back;
  to.underwater = from.underwater;
  to.underwater_by_menu = from.underwater_by_menu;
  to.mounted = from.mounted;
  copy_text_in_place(from.mounts_answer, to.mounts_answer);
  to.flying = from.flying;
  to.water_craft = from.water_craft;
  copy_text_in_place(from.over_water_answer, to.over_water_answer);
  to.encounter_checks = from.encounter_checks;

  // Supplies and encounters.
  to.water_days = from.water_days;
  to.food_days = from.food_days;
  to.water_chance = from.water_chance;
  to.encounter_die = from.encounter_die;
  to.encounters = from.encounters;

  // Transcript and saved games.
  copy_text_in_place(from.transcript_answer, to.transcript_answer);
  copy_text_in_place(from.transcript_name, to.transcript_name);
  to.game_loaded = from.game_loaded;
  to.day_log = from.day_log;
  copy_text_in_place(from.legacy_text, to.legacy_text);

  to.road = from.road;
  // Assignment replaces the whole day, so nothing the target had gathered from an earlier one
  // stays behind.
  to.today = from.today;
  // Taken apart so that the description, a text, can also reuse its room.
  copy_text_in_place(from.last_scan.description, to.last_scan.description);
  to.last_scan.words = from.last_scan.words;
}

}  // namespace hexwend
