/*
 * Tries the land keyword rules on single windows, with no description to scan and no console. A
 * KeywordScan carries what earlier windows showed, so the tests set or read it beside the
 * GameState.
 */
#include "travel/terrain_keywords.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct MatchCase {
  std::string window;
  bool plains_seen;
  bool matches_mountains;
};

TEST(TerrainKeywords, MountainRuleMatchesWholeWindowsBeforePlains) {
  // The rule is picked by its place in the table; the assertion stops the test if another rule
  // stands there.
  const KeywordRule& mountains = kLandKeywords[2];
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

// The river rule halves the miles, 20 to 10, and leaves the other preset values alone.
TEST(TerrainKeywords, ARuleTouchesOnlyTheFieldsItNames) {
  GameState state;
  state.daily_miles = 20;
  state.encounter_checks = 6;
  state.water_craft = 1;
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

}  // namespace
