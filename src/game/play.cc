#include "game/play.h"

#include "game/startup.h"

void play(Game& game) {
  start_up(game);
}
