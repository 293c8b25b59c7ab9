#include "rules/weather/weather.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "console/numbers.h"
#include "rules/weather/calendar_step.h"
#include "world/calendar.h"
#include "rules/weather/climate_profiles.h"

namespace hexwend {

namespace {

// Wind by the total of two six-sided dice, 2 to 12.
constexpr std::array<std::string_view, 11> kWindByTotal = {
    "Calm",        "Light Breeze", "Light Breeze", "Medium Breeze", "Strong Winds", "Strong Winds",
    "Storm Winds", "Storm Winds",  "Gale Winds",   "Gale Winds",    "Gale",
};

constexpr int kSnowBelow = 33;  // a half-day colder than this snows instead of raining
constexpr std::array<std::string_view, 2> kPrecipitation = {"Rain", "Snow"};

// Travel is cut in single precision, as daily_miles is held; the day's record
// keeps each cut and its cause.
void divide_miles(GameState& state, float by, MilesCause cause) {
  state.daily_miles = state.daily_miles / by;
  state.today.miles(cause, state.daily_miles);
}

void set_temperatures(GameState& state, Dice& dice, const ClimateProfile& profile) {
  int16_t base = base_temperature(profile, state.position.diagonal);
  state.day_temperature = store_int16(base + dice.roll(profile.day_die) + profile.day_bonus);
  state.night_temperature =
      store_int16(base - (dice.roll(profile.night_die) + profile.night_bonus));
}

void set_sky(GameState& state, float sky_roll, const ClimateProfile& profile) {
  if (sky_roll > profile.partly_cloudy_above) state.day_weather = "Partly Cloudy";
  if (sky_roll > profile.cloudy_above) state.day_weather = "Cloudy";
}

// Precipitation covers day and night, whatever the sky; each half's own
// temperature decides between rain and snow.
void set_precipitation(GameState& state) {
  state.day_weather = state.day_temperature < kSnowBelow ? "Snow" : "Rain";
  state.night_weather = state.night_temperature < kSnowBelow ? "Snow" : "Rain";
}

// A gale turns precipitation into storms, by day and by night.
void add_gale_storms(GameState& state) {
  for (std::string_view kind : kPrecipitation) {
    if (state.day_weather == kind) state.day_weather += "storm";
    if (state.night_weather == kind) state.night_weather += "storm";
  }
}

// What the day's wind and weather do to its travel, read from their words, so
// that weather set by hand counts as the dice's would: a gale halves the
// miles; rain and snow each halve them once, however many halves they fill,
// and leave water to be found; only a storm by day cuts them to a third and
// stops the party. A boat or raft makes its own pace whatever the weather,
// held back by a calm; under water the weather shows but does not slow the
// party.
void apply_weather_to_travel(GameState& state, bool underwater, float miles_on_entry) {
  if (state.wind == "Gale") divide_miles(state, 2, MilesCause::kGale);
  for (std::string_view kind : kPrecipitation) {
    if (state.day_weather.starts_with(kind) || state.night_weather.starts_with(kind)) {
      divide_miles(state, 2, kind == kPrecipitation[0] ? MilesCause::kRain : MilesCause::kSnow);
      state.water_chance = 100;
    }
  }
  if (state.day_weather.ends_with("storm")) {
    divide_miles(state, 3, MilesCause::kStorm);
    state.direction = Heading::stay();
  }
  if (state.water_craft) {
    const bool calm = state.wind == kWindByTotal[0];
    state.daily_miles = calm ? 5 : 30;
    state.today.miles(calm ? MilesCause::kBecalmed : MilesCause::kBoatPace, state.daily_miles);
  }
  if (underwater) {
    state.daily_miles = miles_on_entry;
    state.today.miles(MilesCause::kUnderwaterKeeps, state.daily_miles);
  }
}

// The day's weather, from the dice or, when `set` is given, as set by hand.
// The dice are rolled either way, so that every later roll is the one it
// would have been.
void make_weather(GameState& state, Dice& dice, const CalendarLabels& labels,
                  const WeatherReport* set) {
  const bool underwater = state.underwater;
  const float miles_on_entry = state.daily_miles;
  state.today.rain_shift = state.rain_threshold_adjust;

  const float sky_roll = dice.roll(100);
  state.day_weather = "Clear";
  state.night_weather = "Clear";
  const float precipitation_roll = dice.roll(100);
  const float first_wind_die = dice.roll(6);
  const int wind_roll = store_int16(first_wind_die + dice.roll(6));

  const ClimateProfile& profile = climate_profile(calendar_step(state, labels));
  set_temperatures(state, dice, profile);
  const int16_t rain_threshold =
      store_int16(profile.precipitation_above + state.rain_threshold_adjust);
  state.climate_zone = climate_zone_for(state.position.diagonal);

  state.wind = wind_for(wind_roll, state.wind);
  set_sky(state, sky_roll, profile);
  if (precipitation_roll > rain_threshold) set_precipitation(state);
  if (state.wind == "Gale") add_gale_storms(state);
  if (set != nullptr) {
    state.wind = set->wind;
    state.day_weather = set->day_weather;
    state.night_weather = set->night_weather;
    state.day_temperature = set->day_temperature;
    state.night_temperature = set->night_temperature;
    state.today.weather_set = true;
  }
  apply_weather_to_travel(state, underwater, miles_on_entry);
  state.rain_threshold_adjust = 0;
}

}  // namespace

std::string climate_zone_for(float diagonal) {
  if (diagonal < kNorthernBelow) return "Northern Zone";
  if (diagonal > kSouthernAbove) return "Southern Zone";
  return "Temparate Zone";
}

std::string wind_for(int total, const std::string& previous_wind) {
  std::string wind(kWindByTotal[std::clamp(total, 2, 12) - 2]);
  // A 12 the day after a "Gale" is a hurricane, so runs of 12 alternate.
  if (total == 12 && previous_wind == "Gale") wind = "Hurricane Winds";
  return wind;
}

void weather_step(GameState& state, Dice& dice, const CalendarLabels& labels) {
  make_weather(state, dice, labels, nullptr);
}

void weather_step_as_set(GameState& state, Dice& dice, const WeatherReport& set,
                         const CalendarLabels& labels) {
  make_weather(state, dice, labels, &set);
}

}  // namespace hexwend
