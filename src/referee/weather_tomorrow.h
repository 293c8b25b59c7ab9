#ifndef HEXWEND_REFEREE_WEATHER_TOMORROW_H_
#define HEXWEND_REFEREE_WEATHER_TOMORROW_H_

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "run/game.h"

namespace hexwend {

// The help menu's look at tomorrow: shows the wind, the day's and the
// night's weather and temperatures the next day will bring where the party
// stands, then asks "SET TOMORROW'S WEATHER (Y/N)". On Y it asks for each of
// the five in turn; an empty answer keeps the value shown, a word the weather
// does not know (any case is taken) or a temperature beyond 16 bits is asked
// again. Returns the line the menu shows next: the weather that will come.
std::string weather_tomorrow(Game& game);

// The weather's own spelling of a word typed in any case, or nothing when it
// is none of the words given.
using WeatherWords = std::span<const std::string_view>;
std::optional<std::string> known_word(std::string_view typed, WeatherWords words);

// The weather in one line: "Gale; Rain by day, Snow by night; 40 F by day,
// 31 F by night".
std::string weather_line(const WeatherReport& weather);

}  // namespace hexwend

#endif  // HEXWEND_REFEREE_WEATHER_TOMORROW_H_
