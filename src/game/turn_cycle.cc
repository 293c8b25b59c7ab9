#include "game/turn_cycle.h"

#include "encounters/encounter_checks.h"
#include "encounters/encounter_draw.h"
#include "encounters/job_offer.h"
#include "game/journey_entries.h"
#include "game/turn_report.h"
#include "map/hex_lookup.h"
#include "map/moves.h"
#include "map/neighbours.h"
#include "map/position_entry.h"
#include "referee/autosave.h"
#include "referee/help_menu.h"
#include "travel/supplies.h"
#include "travel/terrain_rules.h"
#include "weather/weather.h"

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
  weather_step(s, game.dice, game.world.calendar);
  record_progress(game);
  consume_supplies(s);
  game.console.clear_screen();
  if (s.transcript_on()) game.transcript.open(game.files, s.transcript_name);
  report_head(game);

  s.neighbour_lookup = 0;
  s.encounter_die = 10;
  lookup_hex(game);
  report_mode_changes(game);
  report_party_terrain(game);
  apply_special_hex_rule(game);
  if (s.direction == 0) offer_job(game);

  scan_neighbours(game);
  draw_day_encounters(game, party_description);
  log_day(game);

  supply_warnings(game);
  if (s.day_log == 1) report_day_log(game);
  report_encounters(game);
  show_day_encounters(game);
  autosave(game);
  if (game.day_reported) game.day_reported(game);
  // The whole day is on disk before the direction waits, and a failure of
  // the transcript is told under the day's report.
  game.transcript.flush();
  game.tell_transcript_failure();
  if (ask_direction(game)) {
    run_help_menu(game);
    // A visit to the help menu counts as a stay.
    s.direction_answer.assign(1, 'H');
  }
  take_direction(game);
  if (s.transcript_on()) {
    report_separator(game);
    game.transcript.close();
  }
}

void run_turn_cycle(Game& game) {
  while (true) run_day(game);
}
