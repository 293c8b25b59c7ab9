#ifndef HEXWEND_RUN_TOMORROWS_WEATHER_H_
#define HEXWEND_RUN_TOMORROWS_WEATHER_H_

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hexwend {

// The weather the referee has looked at or set for the next day, kept in the
// state until that day's weather step takes it.

// One die the weather step rolls: its size and what it showed.
struct KeptRoll {
  float sides = 0;
  float result = 0;
};

// The weather as the report shows it.
struct WeatherReport {
  std::string wind;
  std::string day_weather;
  std::string night_weather;
  int16_t day_temperature = 0;
  int16_t night_temperature = 0;
};

struct TomorrowsWeather {
  // The weather step's dice for the next day, in the order it rolls them
  // (sky, precipitation, the two wind dice, the day and the night
  // temperature), drawn when the forecast was first asked.
  std::vector<KeptRoll> dice;
  // The terrain's shift of the precipitation threshold the forecast was
  // made with: the next day's rain or snow is the one forecast, wherever
  // the party goes.
  int16_t rain_shift = 0;
  // The weather the referee set by hand; it stands as set.
  std::optional<WeatherReport> by_hand;

  bool empty() const { return dice.empty() && !by_hand; }
};

// The words of the weather, as the report spells them: every wind and every
// half-day's weather the dice can make.
inline constexpr std::array<std::string_view, 8> kWindWords = {
    "Calm",        "Light Breeze", "Medium Breeze", "Strong Winds",
    "Storm Winds", "Gale Winds",   "Gale",          "Hurricane Winds",
};
inline constexpr std::array<std::string_view, 7> kSkyWords = {
    "Clear", "Partly Cloudy", "Cloudy", "Rain", "Snow", "Rainstorm", "Snowstorm",
};

}  // namespace hexwend

#endif  // HEXWEND_RUN_TOMORROWS_WEATHER_H_
