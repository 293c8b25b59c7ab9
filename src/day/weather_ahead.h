#ifndef HEXWEND_DAY_WEATHER_AHEAD_H_
#define HEXWEND_DAY_WEATHER_AHEAD_H_

#include <optional>

#include "run/game.h"

namespace hexwend {

// Tomorrow's weather where the party stands, for the help menu's forecast
// (Game::forecast_tomorrow). The first time it is asked, the dice the next
// weather step will roll are drawn by looking ahead on the die: past the
// encounter checks that come before the weather in the morning, counted as
// today's for the party's hex. They are kept in the state, so asking again
// shows the same weather, and the next day's weather is the one shown (the
// temperatures following the party's diagonal). Looking ahead takes no roll,
// so a journey's dice are the same whether or not the forecast was asked.
std::optional<WeatherReport> forecast_tomorrow(Game& game);

}  // namespace hexwend

#endif  // HEXWEND_DAY_WEATHER_AHEAD_H_
