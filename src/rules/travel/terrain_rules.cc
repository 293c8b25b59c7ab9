#include "rules/travel/terrain_rules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/capitals.h"
#include "rules/travel/terrain_keywords.h"
#include "rules/travel/travel_modes.h"
#include "world/terrain_record.h"

namespace hexwend {

namespace {

constexpr float kMaxDailyMiles = 30;  // a hex is 30 miles across
constexpr size_t kWindowLength = 4;

void set_defaults(GameState& state) {
  state.encounter_checks = 3;
  state.daily_miles = 20;
  state.water_chance = 15;
  state.rain_threshold_adjust = 0;
}

// Deep water (kDeepWaterKeyword, as in fathoms). The answer, once given, decides at every
// position of every later scan whether the party goes by craft or under water,
// so the question comes again only after something else cleared both.
// Returns whether the window is deep water.
bool apply_deep_water(GameState& state, std::string_view window, OverWaterAnswer& ask) {
  bool deep = window == kDeepWaterKeyword;
  // A flying party flies over the water: it is not asked how to cross, no
  // answer given before makes it a boat or a diver, and its mounts fly with
  // it. It meets no more on the open water than a boat does; a craft it had
  // is left where it was.
  if (state.flying.is_on()) {
    if (deep) {
      state.encounter_checks = 0.1f;
      state.water_craft = false;
    }
    return deep;
  }
  if (deep && !state.water_craft && !state.underwater) {
    state.over_water_answer = ask.answer();
  }
  if (state.over_water_answer == "N") {
    state.water_craft = false;
    state.underwater = true;
  }
  if (state.over_water_answer == "Y") {
    state.water_craft = true;
    state.underwater = false;
  }
  // Any answer but "N" crosses by craft: a boat leaves the horses behind.
  if (deep && !state.underwater) {
    state.encounter_checks = 0.1f;
    state.water_craft = true;
    state.mounted.set(false);
    state.daily_miles = kMaxDailyMiles;
    state.today.miles(MilesCause::kCraft, state.daily_miles, kDeepWaterKeyword);
  }
  if (deep && state.underwater) {
    state.encounter_checks = 6;
    state.water_craft = false;
    state.daily_miles = static_cast<float>(state.daily_miles / 3.0);
    state.today.miles(MilesCause::kUnderwater, state.daily_miles, kDeepWaterKeyword);
  }
  return deep;
}

// The over-water answer says how the party crosses deep water, and a day
// without any is no crossing: the boat stays on the shore, so the weather
// gives the pace of the land, and a party that went under water because of
// the answer has come up, so it looks for water again. A dive the referee
// chose in the help menu lasts until the referee ends it. The answer itself
// is kept, and the next deep water is crossed the same way.
void come_ashore(GameState& state) {
  state.water_craft = false;
  state.underwater = state.underwater_by_menu ? 1 : 0;
}

// A pass doubles the miles at the end of the position that named it, so the
// order of the words decides: mountains then a pass give 10 miles, a pass
// then mountains give the mountains' 5.
void apply_pass(GameState& state, KeywordScan& scan) {
  if (!scan.pass_seen) return;
  state.daily_miles = static_cast<float>(state.daily_miles * 2.0);
  state.today.miles(MilesCause::kPassDoubles, state.daily_miles, "PASS");
  scan.pass_seen = false;
}

// A byte of a window made a capital, unsigned, to be packed and to index.
uint8_t capital_byte(char c) { return static_cast<uint8_t>(capital(c)); }

// The four bytes of a window, small letters made capitals, packed into one
// number so that a window is compared with a word at once.
uint32_t packed_capitals(std::string_view window) {
  uint32_t packed = 0;
  for (char c : window) packed = packed << 8 | capital_byte(c);
  return packed;
}

// Every travel word packed, in order of the packed numbers, beside the word,
// and the bytes a travel word can begin with, so that most windows are
// passed over at their first byte.
struct TravelWords {
  struct Packed {
    uint32_t packed;
    std::string_view word;
  };
  std::vector<Packed> words;
  std::array<bool, 256> first_bytes{};

