/*
 * Shows tomorrow's weather and lets it be replaced by hand. weather_tomorrow gets the forecast
 * through the game's forecast_tomorrow hook, prints it and asks Y or N. On N it logs the forecast
 * and leaves the hand-set weather as it was; on Y it asks for five values, offering the forecast's
 * as defaults, and stores them in the game state. Both ways return a line of text, while an empty
 * string means there was no forecast and nothing was shown or asked.
 */
#include "referee/weather_tomorrow.h"

#include <array>

#include "console/items.h"
#include "console/number_text.h"
#include "console/numbers.h"
#include "world/coordinates.h"
#include "run/journey_fields.h"

namespace hexwend {

namespace {

constexpr int kSecondHalf = 36;  // the night's column, as far in as the report's

// Folds only the letters A to Z, so the result doesn't depend on the locale. The sizes are
// compared first, which keeps b[i] in range and makes a shortened word fail to match.
bool same_without_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::string word_list(WeatherWords words) {
  std::string list;
  // The separator goes in front of a word once the list has something in it, so two words A and B
  // give "A, B" with nothing trailing.
  for (std::string_view word : words) list += (list.empty() ? "" : ", ") + std::string(word);
  return list;
}

// Asks for one of the words given; an empty answer keeps `kept`.
std::string ask_word(Console& console, const std::string& question, const std::string& kept,
                     WeatherWords words) {
  while (true) {
    std::string typed = console.ask_text(question + " [" + kept + "] ");
    if (typed.empty()) return kept;
    // Returns the list's spelling, not the typed one, so the case of the answer never reaches the
    // game state.
    if (std::optional<std::string> word = known_word(typed, words)) return *word;
    console.print("One of: " + word_list(words), Ending::kEndOfLine);
  }
}

int16_t ask_temperature(Console& console, const std::string& question, int16_t kept) {
  while (true) {
    std::string typed = console.ask_text(question + " [" + bare_integer_text(kept) + "] ");
    if (typed.empty()) return kept;
    // Two checks in turn: text that isn't a number stops at parse_number, and 40000 stops at
    // to_int16 because it doesn't fit. Either way the hint is printed and the question repeated.
    if (std::optional<double> number = parse_number(typed)) {
      if (std::optional<int16_t> degrees = to_int16(*number)) return *degrees;
    }
    console.print("Degrees Fahrenheit, a whole number from -32768 to 32767", Ending::kEndOfLine);
  }
}

// Unlike the other questions this one has no default: an empty answer asks again.
bool ask_yes(Console& console) {
  while (true) {
    std::string answer = console.ask_text("SET TOMORROW'S WEATHER (Y/N) ");
    if (answer == "Y" || answer == "y") return true;
    if (answer == "N" || answer == "n") return false;
  }
}

void show(Console& console, const GameState& s, const WeatherReport& weather, bool by_hand) {
  console.print(
      std::string(by_hand ? "TOMORROW'S WEATHER, SET BY HAND, AT " : "TOMORROW'S WEATHER AT ") +
          referee_coordinates(s.position),
      Ending::kEndOfLine);
  console.print("WIND: " + weather.wind, Ending::kEndOfLine);
  // kJoin leaves the line open so that the night's column can follow on the same row after the
  // tab.
  console.print("DAY WEATHER: " + weather.day_weather, Ending::kJoin);
  console.tab(kSecondHalf);
  console.print("NIGHT WEATHER: " + weather.night_weather, Ending::kEndOfLine);
  console.print("DAY TEMPERATURE: " + bare_integer_text(weather.day_temperature) + " F",
                Ending::kJoin);
  console.tab(kSecondHalf);
  console.print("NIGHT TEMPERATURE: " + bare_integer_text(weather.night_temperature) + " F",
                Ending::kEndOfLine);
}

void log_weather(Game& game, const WeatherReport& weather, bool set) {
  game.journey_log.write(journey_line::kWeatherTomorrow,
                         {{journey_field::kWind, weather.wind},
                          {journey_field::kDayWeather, weather.day_weather},
                          {journey_field::kNightWeather, weather.night_weather},
                          {journey_field::kDayTemperature, weather.day_temperature},
                          {journey_field::kNightTemperature, weather.night_temperature},
                          {journey_field::kSetByHand, set}});
}

}  // namespace

// Takes the first word that matches, and gives nullopt when none does, which makes ask_word ask
// again.
std::optional<std::string> known_word(std::string_view typed, WeatherWords words) {
  for (std::string_view word : words) {
    if (same_without_case(typed, word)) return std::string(word);
  }
  return std::nullopt;
}

std::string weather_line(const WeatherReport& weather) {
  return weather.wind + "; " + weather.day_weather + " by day, " + weather.night_weather +
         " by night; " + bare_integer_text(weather.day_temperature) + " F by day, " +
         bare_integer_text(weather.night_temperature) + " F by night";
}

std::string weather_tomorrow(Game& game) {
  if (game.forecast_tomorrow == nullptr) return "";
  std::optional<WeatherReport> forecast = game.forecast_tomorrow(game);
  if (!forecast) return "";
  GameState& s = game.state;
  Console& console = game.console;
  // Raised only once there is a forecast to show, so a call that shows nothing doesn't cause the
  // direction to be asked again.
  game.history.forecast_seen = true;
  // The heading depends on weather set on an earlier visit, so by_hand is read here, before a new
  // setting can replace it.
  show(console, s, *forecast, s.tomorrow.by_hand.has_value());
  if (!ask_yes(console)) {
    log_weather(game, *forecast, false);
    return "Tomorrow: " + weather_line(*forecast);
  }
  // The answers gather in a local report and reach the state together after the fifth. Empty
  // answers to all five still store a setting, equal to the forecast shown.
  WeatherReport set;
  set.wind = ask_word(console, "WIND", forecast->wind, kWindWords);
  set.day_weather = ask_word(console, "DAY WEATHER", forecast->day_weather, kSkyWords);
  set.night_weather = ask_word(console, "NIGHT WEATHER", forecast->night_weather, kSkyWords);
  set.day_temperature = ask_temperature(console, "DAY TEMPERATURE", forecast->day_temperature);
  set.night_temperature =
      ask_temperature(console, "NIGHT TEMPERATURE", forecast->night_temperature);
  s.tomorrow.by_hand = set;
  log_weather(game, set, true);
  return "Tomorrow, set by hand: " + weather_line(set);
}

}  // namespace hexwend
