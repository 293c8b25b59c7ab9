#include "game/play.h"

#include "game/party_setup.h"
#include "game/startup.h"
#include "game/turn_cycle.h"

void play(Game& game) {
  start_up(game);
  run_party_setup(game);
  run_turn_cycle(game);
}
