#include "travel/terrain_rules.h"

#include <string>
#include <string_view>

#include "console/capitals.h"
#include "travel/terrain_keywords.h"

namespace {

constexpr float kMaxDailyMiles = 30;  // a hex is 30 miles across
constexpr size_t kWindowLength = 4;

void set_defaults(GameState& state) {
  state.encounter_checks = 3;
  state.daily_miles = 20;
  state.water_chance = 15;
  state.rain_threshold_adjust = 0;
}

void ask_over_water(Game& game) {
  game.console.print("Do you have facilities to go over water (Y/N) ", Ending::kJoin);
  game.state.over_water_answer = capitals(game.console.ask_text(""));
  game.journey_log.write("over_water", {{"answer", game.state.over_water_answer}});
}

// Deep water ("FATH", as in fathoms). The answer, once given, decides at every
// position of every later scan whether the party goes by craft or under water,
// so the question comes again only after something else cleared both.
void apply_deep_water(Game& game, std::string_view window) {
  GameState& state = game.state;
  bool deep = window == "FATH";
  if (deep && state.water_craft == 0 && state.underwater == 0) ask_over_water(game);
  if (state.over_water_answer == "N") {
    state.water_craft = 0;
    state.underwater = 1;
  }
  if (state.over_water_answer == "Y") {
    state.water_craft = 1;
    state.underwater = 0;
  }
  // Any answer but "N" crosses by craft: a boat leaves the horses behind.
  if (deep && state.underwater == 0) {
    state.encounter_checks = 0.1f;
    state.water_craft = 1;
    state.mounted = 0;
    state.daily_miles = kMaxDailyMiles;
  }
  if (deep && state.underwater == 1) {
    state.encounter_checks = 6;
    state.water_craft = 0;
    state.daily_miles = static_cast<float>(state.daily_miles / 3.0);
  }
}

// A pass doubles the miles at the end of the position that named it, so the
// order of the words decides: mountains then a pass give 10 miles, a pass
// then mountains give the mountains' 5.
void apply_pass(GameState& state, KeywordScan& scan) {
  if (!scan.pass_seen) return;
  state.daily_miles = static_cast<float>(state.daily_miles * 2.0);
  scan.pass_seen = false;
}

void scan_description(Game& game) {
  const std::string& description = game.record_buffer.description;
  KeywordScan scan;
  for (size_t position = 0; position < TerrainRecord::kDescriptionLength; ++position) {
    std::string window = position < description.size()
                             ? capitals(description.substr(position, kWindowLength))
                             : std::string();
    apply_keywords(kOpenWaterKeywords, window, game.state, scan);
    apply_deep_water(game, window);
    apply_keywords(kLandKeywords, window, game.state, scan);
    apply_pass(game.state, scan);
  }
}

void apply_travel_modes(GameState& state) {
  if (state.mounted == 1) {
    state.daily_miles = static_cast<float>(state.daily_miles * 2.0);
    // Mounts that would ride past the hex carry the party on into the next.
    if (state.daily_miles > kMaxDailyMiles) {
      state.daily_miles = kMaxDailyMiles;
      state.hex_miles = 30;
      state.advance = 1;
    }
  }
  // In flight the day's water is given back.
  if (state.flying == 1) {
    state.daily_miles = kMaxDailyMiles;
    state.water_days = static_cast<float>(state.water_days + 1.0);
  }
}

}  // namespace

void apply_terrain_rules(Game& game) {
  set_defaults(game.state);
  scan_description(game);
  apply_travel_modes(game.state);
  // A party that chose to stay travels no miles.
  if (game.state.direction == 0) game.state.daily_miles = 0;
}
