#ifndef HEXWEND_RULES_WEATHER_FORECAST_H_
#define HEXWEND_RULES_WEATHER_FORECAST_H_

#include <optional>
#include <vector>

#include "run/dice.h"
#include "run/game_state.h"
#include "run/tomorrows_weather.h"
#include "world/calendar.h"

namespace hexwend {

// Tomorrow's weather, looked at the evening before. The weather step's dice
// for the next day are drawn once and kept in state.tomorrow; the next
// weather step rolls its own dice as every day, so that no later roll moves,
// but shows the kept ones, and so the forecast comes true.

// The weather step's six dice as it would roll them on the state given, from
// a die that looks ahead (Dice::look_ahead), kept with the terrain's shift
// of the precipitation threshold of the party's hex today.
TomorrowsWeather draw_tomorrows_weather(const GameState& state, Dice& ahead,
                                        const CalendarLabels& labels = standard_calendar_labels());

// What the kept dice (or the weather set by hand) will make of the next day
// where the party stands now: the temperatures follow its diagonal and the
// date. Nothing when no dice are kept, or when they no longer fit the day
// (a changed date whose climate rolls other temperature dice).
std::optional<WeatherReport> forecast_weather(
    const GameState& state, const TomorrowsWeather& tomorrow,
    const CalendarLabels& labels = standard_calendar_labels());

// The day's weather step: the weather set by hand when there is some, else
// the kept dice (a temperature die the day's climate rolls in another size is
// rolled afresh), else the dice of the day. What was kept for the day is
// used up.
void day_weather_step(GameState& state, Dice& dice,
                      const CalendarLabels& labels = standard_calendar_labels());

}  // namespace hexwend

#endif  // HEXWEND_RULES_WEATHER_FORECAST_H_