  TravelWords() {
    for (std::string_view word : travel_keywords()) {
      words.push_back({packed_capitals(word), word});
      first_bytes[capital_byte(word.front())] = true;
    }
    std::sort(words.begin(), words.end(),
              [](const Packed& a, const Packed& b) { return a.packed < b.packed; });
  }

  // The travel word that the window at a position of the description is, in
  // capitals; empty when it is none (a window cut short by the end included).
  std::string_view at(std::string_view description, size_t position) const {
    if (position + kWindowLength > description.size()) return {};
    if (!first_bytes[capital_byte(description[position])]) return {};
    uint32_t packed = packed_capitals(description.substr(position, kWindowLength));
    auto found = std::lower_bound(words.begin(), words.end(), packed,
                                  [](const Packed& word, uint32_t p) { return word.packed < p; });
    return found != words.end() && found->packed == packed ? found->word : std::string_view();
  }
};

const TravelWords& travel_words() {
  static const TravelWords words;
  return words;
}

// The travel words of the description, found again only when it is not the
// one scanned last. Every position is a window of four letters; one that is
// no travel word matches no rule, and all it does is set the switches of the
// over-water answer, the same each time, so a run of them is kept as one.
const std::vector<std::string_view>& description_words(GameState& state,
                                                        std::string_view description) {
  DescriptionWords& last = state.last_scan;
  if (!last.words.empty() && last.description == description) return last.words;
  last.description.assign(description);
  last.words.clear();
  const TravelWords& words = travel_words();
  bool after_other_window = false;
  for (size_t position = 0; position < TerrainRecord::kDescriptionLength; ++position) {
    std::string_view window = words.at(description, position);
    if (window.empty()) {
      if (after_other_window) continue;
      after_other_window = true;
    } else {
      after_other_window = false;
    }
    last.words.push_back(window);
  }
  return last.words;
}

// Returns whether the description holds deep water.
bool scan_description(GameState& state, std::string_view description, OverWaterAnswer& ask) {
  KeywordScan scan;
  bool deep_water = false;
  for (std::string_view window : description_words(state, description)) {
    apply_keywords(kOpenWaterKeywords, window, state, scan);
    if (apply_deep_water(state, window, ask)) deep_water = true;
    apply_keywords(kLandKeywords, window, state, scan);
    apply_pass(state, scan);
  }
  return deep_water;
}

void apply_travel_modes(GameState& state) {
  if (state.mounted.is_on()) {
    state.daily_miles = static_cast<float>(state.daily_miles * 2.0);
    state.today.miles(MilesCause::kMounted, state.daily_miles);
    // Mounts that would ride past the hex carry the party on into the next.
    if (state.daily_miles > kMaxDailyMiles) {
      state.daily_miles = kMaxDailyMiles;
      state.hex_miles = 30;
      state.advance = true;
      state.today.miles(MilesCause::kMountedCap, state.daily_miles);
    }
  }
  // In flight the day's water is given back.
  if (state.flying.is_on()) {
    state.daily_miles = kMaxDailyMiles;
    state.today.miles(MilesCause::kFlight, state.daily_miles);
    state.water_days = static_cast<float>(state.water_days + 1.0);
  }
}

}  // namespace

void apply_terrain_rules(GameState& state, std::string_view description, OverWaterAnswer& ask) {
  // What the rules change of the party's modes is told in the day's report.
  state.today.modes_at_dawn = travel_modes(state);
  // The menu's dive counts only while the switch it turned on stays on: the
  // switch may have been turned off since, by a landing or the menu itself.
  if (!state.underwater) state.underwater_by_menu = false;
  set_defaults(state);
  if (!scan_description(state, description, ask)) come_ashore(state);
  apply_travel_modes(state);
  // A party that chose to stay travels no miles.
  if (state.direction.is_stay()) {
    state.daily_miles = 0;
    state.today.miles(MilesCause::kStay, 0);
  }
}

}  // namespace hexwend
