/*
 * Checks which keywords are found, in what order, and where the end of the field cuts them off.
 */
#include "draw/terrain_keywords.h"

#include <gtest/gtest.h>

namespace hexwend {

namespace {

TEST(TerrainKeywordsTest, FindsEveryKeywordInOrderWhateverItsCase) {
  EXPECT_EQ(keywords_in("MOUNtains crossed by a high pass"),
            (std::vector<std::string>{"MOUN", "PASS"}));
  // BEFORE holds FORE as well, so the keyword comes twice.
  EXPECT_EQ(keywords_in("forest before the river"),
            (std::vector<std::string>{"FORE", "FORE", "RIVE"}));
  EXPECT_EQ(keywords_in("Open sea, forty fathoms"), (std::vector<std::string>{"SEA,", "FATH"}));
  // The sea keyword includes its comma, so only HILL is found here.
  EXPECT_TRUE(keywords_in("Sea of grass; sea-green hills").size() == 1);
  EXPECT_TRUE(has_keyword("Desert DUNES", "DESE"));
  EXPECT_FALSE(has_keyword("Desert DUNES", "HILL"));
}

TEST(TerrainKeywordsTest, OnlyWholeWindowsInsideTheFieldCount) {
  std::string description(70, ' ');
  // Positions 66 to 69 are the last window that fits; one further and the final L is cut off.
  description.replace(66, 4, "HILL");
  EXPECT_EQ(keywords_in(description).size(), 1u);
  description = std::string(67, ' ') + "HILL";  // past the field's 70 characters
  EXPECT_TRUE(keywords_in(description).empty());
}

}  // namespace

}  // namespace hexwend
