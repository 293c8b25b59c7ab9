/*
 * Checks how a day's miles turn into an advance and how an advance moves the party, including the
 * bounce at the map's edge. The movement tests set the state by hand, answer the direction prompt
 * through take_direction, and then compare position, heading, off_map and the count of off-map
 * findings.
 */
#include "rules/movement/moves.h"

#include <gtest/gtest.h>

#include "world/neighbours.h"
#include "testing/test_world.h"

namespace hexwend {

namespace {

World view_of(TestWorld& world) { return World{world.game.map, *world.game.terrain, world.game.world}; }

// Each row runs record_progress once on a fresh world. The miles are added to hex_miles, rounded
// into it, and then added again for the test against 30. With 30 and 0.1 the stored sum rounds
// back to 30, but 30 + 0.1 is above 30, so the party advances and hex_miles drops to 0.
TEST(ProgressTest, MilesBuildUpAndCarryThePartyOn) {
  struct Case {
    int16_t hex_miles;
    float daily_miles;
    int16_t hex_miles_after;
    float advance;
    float miles_after;
  } cases[] = {
      {15, 10, 0, 1, 10},       // 25 + 10 > 30
      {15, 7.5f, 22, 0, 7.5f},  // 22.5 goes to the even 22; 22 + 7.5 is not above 30
      {15, 4.5f, 20, 0, 4.5f},  // 19.5 goes to the even 20
      {16, 5.5f, 22, 0, 5.5f},  // 21.5 goes to the even 22
      {30, 0, 30, 0, 0},        // a stay in a special place does not advance
      {30, 0.1f, 0, 1, 0.1f},   // any miles at all then do
      {31, 0, 0, 1, 0},         // the override always carries the party on
      {15, 6.66f, 22, 0, 6.6f}, // tenths are cut, not rounded
  };
  for (const Case& c : cases) {
    TestWorld world({TerrainRecord::make("Open PLAINS")});
    GameState& s = world.game.state;
    s.hex_miles = c.hex_miles;
    s.daily_miles = c.daily_miles;
    record_progress(world.game.state);
    EXPECT_FLOAT_EQ(s.daily_miles, c.miles_after) << c.hex_miles << " + " << c.daily_miles;
    EXPECT_EQ(s.hex_miles, c.hex_miles_after) << c.hex_miles << " + " << c.daily_miles;
    EXPECT_EQ(s.advance, c.advance) << c.hex_miles << " + " << c.daily_miles;
  }
}

TEST(NeighbourTest, AStepAndItsOppositeReturnHome) {
  // An odd and an even column are both needed because the diagonal shifts differently: north-east
  // from 3/50 is 2/49, but from 4/50 it is 3/50.
  for (int column : {3, 4}) {
    for (const Direction& direction : kDirections) {
      HexPosition there = neighbour_of(HexPosition{column, 50}, direction);
      HexPosition back = neighbour_of(there, *direction_for_code(direction.opposite));
      EXPECT_EQ(back.column, column) << direction.answer << " from column " << column;
      EXPECT_EQ(back.diagonal, 50) << direction.answer << " from column " << column;
    }
  }
}

// A fixture with the party standing at a place, carried on by today's miles.
struct StepCase {
  float column, diagonal;
  std::string answer;
  float column_after, diagonal_after;
  // The heading's code after the move; a bounce leaves the opposite of the answer, so "N" at the
  // top edge ends as 4.
  float direction_after;
  bool bounced;
};

// Even columns end one diagonal sooner than odd ones. South-east from 4/97 therefore reaches 3/98,
// while south-east from 3/98 would be 2/98, which is off the map, and bounces.
TEST(StepTest, StepsAndBouncesAtTheEdge) {
  StepCase cases[] = {
      {10, 1, "N", 10, 1, 4, true},      {1, 40, "NE", 1, 40, 5, true},
      {1, 40, "SE", 1, 40, 6, true},     {147, 40, "NW", 147, 40, 3, true},
      {147, 40, "SW", 147, 40, 2, true}, {3, 98, "S", 3, 98, 1, true},
      {3, 98, "SE", 3, 98, 6, true},     {4, 97, "SE", 3, 98, 3, false},
      {3, 50, "NE", 2, 49, 2, false},    {4, 50, "NE", 3, 50, 2, false},
      {3, 50, "SW", 4, 50, 5, false},    {4, 50, "NW", 5, 50, 6, false},
  };
  for (const StepCase& c : cases) {
    TestWorld world({TerrainRecord::make("Open PLAINS")});
    world.place_party(c.column, c.diagonal);
    GameState& s = world.game.state;
    // Keeps lookup_hex from adding to the count, so told holds only the 1 that step adds for a
    // bounce.
    s.neighbour_lookup = true;
    s.advance = true;
    s.direction_answer = c.answer;
    int told = take_direction(s, view_of(world), world.game.record_buffer);
    std::string where = c.answer + " from " + std::to_string(c.column) + "/" + std::to_string(c.diagonal);
    EXPECT_EQ(s.position.column, c.column_after) << where;
    EXPECT_EQ(s.position.diagonal, c.diagonal_after) << where;
    EXPECT_EQ(s.direction.code(), c.direction_after) << where;
    EXPECT_EQ(told, c.bounced ? 1 : 0) << where;
    // The lookup after the bounce is made back on the map, which leaves off_map cleared.
    EXPECT_EQ(s.off_map, 0) << where;
  }
}

// North from 0/5 is off the map, so step counts 1 and turns back south to 0/5. That is off the map
// too, but the way back is taken with may_step_back false, which ends the recursion. The last
// lookup sets off_map and, with neighbour_lookup on, adds nothing, so told stays 1.
TEST(StepTest, APartyOffTheMapDoesNotBounceForever) {
  TestWorld world({TerrainRecord::make("Open PLAINS")});
  world.place_party(0, 5);  // a hand-edited saved game
  GameState& s = world.game.state;
  s.neighbour_lookup = true;
  s.advance = true;
  s.direction_answer = "N";
  int told = take_direction(s, view_of(world), world.game.record_buffer);
  EXPECT_EQ(s.position.column, 0);
  EXPECT_EQ(s.position.diagonal, 5);
  EXPECT_EQ(s.direction.code(), 4);
  EXPECT_EQ(s.off_map, 1);
  EXPECT_EQ(told, 1);
}

}  // namespace

}  // namespace hexwend
