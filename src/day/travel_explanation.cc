#include "day/travel_explanation.h"

#include <vector>

#include "console/number_text.h"

namespace hexwend {

namespace {

constexpr size_t kScreenWidth = 80;
constexpr const char* kDefaultMiles = "20";  // what a day starts from before any word
constexpr const char* kDropped = "...";

// "fast x4/3": the pace by its word and its factor.
std::string pace_step_text(std::string_view word) {
  for (const PaceFactor& factor : kPaceFactors) {
    if (factor.log_word != word) continue;
    return std::string(word) + " x" + std::to_string(factor.numerator) + "/" +
           std::to_string(factor.denominator);
  }
  return std::string(word);
}

std::string step_text(const MilesStep& step) {
  std::string keyword(step.keyword);
  switch (step.cause) {
    case MilesCause::kTerrainSets: return keyword + " " + bare_single_text(step.miles);
    case MilesCause::kTerrainHalves: return keyword + " /2";
    case MilesCause::kPassDoubles: return keyword + " x2";
    case MilesCause::kCraft: return keyword + " boat 30";
    case MilesCause::kUnderwater: return keyword + " swim /3";
    case MilesCause::kMounted: return "mounted x2";
    case MilesCause::kMountedCap: return "max 30";
    case MilesCause::kFlight: return "flight 30";
    case MilesCause::kStay: return "stayed 0";
    case MilesCause::kGale: return "gale /2";
    case MilesCause::kRain: return "rain /2";
    case MilesCause::kSnow: return "snow /2";
    case MilesCause::kStorm: return "storm /3";
    case MilesCause::kBoatPace: return "boat 30";
    case MilesCause::kBecalmed: return "becalmed 5";
    case MilesCause::kUnderwaterKeeps: return "no weather below";
    case MilesCause::kPace: return pace_step_text(step.keyword);
  }
  return "";
}

// Steps that set the miles outright, so that the day needs no starting
// figure before them.
bool sets_miles(MilesCause cause) {
  switch (cause) {
    case MilesCause::kTerrainSets:
    case MilesCause::kCraft:
    case MilesCause::kMountedCap:
    case MilesCause::kFlight:
    case MilesCause::kStay:
    case MilesCause::kBoatPace:
    case MilesCause::kBecalmed:
      return true;
    default:
      return false;
  }
}

// The weather's own steps, which travel under water undoes.
bool is_weather(MilesCause cause) {
  switch (cause) {
    case MilesCause::kGale:
    case MilesCause::kRain:
    case MilesCause::kSnow:
    case MilesCause::kStorm:
    case MilesCause::kBoatPace:
    case MilesCause::kBecalmed:
      return true;
    default:
      return false;
  }
}

struct ShownStep {
  std::string text;
  bool weather = false;
  bool moot = false;  // a later step made it count for nothing
};

std::vector<ShownStep> shown_steps(const std::vector<MilesStep>& recorded) {
  std::vector<ShownStep> steps;
  if (recorded.empty() || !sets_miles(recorded.front().cause)) steps.push_back({kDefaultMiles, false});
  for (const MilesStep& step : recorded) {
    if (sets_miles(step.cause)) {
      for (ShownStep& earlier : steps) earlier.moot = true;
    }
    // Under water the miles go back to what they were before the weather.
    if (step.cause == MilesCause::kUnderwaterKeeps) {
      for (size_t i = steps.size(); i > 0 && steps[i - 1].weather; --i) steps[i - 1].moot = true;
    }
    steps.push_back({step_text(step), is_weather(step.cause)});
  }
  return steps;
}

// The steps joined by commas, with each run of moot ones replaced by "..."
// when asked, and `dropped` of them after the first given way to "...".
std::string joined(const std::vector<ShownStep>& steps, bool fold_moot, size_t dropped) {
  std::vector<std::string> parts;
  for (size_t i = 0; i < steps.size(); ++i) {
    if (i >= 1 && i <= dropped) {
      if (parts.back() != kDropped) parts.emplace_back(kDropped);
      continue;
    }
    bool folded = fold_moot && steps[i].moot;
    if (folded && !parts.empty() && parts.back() == kDropped) continue;
    parts.push_back(folded ? kDropped : steps[i].text);
  }
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
  return text;
}

std::string progress_text(const GameState& state) {
  if (state.advance) return ", on into the next hex";
  return ", " + bare_integer_text(state.hex_miles) + " of 30 in hex";
}

}  // namespace

std::string travel_explanation(const GameState& state) {
  std::vector<ShownStep> steps = shown_steps(state.today.miles_steps);
  const std::string head = "Travel: ";
  const std::string tail =
      " = " + bare_single_text(state.daily_miles) + " miles" + progress_text(state);
  auto line_with = [&](bool fold_moot, size_t dropped) {
    return head + joined(steps, fold_moot, dropped) + tail;
  };
  std::string line = line_with(false, 0);
  if (line.size() > kScreenWidth) line = line_with(true, 0);
  // Then the steps after the first give way, so the day's first figure and
  // its last steps stay in view.
  for (size_t dropped = 1; line.size() > kScreenWidth && dropped + 1 < steps.size(); ++dropped) {
    line = line_with(true, dropped);
  }
  if (line.size() > kScreenWidth) line.resize(kScreenWidth);
  return line;
}

}  // namespace hexwend
