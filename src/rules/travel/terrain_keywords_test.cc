/*
 * Checks the keyword tables on their own, without the scan of a whole description. The tests hand
 * four-letter windows to a rule's match or to apply_keywords, then look at what changed in the
 * GameState and KeywordScan.
 */
#include "rules/travel/terrain_keywords.h"

#include <gtest/gtest.h>

#include <string>

namespace hexwend {

namespace {

struct MatchCase {
  std::string window;
  bool plains_seen;
  bool matches_mountains;
};

TEST(TerrainKeywords, MountainRuleMatchesWholeWindowsBeforePlains) {
  const KeywordRule& mountains = kLandKeywords[2];
  // The rule is picked by its place in the table, so this stops the test if the order changes.
  ASSERT_EQ(mountains.keyword, "MOUN");
  const MatchCase cases[] = {
      {"MOUN", false, true}, {"VOLC", false, true}, {"MOUN", true, false},
      {"MOU", false, false}, {"", false, false},    {"moun", false, false},
  };
  for (const MatchCase& c : cases) {
    KeywordScan scan;
    scan.plains_seen = c.plains_seen;
    EXPECT_EQ(mountains.matches(c.window, scan), c.matches_mountains)
        << "'" << c.window << "' plains " << c.plains_seen;
  }
}

TEST(TerrainKeywords, ARuleTouchesOnlyTheFieldsItNames) {
  GameState state;
  // Values unlike the day's defaults (3 checks, rain shift 0), so a rule that reset them would
  // show. The river halves 20 miles to 10.
  state.daily_miles = 20;
  state.encounter_checks = 6;
  state.water_craft = true;
  state.rain_threshold_adjust = -15;
  state.water_days = 4;
  KeywordScan scan;

  apply_keywords(kLandKeywords, "RIVE", state, scan);

  EXPECT_EQ(state.daily_miles, 10);
  EXPECT_EQ(state.water_chance, 100);
  EXPECT_EQ(state.encounter_checks, 6);
  EXPECT_EQ(state.water_craft, 1);
  EXPECT_EQ(state.rain_threshold_adjust, -15);
  EXPECT_EQ(state.water_days, 4);
  EXPECT_FALSE(scan.plains_seen);
  EXPECT_FALSE(scan.pass_seen);
}

// The water-craft column of the keyword tables: every land keyword but a
// pass or a river takes the craft away, the open water keeps it.
TEST(TerrainKeywords, WhichKeywordsTakeTheWaterCraftAway) {
  static const struct {
    const char* window;
    int16_t water_craft_after;
  } cases[] = {
      {"SEA,", 1}, {"OCEA", 1}, {"LAKE", 1}, {"PLAI", 0}, {"PASS", 1},
      {"MOUN", 0}, {"VOLC", 0}, {"SWAM", 0}, {"FORE", 0}, {"RIVE", 1},
      {"DESE", 0}, {"BRIG", 0}, {"HILL", 0}, {"FARM", 1},
  };
  for (const auto& c : cases) {
    GameState state;
    state.water_craft = true;
    KeywordScan scan;
    // Same table order as the real scan, with a fresh state for each word.
    apply_keywords(kOpenWaterKeywords, c.window, state, scan);
    apply_keywords(kLandKeywords, c.window, state, scan);
    EXPECT_EQ(state.water_craft, c.water_craft_after) << c.window;
  }
}

}  // namespace

}  // namespace hexwend
