/*
 * Turns the words of a terrain description into changes to the day's travel. A caller passes one
 * window of text at a time to apply_keywords, which tries each rule of a table and applies the
 * effect of those that match to the GameState. The KeywordScan carries what earlier windows found,
 * so the same scan must be passed for the whole description. Because effects overwrite or scale
 * what already stands, the order of windows and rules matters.
 */
#include "rules/travel/terrain_keywords.h"

#include <cstring>

namespace hexwend {

namespace {

constexpr size_t kKeywordLength = 4;

// Fields an effect leaves empty keep what an earlier word set. After MOUN and then PLAI, miles go
// from 5 to 20 and the water chance from 25 to 20, but the rain adjustment of -15 stays, as PLAI
// sets none.
void apply_effect(const KeywordEffect& effect, std::string_view keyword, GameState& state,
                  KeywordScan& scan) {
  if (effect.encounter_checks) state.encounter_checks = *effect.encounter_checks;
  if (effect.daily_miles) {
    state.daily_miles = *effect.daily_miles;
    state.today.miles(MilesCause::kTerrainSets, state.daily_miles, keyword);
  }
  // Divides whatever miles stand now, after any value this effect set. FORE and then RIVE gives 10
  // / 2 = 5; RIVE and then FORE ends at 10, because the forest sets the miles afresh.
  state.daily_miles = static_cast<float>(state.daily_miles / effect.miles_divisor);
  if (effect.miles_divisor != 1) state.today.miles(MilesCause::kTerrainHalves, state.daily_miles, keyword);
  if (effect.water_craft) state.water_craft = *effect.water_craft;
  if (effect.water_chance) state.water_chance = *effect.water_chance;
  if (effect.rain_threshold_adjust) state.rain_threshold_adjust = *effect.rain_threshold_adjust;
  // Added rather than set, so every match counts: two windows of DESE take two days of water.
  state.water_days = static_cast<float>(state.water_days + effect.water_days_change);
  if (effect.marks_plains) scan.plains_seen = true;
  if (effect.marks_pass) scan.pass_seen = true;
}

}  // namespace

namespace {

// A window of four letters against a keyword, compared as four bytes at once.
bool same_word(std::string_view window, std::string_view keyword) {
  // The size test comes first because a rule without a second word has an empty other_keyword,
  // from which four bytes must not be read. The window's own length is checked by the caller.
  return keyword.size() == kKeywordLength &&
         std::memcmp(window.data(), keyword.data(), kKeywordLength) == 0;
}

}  // namespace

bool KeywordRule::matches(std::string_view window, const KeywordScan& scan) const {
  // Only words read after the plains are skipped; a mountain named earlier has already had its
  // effect.
  if (before_plains_only && scan.plains_seen) return false;
  if (window.size() != kKeywordLength) return false;
  return same_word(window, keyword) || same_word(window, other_keyword);
}

// Only "SEA," with its comma is the sea; "SEA " and "SEAS" match nothing.
const std::array<KeywordRule, 2> kOpenWaterKeywords = {{
    {.keyword = "SEA,", .other_keyword = "OCEA", .effect = {.water_chance = 0}},
    {.keyword = "LAKE", .effect = {.encounter_checks = 3, .water_chance = 100}},
}};

// Mountains and passes count only until plains are named: a hex of plains
// with mountains on its edge travels as plains.
const std::array<KeywordRule, 9> kLandKeywords = {{
    {.keyword = "PLAI",
     .effect = {.encounter_checks = 3,
                .daily_miles = 20,
                .water_craft = false,
                .water_chance = 20,
                .marks_plains = true}},
    {.keyword = "PASS", .before_plains_only = true, .effect = {.marks_pass = true}},
    {.keyword = "MOUN",
     .other_keyword = "VOLC",
     .before_plains_only = true,
     .effect = {.encounter_checks = 2,
                .daily_miles = 5,
                .water_craft = false,
                .water_chance = 25,
                .rain_threshold_adjust = -15}},
    {.keyword = "SWAM",
     .effect =
         {.encounter_checks = 6, .daily_miles = 10, .water_craft = false, .water_chance = 100}},
    {.keyword = "FORE",
     .effect = {.encounter_checks = 6,
                .daily_miles = 10,
                .water_craft = false,
                .water_chance = 25,
                .rain_threshold_adjust = -15}},
    {.keyword = "RIVE", .effect = {.miles_divisor = 2, .water_chance = 100}},
    {.keyword = "DESE",
     .effect = {.encounter_checks = 3,
                .daily_miles = 10,
                .water_craft = false,
                .water_chance = 1,
                .rain_threshold_adjust = 15,
                .water_days_change = -1}},
    {.keyword = "BRIG",
     .effect = {.daily_miles = 10,
                .water_craft = false,
                .rain_threshold_adjust = 19,
                .water_days_change = -1}},
    {.keyword = "HILL", .effect = {.daily_miles = 10, .water_craft = false}},
}};

std::vector<std::string_view> travel_keywords() {
  std::vector<std::string_view> words;
  auto add = [&words](std::span<const KeywordRule> rules) {
    for (const KeywordRule& rule : rules) {
      words.push_back(rule.keyword);
      // Without this test, rules with one word would put empty entries in the list.
      if (!rule.other_keyword.empty()) words.push_back(rule.other_keyword);
    }
  };
  add(kOpenWaterKeywords);
  words.push_back(kDeepWaterKeyword);
  add(kLandKeywords);
  return words;
}

void apply_keywords(std::span<const KeywordRule> rules, std::string_view window, GameState& state,
                    KeywordScan& scan) {
  // A window that is no travel word matches no rule.
  if (window.empty()) return;
  // The loop goes on after a match, and each rule sees the scan as the rules before it left it.
  for (const KeywordRule& rule : rules) {
    if (!rule.matches(window, scan)) continue;
    // The day's record names the word that matched, which outlives the window.
    apply_effect(rule.effect, window == rule.keyword ? rule.keyword : rule.other_keyword, state,
                 scan);
  }
}

}  // namespace hexwend
