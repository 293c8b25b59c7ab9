#ifndef HEXWEND_RULES_TRAVEL_TERRAIN_KEYWORDS_H_
#define HEXWEND_RULES_TRAVEL_TERRAIN_KEYWORDS_H_

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "run/game_state.h"

namespace hexwend {

// The four-letter words of a terrain description that set the day's travel,
// as constant tables read in order at every position of the description.

// What one keyword does to the day. Fields left empty are not touched.
struct KeywordEffect {
  std::optional<float> encounter_checks = std::nullopt;
  std::optional<float> daily_miles = std::nullopt;
  double miles_divisor = 1;  // a river halves whatever miles stand so far
  std::optional<bool> water_craft = std::nullopt;
  std::optional<float> water_chance = std::nullopt;
  std::optional<int16_t> rain_threshold_adjust = std::nullopt;
  double water_days_change = 0;
  bool marks_plains = false;
  bool marks_pass = false;
};

// Working values of one scan of a description.
struct KeywordScan {
  bool plains_seen = false;  // once plains are named, passes and mountains count for nothing
  bool pass_seen = false;    // a pass doubles the miles at the end of its own position
};

struct KeywordRule {
  std::string_view keyword = {};
  std::string_view other_keyword = {};  // a second word with the same effect, or empty
  bool before_plains_only = false;
  KeywordEffect effect = {};

  // The window is already in capitals; a window cut short by the end of the
  // description matches nothing.
  bool matches(std::string_view window, const KeywordScan& scan) const;
};

// Sea and lake, tested before the deep-water rules.
extern const std::array<KeywordRule, 2> kOpenWaterKeywords;
// The land keywords, tested after the deep-water rules.
extern const std::array<KeywordRule, 9> kLandKeywords;

// Deep water, as in fathoms: the word that asks how the party crosses.
inline constexpr std::string_view kDeepWaterKeyword = "FATH";

// Every word the travel rules look for, each once, in the order a scan tests
// them: the open water, deep water, then the land.
std::vector<std::string_view> travel_keywords();

// Applies every rule of the table whose keyword is the window, in table
// order, so a later rule overwrites what an earlier one set.
void apply_keywords(std::span<const KeywordRule> rules, std::string_view window, GameState& state,
                    KeywordScan& scan);

}  // namespace hexwend

#endif  // HEXWEND_RULES_TRAVEL_TERRAIN_KEYWORDS_H_
