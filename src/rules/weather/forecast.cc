#include "rules/weather/forecast.h"

#include <stdexcept>
#include <utility>

#include "rules/weather/weather.h"

namespace hexwend {

namespace {

// Rolls the die given and keeps what each roll showed.
class RecordingDice : public Dice {
 public:
  explicit RecordingDice(Dice& dice) : dice_(dice) {}
  float roll(float n) override {
    float result = dice_.roll(n);
    rolls_.push_back({n, result});
    return result;
  }
  std::unique_ptr<Dice> look_ahead() const override { return dice_.look_ahead(); }
  std::vector<KeptRoll> take() { return std::move(rolls_); }

 private:
  Dice& dice_;
  std::vector<KeptRoll> rolls_;
};

// Shows the kept rolls in order. With a die to roll (the day's own), each
// roll is also taken from it, and a kept roll of another size gives way to
// it; without one, such a roll only marks the kept dice as unfit.
class KeptDice : public Dice {
 public:
  KeptDice(const std::vector<KeptRoll>& kept, Dice* own) : kept_(kept), own_(own) {}
  float roll(float n) override {
    std::optional<float> own_result;
    if (own_ != nullptr) own_result = own_->roll(n);
    size_t index = next_++;
    if (index < kept_.size() && kept_[index].sides == n) return kept_[index].result;
    unfit_ = true;
    return own_result ? *own_result : 1;
  }
  std::unique_ptr<Dice> look_ahead() const override {
    if (own_ == nullptr) throw std::logic_error("kept dice have no die to look ahead on");
    return own_->look_ahead();
  }
  bool unfit() const { return unfit_ || next_ != kept_.size(); }

 private:
  const std::vector<KeptRoll>& kept_;
  Dice* own_;
  size_t next_ = 0;
  bool unfit_ = false;
};

WeatherReport report_of(const GameState& state) {
  return {state.wind, state.day_weather, state.night_weather, state.day_temperature,
          state.night_temperature};
}

}  // namespace

TomorrowsWeather draw_tomorrows_weather(const GameState& state, Dice& ahead,
                                        const CalendarLabels& labels) {
  // The shift tomorrow's terrain rules give the hex the party stands in is
  // the one today's gave it.
  GameState tomorrow = state;
  tomorrow.rain_threshold_adjust = state.today.rain_shift;
  RecordingDice recording(ahead);
  weather_step(tomorrow, recording, labels);
  TomorrowsWeather kept;
  kept.dice = recording.take();
  kept.rain_shift = state.today.rain_shift;
  return kept;
}

std::optional<WeatherReport> forecast_weather(const GameState& state,
                                              const TomorrowsWeather& tomorrow,
                                              const CalendarLabels& labels) {
  if (tomorrow.by_hand) return tomorrow.by_hand;
  if (tomorrow.dice.empty()) return std::nullopt;
  GameState next = state;
  next.rain_threshold_adjust = tomorrow.rain_shift;
  KeptDice kept(tomorrow.dice, nullptr);
  weather_step(next, kept, labels);
  if (kept.unfit()) return std::nullopt;
  return report_of(next);
}

void day_weather_step(GameState& state, Dice& dice, const CalendarLabels& labels) {
  TomorrowsWeather kept = std::exchange(state.tomorrow, TomorrowsWeather{});
  if (kept.by_hand) {
    weather_step_as_set(state, dice, *kept.by_hand, labels);
  } else if (!kept.dice.empty()) {
    // The forecast's rain or snow stands wherever the party has gone; the
    // day's record still keeps the shift of the hex it is in.
    int16_t terrain_shift = state.rain_threshold_adjust;
    state.rain_threshold_adjust = kept.rain_shift;
    KeptDice replay(kept.dice, &dice);
    weather_step(state, replay, labels);
    state.today.rain_shift = terrain_shift;
  } else {
    weather_step(state, dice, labels);
  }
}

}  // namespace hexwend
