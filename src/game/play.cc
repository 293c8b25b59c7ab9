/*
 * Runs a session from start-up through party setup to the turn cycle, and closes the journey log
 * with the reason the run ended.
 */
#include "game/play.h"

#include "console/file_error.h"
#include "game/journey_entries.h"
#include "game/party_setup.h"
#include "game/startup.h"
#include "game/turn_cycle.h"
#include "game/weather_ahead.h"

void play(Game& game) {
  start_up(game);
  game.forecast_tomorrow = forecast_tomorrow;
  start_requested_journey_log(game);
  // However the run ends, the journey log gets the session's last line.
  try {
    run_party_setup(game);
    run_turn_cycle(game);
  } catch (const QuitGame&) {
    end_journey_log(game, "quit");
    // Rethrown, so that the caller still learns how the run ended.
    throw;
  } catch (const InputEnded&) {
    end_journey_log(game, "input_ended");
    throw;
  } catch (const FileError& error) {
    end_journey_log(game, "failure", error.message());
    throw;
  }
}
