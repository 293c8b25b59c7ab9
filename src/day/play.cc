#include "day/play.h"

#include "console/file_error.h"
#include "day/journey_entries.h"
#include "day/party_setup.h"
#include "day/startup.h"
#include "day/turn_cycle.h"

namespace hexwend {

void play(Game& game) {
  start_up(game);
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
    throw;
  } catch (const FileError& error) {
    end_journey_log(game, "failure", error.message());
    throw;
  }
}

}  // namespace hexwend
