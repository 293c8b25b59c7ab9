#include "rules/travel/pace.h"

#include <algorithm>

#include "console/capitals.h"
#include "console/numbers.h"

namespace hexwend {

namespace {

void change_fatigue(GameState& state, int by) {
  int16_t& fatigue = state.road.fatigue;
  fatigue = store_int16(std::max(0.0, static_cast<double>(fatigue) + by));
}

}  // namespace

void apply_pace(GameState& state) {
  if (state.today.stayed()) {
    change_fatigue(state, -1);
    return;
  }
  // Under water the party swims at the water's pace, however it hurries.
  if (state.underwater) return;
  const PaceFactor& factor = pace_factor(state.road.pace);
  if (state.road.pace == Pace::kForced) change_fatigue(state, +1);
  if (state.road.pace == Pace::kSlow) change_fatigue(state, -1);
  if (state.road.pace == Pace::kNormal) return;
  // Multiplied first, so that whole miles that divide stay whole: 15 slow is 10.
  state.daily_miles =
      static_cast<float>(state.daily_miles * static_cast<double>(factor.numerator) / factor.denominator);
  state.today.miles(MilesCause::kPace, state.daily_miles, factor.log_word);
}

std::optional<Pace> pace_for_answer(std::string_view answer) {
  std::string typed = capitals(answer);
  if (typed.empty()) return std::nullopt;
  std::optional<Pace> found;
  for (const PaceFactor& factor : kPaceFactors) {
    if (factor.word == typed) return factor.pace;
    if (factor.word.substr(0, typed.size()) != typed) continue;
    if (found) return std::nullopt;  // "F" could be fast or forced
    found = factor.pace;
  }
  return found;
}

}  // namespace hexwend
