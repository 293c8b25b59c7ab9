/*
 * Feeds key and value pairs to take_road_line and checks the lost and forage chances they give, or
 * the reason for a refusal. The last test leaves the parser out and asks chance_for_words which of
 * several chances applies to the words found in a terrain.
 */
#include "game/road_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>


namespace {

// The comma is part of the word, so the key has to be "forage sea," with its comma.
const std::vector<std::string_view> kWords = {"SEA,", "FATH", "FORE", "SWAM", "HILL", "PLAI"};

// The lines of a description file, each as its key in lower case and its
// value, taken in order; the first refusal, if any.
struct Taken {
  RoadRules rules;
  std::optional<std::string> problem;
};
// Stops at the first refused line; the rules keep what the lines before it gave.
Taken take(std::initializer_list<std::pair<std::string_view, std::string_view>> lines) {
  Taken taken;
  for (auto [key, value] : lines) {
    taken.problem = take_road_line(key, value, kWords, taken.rules);
    if (taken.problem) break;
  }
  return taken;
}

TEST(RoadRulesTest, ReadsLostAndForageLinesWithAndWithoutAWord) {
  Taken taken = take({{"lost fore", "25"}, {"lost swam", "30"}, {"lost", "5"},
                      {"forage fore", "40 1d4"}, {"forage sea,", "10  2"}, {"forage", "15 d6+1"}});
  ASSERT_FALSE(taken.problem) << *taken.problem;
  const RoadRules& road = taken.rules;
  ASSERT_EQ(road.lost.size(), 3u);
  EXPECT_EQ(road.lost[0].word, "FORE");
  EXPECT_EQ(road.lost[0].percent, 25);
  EXPECT_EQ(road.lost[1].word, "SWAM");
  EXPECT_EQ(road.lost[2].word, "");
  EXPECT_EQ(road.lost[2].percent, 5);
  ASSERT_EQ(road.forage.size(), 3u);
  ASSERT_TRUE(road.forage[0].food.dice);
  EXPECT_EQ(road.forage[0].food.dice->highest(), 4);
  EXPECT_EQ(road.forage[1].word, "SEA,");
  EXPECT_FALSE(road.forage[1].food.dice);
  EXPECT_EQ(road.forage[1].food.days, 2);
  // "d6+1" without a count rolls one die, so its lowest total is 1 + 1 = 2.
  EXPECT_EQ(road.forage[2].food.dice->lowest(), 2);
  EXPECT_TRUE(is_road_key("lost hill"));
  // The word must be set apart by a space.
  EXPECT_FALSE(is_road_key("lostfore"));
  EXPECT_FALSE(RoadRules{}.sets_lost());
  EXPECT_FALSE(RoadRules{}.sets_forage());
}

// A word must match a listed one whole, so "forest" is refused though "fore" is known. "1d4-5" is
// refused because it runs from -4 to -1 days.
TEST(RoadRulesTest, BadLinesAreRefusedWithTheirReason) {
  static const struct {
    const char* key;
    const char* value;
    const char* reason;  // a part of the reason given
  } cases[] = {
      {"lost road", "10", "unknown word 'road'"},
      {"lost forest", "10", "unknown word 'forest'"},
      {"lost fore", "101", "whole percent from 0 to 100"},
      {"lost fore", "-1", "whole percent from 0 to 100"},
      {"lost fore", "12.5", "whole percent from 0 to 100"},
      {"lost fore", "often", "whole percent from 0 to 100"},
      {"lost fore", "10 1d4", "takes only a percent"},
      {"forage fore", "40", "needs the days of food found"},
      {"forage fore", "40 2x6", "is no dice"},
      {"forage fore", "40 1d4-5", "fewer than no days"},
      {"forage fore", "40 0d6", "no dice to roll"},
  };
  for (const auto& c : cases) {
    Taken taken = take({{c.key, c.value}});
    ASSERT_TRUE(taken.problem) << c.key << " = " << c.value;
    EXPECT_NE(taken.problem->find(c.reason), std::string::npos) << *taken.problem;
    // A line can be half good, as "40 2x6" is with its valid percent; even then no entry may be
    // left behind.
    EXPECT_FALSE(taken.rules.sets_lost() || taken.rules.sets_forage()) << "nothing taken";
  }
}

TEST(RoadRulesTest, TheHighestChanceOfTheWordsFoundCountsElseTheLineWithoutAWord) {
  std::vector<RoadChance> chances = {{"FORE", 25, {}}, {"HILL", 10, {}}, {"", 5, {}},
                                     {"SWAM", 25, {}}};
  std::vector<std::string_view> hills_in_forest = {"HILL", "", "FORE"};
  EXPECT_EQ(chance_for_words(chances, hills_in_forest)->word, "FORE");
  // Both words have 25 percent. FORE wins because it stands earlier in the list of chances,
  // although SWAM comes first among the words found.
  std::vector<std::string_view> forest_swamp = {"SWAM", "FORE"};
  EXPECT_EQ(chance_for_words(chances, forest_swamp)->word, "FORE") << "the first listed of equals";
  std::vector<std::string_view> plains = {"PLAI"};
  EXPECT_EQ(chance_for_words(chances, plains)->percent, 5);
  chances.pop_back();
  // With SWAM popped, index 2 is the line without a word. FORE and HILL remain, neither fits
  // plains, and the answer is a null pointer that a caller has to expect.
  chances.erase(chances.begin() + 2);
  EXPECT_EQ(chance_for_words(chances, plains), nullptr);
}

}  // namespace
