/*
 * Checks the dice reader in both its uses: parse_dice, which must take a whole word, and
 * next_dice_in_text, which picks expressions out of running text. The helper walks a text to its
 * end and gathers what is found, so that positions, lengths and the reported error can be
 * compared. dice_error_in_text makes the same walk for the error alone and must agree with it.
 */
#include "world/dice_expression.h"

#include <gtest/gtest.h>

#include <vector>

namespace hexwend {

namespace {

// Every dice expression of the text, from the left, as a walk with
// next_dice_in_text finds them; the first out of bounds is told in *error.
std::vector<DiceInText> dice_in_text(std::string_view text, std::string* error) {
  std::vector<DiceInText> found;
  // Each step resumes just past the last find. The same error string goes along throughout, and as
  // it is written only while empty, the first reason stays.
  for (auto dice = next_dice_in_text(text, 0, error); dice;
       dice = next_dice_in_text(text, dice->position + dice->length, error)) {
    found.push_back(*dice);
  }
  return found;
}

TEST(DiceExpression, ReadsTheWaysPrintedTablesWriteDice) {
  // A missing count means one die, and 100d1000+1000 sits exactly on all three bounds, which are
  // still allowed.
  struct Case {
    const char* word;
    int count, sides, modifier;
  } cases[] = {
      {"2d6", 2, 6, 0},     {"d20", 1, 20, 0},   {"1d4+1", 1, 4, 1},
      {"3d6-2", 3, 6, -2},  {"d100", 1, 100, 0}, {"100d1000+1000", 100, 1000, 1000},
  };
  for (const Case& c : cases) {
    std::string error;
    std::optional<DiceExpression> dice = parse_dice(c.word, &error);
    ASSERT_TRUE(dice.has_value()) << c.word << ": " << error;
    EXPECT_EQ(dice->count, c.count) << c.word;
    EXPECT_EQ(dice->sides, c.sides) << c.word;
    EXPECT_EQ(dice->modifier, c.modifier) << c.word;
  }
}

TEST(DiceExpression, RefusesWhatIsNoDieOrBreaksABound) {
  // Two kinds of refusal: a broken bound gives its own reason, while a word of the wrong shape
  // gets the general message. The long modifier stops growing once past 1000, so it cannot
  // overflow, yet all its digits are quoted.
  struct Case {
    const char* word;
    const char* reason;
  } cases[] = {
      {"0d6", "bad dice '0d6': no dice to roll"},
      {"2d0", "bad dice '2d0': a die with no sides"},
      {"101d6", "bad dice '101d6': more than 100 dice"},
      {"1d1001", "bad dice '1d1001': a die of more than 1000 sides"},
      {"1d6+1001", "bad dice '1d6+1001': more than 1000 added"},
      {"2d6+99999999999999999999", "bad dice '2d6+99999999999999999999': more than 1000 added"},
      {"2d", "'2d' is no die such as d20 or 2d6"},
      {"D6", "'D6' is no die such as d20 or 2d6"},
      {"2d6x", "'2d6x' is no die such as d20 or 2d6"},
      {"", "'' is no die such as d20 or 2d6"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(parse_dice(c.word, &error).has_value()) << c.word;
    EXPECT_EQ(error, c.reason) << c.word;
  }
}

// Where each expression of a text stands, written as position:length.
TEST(DiceExpression, FindsOnlyTheExpressionsThatStandAsWholeWords) {
  // In "1d6+2d4" the 2 is first read as a modifier, but the d touching it rules out 1d6; the walk
  // then finds 2d4 at 4.
  struct Case {
    const char* text;
    const char* found;
  } cases[] = {
      {"Wolves (2d4)", "8:3"},
      {"d20 goblins and 1d4+1 wolves", "0:3 16:5"},
      {"1d6+2d4", "4:3"},
      {"x12d6 and d8", "10:2"},
      {"2d6x, band of 3d6-2 men", "14:5"},
      {"dd6 d6d6 10d d", ""},
      {"Sharks follow the wake for 1d4 days", "27:3"},
      {"-d6, +2d6, (12d10)", "1:2 6:3 12:5"},
  };
  for (const Case& c : cases) {
    std::string error;
    std::string found;
    for (const DiceInText& dice : dice_in_text(c.text, &error)) {
      if (!found.empty()) found += " ";
      found += std::to_string(dice.position) + ":" + std::to_string(dice.length);
    }
    EXPECT_EQ(found, c.found) << c.text;
    // A wrong shape inside a text is passed over silently; only a broken bound is an error.
    EXPECT_EQ(error, "") << c.text;
    EXPECT_EQ(dice_error_in_text(c.text), "") << c.text;
  }
}

TEST(DiceExpression, ReportsTheFirstExpressionOfATextThatBreaksABound) {
  std::string error;
  std::vector<DiceInText> found = dice_in_text("2d6 orcs, 0d4 trolls, 2d0 imps", &error);
  // 0d4 is skipped without ending the walk, and the reason for 2d0 comes too late to be kept.
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].position, 0u);
  EXPECT_EQ(error, "bad dice '0d4': no dice to roll");
  EXPECT_EQ(dice_error_in_text("2d6 orcs, 0d4 trolls, 2d0 imps"), error);
  EXPECT_EQ(dice_error_in_text("a d1001 dragon"),
            "bad dice 'd1001': a die of more than 1000 sides");
}

}  // namespace

}  // namespace hexwend
