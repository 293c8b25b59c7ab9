#include "rules/travel/supplies.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "console/numbers.h"
#include "run/journey_fields.h"

namespace hexwend {

namespace {

constexpr float kSureChance = 100;
constexpr float kWeekOfWater = 7;

void warn(Game& game, std::string_view text) {
  game.console.print(text, Ending::kEndOfLine);
  game.transcript.print(text, Ending::kEndOfLine);
}

// The collecting message for the day's weather, day before night and snow
// before rain; storms count, as their texts begin with the same word.
constexpr const char* kMelt = "You can melt snow to get more water.";
constexpr const char* kCatch = "You can catch rain to get more water.";

const char* rain_or_snow_message(const GameState& state) {
  std::string_view day = state.day_weather;
  std::string_view night = state.night_weather;
  if (day.starts_with("Snow")) return kMelt;
  if (day.starts_with("Rain")) return kCatch;
  if (night.starts_with("Snow")) return kMelt;
  if (night.starts_with("Rain")) return kCatch;
  return nullptr;
}

// How far a number of days of water lies beyond what the help menu's 16-bit
// snapshot holds; 0 inside it.
double beyond_snapshot(double water_days) {
  if (fits_water_days(water_days)) return 0;
  constexpr double kLowest = std::numeric_limits<int16_t>::min();
  constexpr double kHighest = std::numeric_limits<int16_t>::max();
  return water_days < kLowest ? kLowest - water_days : water_days - kHighest;
}

// The help menu rounds water into a 16-bit value, so a typed gain that would
// take the days beyond it is refused and asked again. Days already beyond it
// (some 32,000 thirsty days on) must not refuse every answer, so a gain that
// takes them no further out is taken: nothing, or water that brings them back.
bool keeps_water_storable(double water_days, double gained) {
  if (!std::isfinite(gained)) return false;
  double sum = water_days + gained;
  if (!fits_single(sum)) return false;
  if (to_int16(sum).has_value() && fits_water_days(sum)) return true;
  return beyond_snapshot(sum) <= beyond_snapshot(water_days) && beyond_snapshot(water_days) > 0;
}

// `source` names where the water came from, for the journey log: "found",
// "rain" or "snow".
void ask_water_gained(Game& game, const char* source) {
  GameState& state = game.state;
  // The answer is a single before it is added, as every single field is.
  float water_gained = game.console.ask_single("Days more water ", [&state](double gained) {
    return keeps_water_storable(state.water_days, gained);
  });
  state.water_days = static_cast<float>(state.water_days + water_gained);
  game.journey_log.write(journey_line::kWater,
                         {{journey_field::kSource, source},
                          {journey_field::kGained, single_value(static_cast<float>(water_gained))},
                          {journey_field::kWaterDays, single_value(state.water_days)}});
}

}  // namespace

void consume_supplies(GameState& state) {
  state.water_days = static_cast<float>(state.water_days - 1.0);
  state.food_days = store_int16(state.food_days - 1.0);
}

void supply_warnings(Game& game) {
  const GameState& state = game.state;
  // The thirst lines come first, so they tell of the water before the check.
  if (state.water_days < 0) warn(game, "Your party is getting thirsty.");
  if (state.water_days < -2)
    warn(game, "Your party is dead from thirst (or change water in Help Menu.)");
  if (checks_for_water(state)) find_water(game);
  if (state.food_days < 0) warn(game, "Your party is getting hungry.");
  if (state.food_days < -7)
    warn(game, "Your party is dead from hunger (or change food in Help Menu.)");
}

bool checks_for_water(const GameState& state) {
  return !state.underwater && state.water_days < kWeekOfWater;
}

void round_water_down(GameState& state) {
  state.water_days = static_cast<float>(int_floor(state.water_days));
}

WaterSource find_water_source(const GameState& state, Dice& dice) {
  // Rain, snow and chained hexes raise the chance to 100, and then the weather
  // alone decides what is offered.
  if (state.water_chance != kSureChance) {
    float water_roll = dice.roll(100);
    if (water_roll <= state.water_chance) return WaterSource::kFound;
  }
  const char* message = rain_or_snow_message(state);
  if (message == nullptr) return WaterSource::kNone;
  return message == kMelt ? WaterSource::kSnow : WaterSource::kRain;
}

void find_water(Game& game) {
  switch (find_water_source(game.state, game.dice)) {
    case WaterSource::kNone:
      return;
    case WaterSource::kFound:
      game.console.print("You find a water source.", Ending::kEndOfLine);
      ask_water_gained(game, "found");
      return;
    case WaterSource::kRain:
      game.console.print(kCatch, Ending::kEndOfLine);
      ask_water_gained(game, "rain");
      return;
    case WaterSource::kSnow:
      game.console.print(kMelt, Ending::kEndOfLine);
      ask_water_gained(game, "snow");
      return;
  }
}

}  // namespace hexwend
