#include "rules/travel/supplies.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "console/numbers.h"

namespace hexwend {

namespace {

constexpr float kSureChance = 100;

// The water the day's weather gives to collect, day before night and snow
// before rain; storms count, as their texts begin with the same word.
WaterSource rain_or_snow(const GameState& state) {
  std::string_view day = state.day_weather;
  std::string_view night = state.night_weather;
  if (day.starts_with("Snow")) return WaterSource::kSnow;
  if (day.starts_with("Rain")) return WaterSource::kRain;
  if (night.starts_with("Snow")) return WaterSource::kSnow;
  if (night.starts_with("Rain")) return WaterSource::kRain;
  return WaterSource::kNone;
}

// How far a number of days of water lies beyond what the help menu's 16-bit
// snapshot holds; 0 inside it.
double beyond_snapshot(double water_days) {
  if (fits_water_days(water_days)) return 0;
  constexpr double kLowest = std::numeric_limits<int16_t>::min();
  constexpr double kHighest = std::numeric_limits<int16_t>::max();
  return water_days < kLowest ? kLowest - water_days : water_days - kHighest;
}

}  // namespace

void consume_supplies(GameState& state) {
  state.water_days = static_cast<float>(state.water_days - 1.0);
  state.food_days = store_int16(state.food_days - 1.0);
}

WaterSource find_water_source(const GameState& state, Dice& dice) {
  // Rain, snow and chained hexes raise the chance to 100, and then the weather
  // alone decides what is offered.
  if (state.water_chance != kSureChance) {
    float water_roll = dice.roll(100);
    if (water_roll <= state.water_chance) return WaterSource::kFound;
  }
  return rain_or_snow(state);
}

// Days already beyond the 16 bits (some 32,000 thirsty days on) must not
// refuse every answer, so a gain that takes them no further out is taken:
// nothing, or water that brings them back.
bool keeps_water_storable(double water_days, double gained) {
  if (!std::isfinite(gained)) return false;
  double sum = water_days + gained;
  if (!fits_single(sum)) return false;
  if (to_int16(sum).has_value() && fits_water_days(sum)) return true;
  return beyond_snapshot(sum) <= beyond_snapshot(water_days) && beyond_snapshot(water_days) > 0;
}

void gain_water(GameState& state, float gained) {
  state.water_days = static_cast<float>(state.water_days + gained);
}

void round_water_down(GameState& state) {
  state.water_days = static_cast<float>(int_floor(state.water_days));
}

}  // namespace hexwend
