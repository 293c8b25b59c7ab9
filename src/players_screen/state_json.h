#ifndef HEXWEND_PLAYERS_SCREEN_STATE_JSON_H_
#define HEXWEND_PLAYERS_SCREEN_STATE_JSON_H_

#include <string>

#include "players_screen/players_day.h"

namespace hexwend {

// The players' day as the page reads it, one JSON object. `edition` counts
// the days shown since the game began, so that the page knows a new one
// without comparing dates (a stay in a loaded game may repeat a date). The
// sky and the events are written only where the world has them.
std::string state_json(const PlayersDay& day, long edition);

// The object the page reads before the first day is reported.
std::string waiting_state_json();

}  // namespace hexwend

#endif  // HEXWEND_PLAYERS_SCREEN_STATE_JSON_H_
