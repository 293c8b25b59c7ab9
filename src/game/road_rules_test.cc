#include "game/road_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/world_description.h"

namespace {

TEST(RoadRulesTest, ReadsLostAndForageLinesWithAndWithoutAWord) {
  WorldDescriptionRead read = parse_world_description(
      "lost FORE = 25\n"
      "Lost  swam=30\n"
      "lost = 5\n"
      "forage FORE = 40 1d4\n"
      "forage sea, = 10 2\n"
      "forage = 15 d6+1\n");
  ASSERT_TRUE(read.problems.empty()) << read.problems.front();
  const RoadRules& road = read.description.road;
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
  EXPECT_EQ(road.forage[2].food.dice->lowest(), 2);
}

TEST(RoadRulesTest, AWorldWithoutTheLinesNeitherStraysNorForages) {
  WorldDescriptionRead read = parse_world_description("name = Tern\n");
  EXPECT_FALSE(read.description.road.sets_lost());
  EXPECT_FALSE(read.description.road.sets_forage());
}

TEST(RoadRulesTest, BadLinesAreRefusedWithTheirLineAndReason) {
  static const struct {
    const char* line;
    const char* reason;  // a part of the reason given
  } cases[] = {
      {"lost ROAD = 10", "unknown word 'road'"},
      {"lost forest = 10", "unknown word 'forest'"},
      {"lost FORE = 101", "whole percent from 0 to 100"},
      {"lost FORE = -1", "whole percent from 0 to 100"},
      {"lost FORE = 12.5", "whole percent from 0 to 100"},
      {"lost FORE = often", "whole percent from 0 to 100"},
      {"lost FORE = 10 1d4", "takes only a percent"},
      {"forage FORE = 40", "needs the days of food found"},
      {"forage FORE = 40 2x6", "is no dice"},
      {"forage FORE = 40 1d4-5", "fewer than no days"},
      {"forage FORE = 40 0d6", "no dice to roll"},
      {"forager FORE = 40 1", "unknown key"},
  };
  for (const auto& c : cases) {
    WorldDescriptionRead read = parse_world_description(std::string("# a note\n") + c.line + "\n");
    ASSERT_EQ(read.problems.size(), 1u) << c.line;
    EXPECT_EQ(read.problems.front().rfind("line 2: ", 0), 0u) << read.problems.front();
    EXPECT_NE(read.problems.front().find(c.reason), std::string::npos) << read.problems.front();
  }
}

TEST(RoadRulesTest, ALineGivenTwiceIsRefused) {
  WorldDescriptionRead read = parse_world_description("lost FORE = 10\nlost fore = 20\n");
  ASSERT_EQ(read.problems.size(), 1u);
  EXPECT_NE(read.problems.front().find("given twice, first at line 1"), std::string::npos);
}

TEST(RoadRulesTest, TheHighestChanceOfTheWordsFoundCountsElseTheLineWithoutAWord) {
  std::vector<RoadChance> chances = {{"FORE", 25, {}}, {"HILL", 10, {}}, {"", 5, {}},
                                     {"SWAM", 25, {}}};
  std::vector<std::string_view> hills_in_forest = {"HILL", "", "FORE"};
  EXPECT_EQ(chance_for_words(chances, hills_in_forest)->word, "FORE");
  std::vector<std::string_view> forest_swamp = {"SWAM", "FORE"};
  EXPECT_EQ(chance_for_words(chances, forest_swamp)->word, "FORE") << "the first listed of equals";
  std::vector<std::string_view> plains = {"PLAI"};
  EXPECT_EQ(chance_for_words(chances, plains)->percent, 5);
  chances.pop_back();
  chances.erase(chances.begin() + 2);
  EXPECT_EQ(chance_for_words(chances, plains), nullptr);
}

}  // namespace
