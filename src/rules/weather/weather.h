#ifndef HEXWEND_RULES_WEATHER_WEATHER_H_
#define HEXWEND_RULES_WEATHER_WEATHER_H_

#include <string>

#include "run/dice.h"
#include "run/game_state.h"
#include "world/calendar.h"

namespace hexwend {

// The day's weather at the party's position: runs the calendar, then sets the
// temperatures, day and night weather, wind and latitude zone, and lets them
// cut daily_miles, raise water_chance to 100 and, in a gale storm by day, set
// direction to 0 (stay put). Expects the terrain rules of the party's hex to
// have set daily_miles, water_chance, rain_threshold_adjust, underwater and
// water_craft for today; clears rain_threshold_adjust. Prints nothing.
//
// Dice, in order: sky roll(100), precipitation roll(100), wind roll(6) +
// roll(6), then the day die and the night die of the day's climate profile.
void weather_step(GameState& state, Dice& dice,
                  const CalendarLabels& labels = standard_calendar_labels());

// The same day with its weather set by hand: the dice are rolled as every day
// (so every later roll is the one it would have been) and the calendar and
// zone follow them, but the wind, the two weathers and the two temperatures
// are those given, and they cut the day's travel as if the dice had made
// them. A storm ("Rainstorm", "Snowstorm") by day stops the party whatever
// the wind. Marks the day's record as set by hand.
void weather_step_as_set(GameState& state, Dice& dice, const WeatherReport& set,
                         const CalendarLabels& labels = standard_calendar_labels());

// The latitude zone bounds: the Northern Zone lies below diagonal 24, the
// Southern Zone above diagonal 74.
inline constexpr float kNorthernBelow = 24;
inline constexpr float kSouthernAbove = 74;

// "Northern Zone" for diagonals under 24, "Southern Zone" for diagonals over
// 74, "Temparate Zone" (so spelt) from 24 to 74.
std::string climate_zone_for(float diagonal);

// The wind for a total of two six-sided dice. A 12 is "Gale", or "Hurricane
// Winds" when yesterday's wind was exactly "Gale".
std::string wind_for(int total, const std::string& previous_wind);

}  // namespace hexwend

#endif  // HEXWEND_RULES_WEATHER_WEATHER_H_
