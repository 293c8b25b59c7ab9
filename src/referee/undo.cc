/*
 * Keeps the game as it stands at a direction question and steps back through what was kept.
 * keep_direction_question adds a snapshot and clears two flags; undo_last_day drops the newest
 * snapshot, restores the one beneath it and raises back_at_question. The two take_ functions read
 * a flag and clear it in the same call, so one event is reported once. show_back_at_question draws
 * whatever state is then in the game.
 */
#include "referee/undo.h"

#include <utility>

#include "console/number_text.h"
#include "world/coordinates.h"
#include "referee/autosave.h"
#include "run/journey_fields.h"

namespace hexwend {

namespace {

// The date of the day whose report led to the question, as the report shows it.
std::string day_date(const GameState& s) {
  return bare_integer_text(s.day_of_month) + " " + s.month_name + " " + bare_integer_text(s.year);
}

// Only julian_day is corrected; the other fields are logged as they stand. A state holding
// julian_day 121 is logged as 120.
JourneyLine date_fields(const GameState& s) {
  // The report head has already moved julian_day on to tomorrow.
  return {{journey_field::kYear, s.year},
          {journey_field::kJulianDay, s.julian_day - 1},
          {journey_field::kDayOfMonth, s.day_of_month},
          {journey_field::kMonth, s.month_name}};
}

}  // namespace

void keep_direction_question(Game& game) {
  game.history.keep(game.state, game.record_buffer, game.journey_log.session_day());
  // Both flags tell what happened since the latest question, so a new one starts with them down.
  game.history.back_at_question = false;
  game.history.forecast_seen = false;
}

std::string undo_last_day(Game& game) {
  DayHistory& history = game.history;
  if (!history.can_undo()) return kNothingToUndo;
  // A copy, not a reference: drop_current removes this snapshot, and its date is still needed for
  // the messages below.
  const GameState undone = history.current().state;
  const int undone_day = history.current().session_day;
  history.drop_current();
  // The restored snapshot stays in the history, so undo can be repeated: with days 5, 6 and 7
  // kept, the first undo returns to 6 and the second to 5.
  const DaySnapshot& back = history.current();
  game.state = back.state;
  game.record_buffer = back.record_buffer;
  game.journey_log.set_session_day(back.session_day);
  history.back_at_question = true;
  // A forecast seen before the undo belongs to the question just dropped.
  history.forecast_seen = false;

  const GameState& s = game.state;
  std::string position = referee_coordinates(s.position);
  game.transcript.print("Day undone: " + day_date(undone) + "; back at the direction of " +
                            day_date(s) + " at " + position,
                        Ending::kEndOfLine);
  game.journey_log.write(journey_line::kUndo, {{journey_field::kUndoneDay, undone_day},
                                               {journey_field::kUndoneDate, date_fields(undone)},
                                               {journey_field::kBackToDay, back.session_day},
                                               {journey_field::kBackToDate, date_fields(s)}});
  keep_for_autosave(game, AutosavePoint::kDayShown);
  write_kept_autosave(game);
  return "Undone: " + day_date(undone) + ". Back at the direction of " + day_date(s) + " at " +
         position;
}

bool take_back_at_question(Game& game) {
  bool back = game.history.back_at_question;
  game.history.back_at_question = false;
  return back;
}

bool take_forecast_seen(Game& game) { return std::exchange(game.history.forecast_seen, false); }

void show_back_at_question(Game& game) {
  const GameState& s = game.state;
  Console& console = game.console;
  console.clear_screen();
  console.print("Back at the direction of " + day_date(s) + " at " +
                    referee_coordinates(s.position) + " (" + s.climate_zone + ")",
                Ending::kEndOfLine);
  console.print("Wind: " + s.wind + "; " + s.day_weather + " by day, " + s.night_weather +
                    " by night; " + bare_integer_text(s.day_temperature) + " F by day, " +
                    bare_integer_text(s.night_temperature) + " F by night",
                Ending::kEndOfLine);
  console.print("Travel: " + bare_single_text(s.daily_miles) + " miles. Water: " +
                    bare_single_text(s.water_days) + " days. Food: " +
                    bare_integer_text(s.food_days) + " days. Encounters: " +
                    bare_single_text(s.encounters),
                Ending::kEndOfLine);
}

}  // namespace hexwend
