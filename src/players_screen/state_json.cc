#include "players_screen/state_json.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace hexwend {

namespace {

// Miles as the report prints them, to a tenth, never as a float's long tail.
double tenths(float miles) { return std::round(static_cast<double>(miles) * 10) / 10; }

}  // namespace

std::string state_json(const PlayersDay& day, long edition) {
  nlohmann::ordered_json out = {
      {"edition", edition},
      {"year", day.year},
      {"julian_day", day.julian_day},
      {"day_of_month", day.day_of_month},
      {"month", day.month},
      {"season", day.season},
      {"day_weather", day.day_weather},
      {"night_weather", day.night_weather},
      {"day_temperature", day.day_temperature},
      {"night_temperature", day.night_temperature},
      {"wind", day.wind},
      {"miles", tenths(day.miles)},
      {"next_hex_tomorrow", day.next_hex_tomorrow},
      {"travel", day.travel},
      {"stay", day.stay},
      {"map_column", day.map_column},
      {"map_diagonal", day.map_diagonal},
      {"lost", day.lost},
  };
  if (!day.moons.empty()) {
    nlohmann::ordered_json moons = nlohmann::ordered_json::array();
    for (const PlayersDay::Moon& moon : day.moons) {
      moons.push_back({{"name", moon.name}, {"phase", moon.phase}});
    }
    out["moons"] = moons;
  }
  if (day.daylight_hours) out["daylight"] = *day.daylight_hours;
  if (day.sunrise) out["sunrise"] = *day.sunrise;
  if (day.sunset) out["sunset"] = *day.sunset;
  if (!day.events.empty()) out["events"] = day.events;
  // A text the world's files hold may not be valid UTF-8; it is written
  // with the broken bytes replaced rather than refused.
  return out.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string waiting_state_json() { return R"({"edition":0})"; }

}  // namespace hexwend
