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
  int16_t base = base_temperature(profile, state.diagonal);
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

// Rain and snow each slow the day once, however many halves they fill, and
// each leaves water to be found.
void apply_wet_halves(GameState& state) {
  for (std::string_view kind : kPrecipitation) {
    if (state.day_weather == kind || state.night_weather == kind) {
      divide_miles(state, 2, kind == kPrecipitation[0] ? MilesCause::kRain : MilesCause::kSnow);
      state.water_chance = 100;
    }
  }
}

// A gale turns precipitation into storms; only a storm by day stops the party.
void apply_gale_storms(GameState& state) {
  for (std::string_view kind : kPrecipitation) {
    if (state.day_weather == kind) {
      state.day_weather += "storm";
      divide_miles(state, 3, MilesCause::kStorm);
      state.direction = 0;
    }
    if (state.night_weather == kind) state.night_weather += "storm";
  }
}

}  // namespace

std::string climate_zone_for(float diagonal) {
  std::string zone = "Temparate";
  if (diagonal < kNorthernBelow) zone = "Northern";
  if (diagonal > kSouthernAbove) zone = "Southern";
  return zone + " Zone";
}

std::string wind_for(int total, const std::string& previous_wind) {
  std::string wind(kWindByTotal[std::clamp(total, 2, 12) - 2]);
  // A 12 the day after a "Gale" is a hurricane, so runs of 12 alternate.
  if (total == 12 && previous_wind == "Gale") wind = "Hurricane Winds";
  return wind;
}

void weather_step(GameState& state, Dice& dice, const CalendarLabels& labels) {
  const bool underwater = state.underwater == 1.0f;
  const float miles_on_entry = state.daily_miles;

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
  state.climate_zone = climate_zone_for(state.diagonal);

  state.wind = wind_for(wind_roll, state.wind);
  if (state.wind == "Gale") divide_miles(state, 2, MilesCause::kGale);
  set_sky(state, sky_roll, profile);
  if (precipitation_roll > rain_threshold) set_precipitation(state);
  apply_wet_halves(state);
  if (state.wind == "Gale") apply_gale_storms(state);

  // A boat or raft makes its own pace, whatever the weather; a calm holds it back.
  if (state.water_craft == 1) {
    state.daily_miles = wind_roll == 2 ? 5 : 30;
    state.today.miles(wind_roll == 2 ? MilesCause::kBecalmed : MilesCause::kBoatPace,
                      state.daily_miles);
  }
  // Under water the weather shows but does not slow the party.
  if (underwater) {
    state.daily_miles = miles_on_entry;
    state.today.miles(MilesCause::kUnderwaterKeeps, state.daily_miles);
  }
  state.rain_threshold_adjust = 0;
}

}  // namespace hexwend
