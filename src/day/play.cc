#include "day/play.h"

#include "console/ansi_terminal.h"
#include "console/file_error.h"
#include "day/journey_entries.h"
#include "day/party_setup.h"
#include "day/startup.h"
#include "day/turn_cycle.h"
#include "day/weather_ahead.h"
#include "referee/autosave.h"
#include "referee/saved_games.h"

namespace hexwend {

std::string saved_game_notice(const Game& game) {
  if (game.autosave_name.empty()) return "The game is not saved (--no-autosave).";
  if (!game.autosave_tried) return "No day was played in this run, so nothing new is saved.";
  if (!game.autosave_written) return "The last autosave failed: the game is not saved.";
  return "The game is saved in " + game.autosave_name + kSavedGameSuffix + ": load " +
         game.autosave_name + " to go on.";
}

namespace {

// The end of input (Ctrl-D) at a question ends the game; the referee is told
// so, on a line of its own, with where to take the journey up again.
void tell_input_ended(Game& game) {
  Console& console = game.console;
  if (console.column() > 1) console.end_line();
  console.print("Input ended. " + saved_game_notice(game), Ending::kEndOfLine);
}

}  // namespace



void play(Game& game) {
  // However the run ends, the autosave's second copy catches up with it.
  struct AutosaveFinisher {
    Game& game;
    ~AutosaveFinisher() { finish_autosave(game); }
  } finisher{game};
  start_up(game);
  game.forecast_tomorrow = forecast_tomorrow;
  start_requested_journey_log(game);
  // However the run ends, the journey log gets the session's last line.
  try {
    run_party_setup(game);
    run_turn_cycle(game);
  } catch (const QuitGame&) {
    end_journey_log(game, "quit");
    throw;
  } catch (const InputEnded&) {
    end_journey_log(game, "input_ended");
    tell_input_ended(game);
    throw;
  } catch (const FileError& error) {
    end_journey_log(game, "failure", error.message());
    throw;
  } catch (const ScreenFailed& failure) {
    end_journey_log(game, "failure", screen_failure_text(failure.error_number));
    throw;
  }
}

}  // namespace hexwend
