#include "day/weather_ahead.h"

#include <memory>

#include "rules/encounters/encounter_checks.h"
#include "rules/weather/forecast.h"

namespace hexwend {

std::optional<WeatherReport> forecast_tomorrow(Game& game) {
  GameState& s = game.state;
  const CalendarLabels& labels = game.world.calendar;
  if (std::optional<WeatherReport> shown = forecast_weather(s, s.tomorrow, labels)) return shown;
  // Nothing kept yet, or dice that a changed date no longer fits: the dice
  // are drawn where the next weather step will roll them.
  std::unique_ptr<Dice> ahead = game.dice.look_ahead();
  GameState morning = s;
  count_encounters(morning, *ahead);
  s.tomorrow = draw_tomorrows_weather(s, *ahead, labels);
  return forecast_weather(s, s.tomorrow, labels);
}

}  // namespace hexwend
