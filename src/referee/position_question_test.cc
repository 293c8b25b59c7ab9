/*
 * Runs the position dialogue against scripted answers. Each test types its answers into a fresh
 * TestWorld, calls enter_position, and then reads the stored position, the bell count and the
 * screen lines. The bells and repeated prompts tell which of the dialogue's loops handled a
 * refusal.
 */
#include "referee/position_question.h"

#include <gtest/gtest.h>

#include "console/numbers.h"
#include "testing/test_world.h"

namespace hexwend {

namespace {

const std::string kExample = "(e.g. VASTMOOR: COL D4, DIAG 86)";
const std::string kOffMap = "You went off map, try again";

// rfind with position 0 can match only at the start of a line, so text further along does not
// count.
int count_lines(const std::vector<std::string>& screen, const std::string& prefix) {
  int count = 0;
  for (const std::string& line : screen) count += line.rfind(prefix, 0) == 0 ? 1 : 0;
  return count;
}

// In these cases the letter gives 1 to 26 and a digit above 1 adds 26 for each step: D4 is 4 + 3 *
// 26 = 82, while D, D0, D1 and DX are all 4. The stored diagonal is the typed one rounded down,
// less half the column rounded down: 86 - 41 = 45 for D4, and 170 - 73 = 97 for Q6.
TEST(PositionQuestionTest, TypedCoordinatesBecomeColumnAndDiagonal) {
  struct Case {
    std::string column_answer;
    std::string diagonal_answer;
    float column, diagonal;
  } cases[] = {
      {"D4", "86", 82, 45},  {"d4", "86", 82, 45}, {"D", "10", 4, 8},  {"D0", "10", 4, 8},
      {"D1", "10", 4, 8},    {"DX", "10", 4, 8},   {"Q6", "170", 147, 97},
      {"A", "86", 1, 86},    {"B", "98", 2, 97},   {"A1", "86.9", 1, 86},
  };
  for (const Case& c : cases) {
    TestWorld world({TerrainRecord::make("Open PLAINS")});
    world.type({c.column_answer, c.diagonal_answer});
    enter_position(world.game);
    const GameState& s = world.game.state;
    EXPECT_EQ(s.position.column, c.column) << c.column_answer;
    EXPECT_EQ(s.position.diagonal, c.diagonal) << c.column_answer << " " << c.diagonal_answer;
    EXPECT_EQ(s.saved_position.column, s.position.column);
    EXPECT_EQ(s.saved_position.diagonal, s.position.diagonal);
    // The direction keeps the typed map diagonal, not the converted one: 86 where the position
    // holds 45.
    EXPECT_EQ(s.direction.code(), int_floor(std::stod(c.diagonal_answer)))
        << "typed diagonal stays";
    EXPECT_EQ(world.terminal.bells(), 0) << c.column_answer;
  }
}

// Most of these answers name no column and are refused inside ask_column, which repeats its own
// prompt only. R6 (18 + 5 * 26 = 148) and Z6 do name a column, but one past the map, so
// enter_position starts over and shows the example again.
TEST(PositionQuestionTest, BadColumnsAreRefusedWithOrWithoutTheExample) {
  struct Case {
    std::string answer;
    int examples;  // how often the example line is shown in all
  } cases[] = {{"D7", 1}, {"AB1", 1}, {"4", 1}, {"1A", 1}, {"R6", 2}, {"Z6", 2}, {"D4\t", 1}};
  for (const Case& c : cases) {
    TestWorld world({TerrainRecord::make("Open PLAINS")});
    world.type({c.answer, "A", "5"});
    enter_position(world.game);
    EXPECT_EQ(world.terminal.bells(), 1) << c.answer;
    EXPECT_EQ(count_lines(world.terminal.screen(), kOffMap), 1) << c.answer;
    EXPECT_EQ(count_lines(world.terminal.screen(), kExample), c.examples) << c.answer;
    EXPECT_EQ(world.game.state.position.column, 1) << c.answer;
  }
}

// Two empty answers and then C make three prompts without a bell.
TEST(PositionQuestionTest, EmptyColumnIsAskedAgainSilently) {
  TestWorld world({TerrainRecord::make("Open PLAINS")});
  world.type({"", "", "C", "7"});
  enter_position(world.game);
  EXPECT_EQ(world.terminal.bells(), 0);
  EXPECT_EQ(count_lines(world.terminal.screen(), "COLUMN ? "), 3);
  EXPECT_EQ(world.game.state.position.column, 3);
}

TEST(PositionQuestionTest, DiagonalsOffTheColumnAreAskedAgain) {
  // 0 and 171 are refused before conversion, -0.5 is taken as -1, and 99 in
  // column B is diagonal 98 of an even column. In column Q6 (147, odd) map
  // diagonal 171 would be diagonal 98, a hex of the map: only the bound of
  // 170 refuses it.
  struct Case {
    std::string column, bad, good;
    float diagonal;
  } cases[] = {{"B", "0", "98", 97},   {"B", "171", "98", 97}, {"B", "-0.5", "98", 97},
               {"B", "99", "98", 97},  {"Q6", "171", "170", 97}};
  for (const Case& c : cases) {
    TestWorld world({TerrainRecord::make("Open PLAINS")});
    world.type({c.column, c.bad, c.good});
    enter_position(world.game);
    std::string where = c.column + " " + c.bad;
    EXPECT_EQ(world.terminal.bells(), 1) << where;
    // A refused diagonal repeats only its own prompt; the column already given stands, so the
    // example is not shown again.
    EXPECT_EQ(count_lines(world.terminal.screen(), kExample), 1) << where;
    EXPECT_EQ(count_lines(world.terminal.screen(), "DIAGONAL ? "), 2) << where;
    EXPECT_EQ(world.game.state.position.diagonal, c.diagonal) << where;
  }
}

// 1e39 is a number but too large for a single, so it is turned down just as the word is.
TEST(PositionQuestionTest, DiagonalThatIsNotANumberRedoes) {
  TestWorld world({TerrainRecord::make("Open PLAINS")});
  world.type({"A", "north", "1e39", "3"});
  enter_position(world.game);
  EXPECT_EQ(count_lines(world.terminal.screen(), "Redo from start"), 2);
  EXPECT_EQ(world.game.state.position.diagonal, 3);
}


// The example is made when the dialogue runs, so the world's fields can be set after TestWorld is
// built. The name is shown in capitals, and map diagonal 5 in column 2 is stored as 5 - 1 = 4.
TEST(PositionQuestionTest, TheExampleLineIsTheWorldsOwn) {
  TestWorld world({TerrainRecord::make("Open PLAINS")});
  world.game.world.name = "Isle of Tern";
  world.game.world.example_column = "B1";
  world.game.world.example_map_diagonal = 5;
  world.type({"B1", "5"});
  enter_position(world.game);
  EXPECT_EQ(world.terminal.screen()[0], "(e.g. ISLE OF TERN: COL B1, DIAG 5)");
  EXPECT_EQ(world.game.state.position.column, 2);
  EXPECT_EQ(world.game.state.position.diagonal, 4);
}

}  // namespace

}  // namespace hexwend
