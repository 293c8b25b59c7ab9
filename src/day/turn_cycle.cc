#include "day/turn_cycle.h"

#include "rules/encounters/encounter_checks.h"
#include "rules/encounters/encounter_draw.h"
#include "day/almanac_report.h"
#include "day/encounter_report.h"
#include "day/job_offer_report.h"
#include "day/journey_entries.h"
#include "day/over_water_question.h"
#include "day/supply_report.h"
#include "day/turn_report.h"
#include "day/road_report.h"
#include "rules/movement/getting_lost.h"
#include "world/coordinates.h"
#include "rules/movement/hex_lookup.h"
#include "rules/movement/moves.h"
#include "world/neighbours.h"
#include "rules/movement/position_entry.h"
#include "referee/autosave.h"
#include "referee/help_menu.h"
#include "rules/travel/foraging.h"
#include "rules/travel/pace.h"
#include "rules/travel/supplies.h"
#include "referee/undo.h"
#include "rules/weather/almanac.h"
#include "rules/weather/forecast.h"
#include "rules/weather/weather.h"

namespace hexwend {


namespace {

// Looks up and reports the six hexes around the party. The scan moves the
// looked-up position, so the party's position and terrain code are kept
// before it and put back after it, here and nowhere else.
void scan_neighbours(Game& game) {
  GameState& s = game.state;
  s.saved_column = s.column;
  s.saved_diagonal = s.diagonal;
  int16_t party_terrain_code = s.terrain_code;
  s.neighbour_lookup = 1;
  for (int code : kReportOrder) {
    const Direction& direction = *direction_for_code(code);
    Position neighbour = neighbour_of({s.saved_column, s.saved_diagonal}, direction);
    s.column = static_cast<float>(neighbour.column);
    s.diagonal = static_cast<float>(neighbour.diagonal);
    lookup_hex(game);
    report_neighbour(game, direction);
    if (s.off_map == 0) apply_special_hex_rule(game);
  }
  s.column = s.saved_column;
  s.diagonal = s.saved_diagonal;
  s.terrain_code = party_terrain_code;
}

}  // namespace

void run_day(Game& game) {
  GameState& s = game.state;
  s.today.begin();
  const std::string party_description = game.record_buffer.description;
  game.journey_log.begin_day();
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
  game.console.clear_screen();
  if (s.transcript_on()) game.transcript.open(game.files, s.transcript_name);
  report_head(game);
  report_on_the_road(game);
  report_almanac(game);

  s.neighbour_lookup = 0;
  s.encounter_die = 10;
  lookup_hex(game);
  report_mode_changes(game);
  report_party_terrain(game);
  apply_special_hex_rule(game);
  if (s.direction == 0) offer_job(game);

  scan_neighbours(game);
  draw_day_encounters(s, game.dice, game.encounter_tables ? &*game.encounter_tables : nullptr,
                      party_description);
  log_day(game);

  // The day is shown: a stop at the water question takes it up from here.
  keep_for_autosave(game, AutosavePoint::kDayShown);
  supply_warnings(game);
  if (s.day_log == 1) report_day_log(game);
  report_encounters(game);
  show_day_encounters(game);
  keep_for_autosave(game, AutosavePoint::kDayShown);
  if (game.day_reported) game.day_reported(game);
  // The whole day is on disk, and then its autosave, before the direction
  // waits; a failure of either is told under the day's report.
  game.put_shown_on_disk();
  game.tell_autosave_failure();
  game.tell_transcript_failure();
  finish_day(game);
}

void finish_day(Game& game) {
  GameState& s = game.state;
  keep_direction_question(game);
  bool to_menu = ask_direction(game);
  while (to_menu) {
    run_help_menu(game);
    if (take_back_at_question(game)) {
      // An undo has put the game back at an earlier day's question: it is
      // asked again, and that day goes on from there.
      show_back_at_question(game);
    } else if (take_forecast_seen(game)) {
      // The players choose their way knowing tomorrow's weather.
      game.console.print("Tomorrow's weather is known: the direction of today is asked again.",
                         Ending::kEndOfLine);
    } else {
      // A visit to the help menu counts as a stay, and a game loaded there
      // starts from its saved position as any saved game does.
      s.direction_answer.assign(1, 'H');
      game.resume.reset();
      break;
    }
    game.resume.reset();
    to_menu = ask_direction(game);
  }
  take_heading(game);
  if (s.transcript_on()) {
    report_separator(game);
    game.transcript.close();
  }
  // A stop at the next day's over-water question, before its report, takes
  // the journey up in the hex the party has just reached.
  keep_for_autosave(game, AutosavePoint::kNextDay);
}

void take_up_resumed_journey(Game& game) {
  if (!game.resume) return;
  JourneyResume resume = std::move(*game.resume);
  game.resume.reset();
  GameState& s = game.state;
  s.hex_miles = resume.hex_miles;
  s.advance = resume.advance;
  s.direction = resume.direction;
  s.wind = resume.wind;
  if (!resume.at_direction) return;
  // The day was shown and its direction never given: it is asked now, and
  // the day is not played again.
  game.console.clear_screen();
  if (s.transcript_on()) game.transcript.open(game.files, s.transcript_name);
  game.console.print("Journey resumed at " + referee_coordinates(s.column, s.diagonal, ", diagonal ") +
                         ": its last day shown waits for its direction.",
                     Ending::kEndOfLine);
  keep_for_autosave(game, AutosavePoint::kDayShown);
  finish_day(game);
}

void run_turn_cycle(Game& game) {
  take_up_resumed_journey(game);
  while (true) run_day(game);
}

}  // namespace hexwend
