#include "day/turn_cycle.h"

#include "day/almanac_report.h"
#include "day/day_rules.h"
#include "day/direction_question.h"
#include "day/encounter_report.h"
#include "day/journey_entries.h"
#include "day/report_line.h"
#include "day/road_report.h"
#include "day/supply_report.h"
#include "day/turn_report.h"
#include "referee/autosave.h"
#include "referee/help_menu.h"
#include "referee/undo.h"
#include "world/coordinates.h"

namespace hexwend {

namespace {

// The day's report as far as the party's hex and its neighbours, on a
// cleared screen and in the transcript when it is on.
void show_day(Game& game, const DayReport& report) {
  GameState& s = game.state;
  game.console.clear_screen();
  if (s.transcript_on()) game.transcript.open(game.files, s.transcript_name);
  ReportOut out(game.console, game.transcript);
  report_head(report.head, out);
  report_on_the_road(s, out);
  report_almanac(game);
  report_party_hex(report, s.today.modes_at_dawn, out);
  report_neighbours(report, out);
}

// The rest of the report, once the day shown is kept for the autosave: the
// water and food warnings with the chance to find water, the day log, the
// encounters.
void show_day_end(Game& game) {
  GameState& s = game.state;
  supply_warnings(game);
  if (s.day_log.is_on()) report_day_log(s, game.console);
  ReportOut out(game.console, game.transcript);
  report_encounters(s, out);
}

}  // namespace

void run_day(Game& game) {
  // The rules run first, in their fixed order, and the report then reads
  // what they found: nothing is shown while the day is worked out but the
  // over-water question.
  work_out_day(game, game.day_report);
  log_day(game);
  show_day(game, game.day_report);
  // The day is shown: a stop at the water question takes it up from here.
  keep_for_autosave(game, AutosavePoint::kDayShown);
  show_day_end(game);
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
  take_heading_told(game);
  if (s.transcript_on()) {
    report_separator(game.transcript);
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
  game.console.print("Journey resumed at " + referee_coordinates(s.position, ", diagonal ") +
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
