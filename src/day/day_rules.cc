#include "day/day_rules.h"

#include <optional>
#include <string>

#include "day/over_water_question.h"
#include "day/travel_explanation.h"
#include "rules/encounters/encounter_checks.h"
#include "rules/encounters/encounter_draw.h"
#include "rules/encounters/job_offer.h"
#include "rules/movement/getting_lost.h"
#include "rules/movement/hex_lookup.h"
#include "rules/movement/moves.h"
#include "rules/movement/neighbour_scan.h"
#include "rules/movement/position_entry.h"
#include "rules/travel/foraging.h"
#include "rules/travel/pace.h"
#include "rules/travel/supplies.h"
#include "rules/travel/travel_modes.h"
#include "rules/weather/almanac.h"
#include "rules/weather/calendar_step.h"
#include "rules/weather/forecast.h"
#include "rules/weather/weather.h"
#include "world/hooks_file.h"
#include "referee/bearings_log.h"

namespace hexwend {

namespace {

World world_of(Game& game) { return World{game.map, *game.terrain, game.world}; }

// The morning: what the party's hex and the weather make of the day.
void work_out_morning(Game& game) {
  GameState& s = game.state;
  apply_terrain_rules(game);
  // A party that stays still meets what comes.
  count_encounters(s, game.dice);
  make_column_label(s);
  // Before the calendar rolls the year over: day 365 is its year's last.
  almanac_step(s, game.world.sky, game.events ? &*game.events : nullptr, s.today.almanac);
  day_weather_step(s, game.dice, game.world.calendar);
  apply_pace(s);
  record_progress(s);
  consume_supplies(s);
  check_whether_lost(game);
  forage(s, game.dice, game.world.road);
}

// The party's own hex: a landing there clears the boat and the dive, and its
// record (with the continuation of a marked hex) decides the special-hex rule.
void look_at_party_hex(Game& game, DayReport& report) {
  GameState& s = game.state;
  s.neighbour_lookup = false;
  s.encounter_die = 10;
  report.party_off_map = lookup_hex(s, world_of(game), game.record_buffer);
  report.modes_after_landing = travel_modes(s);
  take_party_sight(*game.terrain, game.record_buffer, report);
  apply_special_hex_rule(s, game.record_buffer);
}

// The job offer of a stay, from the hooks file as it stands today; a hook
// picked is kept in the journey log.
std::optional<JobOffer> offer_job(Game& game) {
  Files& files = game.files;
  std::optional<JobOffer> offer = pick_job_offer(
      game.record_buffer, [&files] { return files.open_lines(kHooksFileName); }, game.dice);
  if (offer && offer->no_offer.empty()) game.journey_log.note_job_offer(offer->hook);
  return offer;
}

}  // namespace

void take_day_head(GameState& s, bool explain_travel, DayHead& head) {
  head.turned_back = s.turned_back;
  // The line that says so is shown once.
  s.turned_back = false;
  head.underwater = s.underwater;
  head.flying = s.flying.is_on();
  head.mounted = s.mounted.is_on();
  head.column_label = s.column_label;
  head.position = s.position;
  head.year = s.year;
  head.julian_day = s.julian_day;
  count_day_passed(s);
  head.climate_zone = s.climate_zone;
  head.wind = s.wind;
  head.season = s.season;
  head.day_weather = s.day_weather;
  head.night_weather = s.night_weather;
  head.day_of_month = s.day_of_month;
  head.month_name = s.month_name;
  head.day_temperature = s.day_temperature;
  head.night_temperature = s.night_temperature;
  head.daily_miles = s.daily_miles;
  // The report counts water in whole days, and keeps it that way.
  round_water_down(s);
  head.water_days = s.water_days;
  head.food_days = s.food_days;
  head.direction_answer = s.direction_answer;
  head.explain_travel = explain_travel;
  head.travel_explanation.clear();
  if (explain_travel) head.travel_explanation = travel_explanation(s);
}

void work_out_day(Game& game, DayReport& report) {
  GameState& s = game.state;
  s.today.begin();
  // The encounters come from the table of the hex the day's travel was read from.
  report.party_description = game.record_buffer.description;
  game.journey_log.begin_day();
  work_out_morning(game);
  take_day_head(s, game.explain_travel, report.head);
  look_at_party_hex(game, report);
  report.job.reset();
  if (s.direction.is_stay()) report.job = offer_job(game);
  scan_neighbours(s, world_of(game), game.record_buffer, report.neighbours);
  draw_day_encounters(s, game.dice, game.encounter_tables ? &*game.encounter_tables : nullptr,
                      report.party_description);
}

}  // namespace hexwend
