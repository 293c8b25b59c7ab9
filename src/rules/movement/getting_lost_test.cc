/*
 * Follows a party through getting lost, straying and finding its bearings, on a small test world
 * with queued dice. Most tests run the day's check first, which sets the lost state, and some then
 * take a heading and compare the true position with the believed one. Others write the lost state
 * by hand to reach a case directly. The queued results are used in order, the percent roll before
 * the veer, so the number of results queued is itself part of what is tested.
 */
#include "rules/movement/getting_lost.h"

#include <gtest/gtest.h>

#include <string>

#include "run/journey_log.h"
#include "world/neighbours.h"
#include "testing/test_world.h"

namespace hexwend {

namespace {

// A forest where a party strays one day in four, and a town (a marked hex,
// its record linking to the next) in the middle of it.
class GettingLostTest : public ::testing::Test {
 protected:
  // The record buffer and the travel words are filled in by hand because the check reads them as
  // they stand and does not look up the hex. A test that wants other terrain must change both.
  GettingLostTest()
      : world({TerrainRecord::make("Dark FOREst"), TerrainRecord::make("Town of Marl", "", 3),
               TerrainRecord::make("market")}) {
    world.game.world.road.lost = {{"FORE", 25, {}}};
    world.place_party(20, 45);
    world.game.record_buffer = TerrainRecord::make("Dark FOREst");
    state.last_scan.words = {"FORE"};
    state.direction = 1;
  }

  TestWorld world;
  // Refers into world, so it must stay declared after it.
  GameState& state = world.game.state;
};

// The pace factor applies before the bonus: slow pace with a bonus of 20 gives 25 / 2 - 20 = -7.5,
// where taking the bonus off first would give 2.5.
TEST_F(GettingLostTest, TheChanceFollowsThePaceAndTheNavigationBonus) {
  static const struct {
    Pace pace;
    int16_t navigation;
    double chance;
  } cases[] = {{Pace::kNormal, 0, 25},  {Pace::kFast, 0, 37.5}, {Pace::kForced, 0, 37.5},
               {Pace::kSlow, 0, 12.5},  {Pace::kNormal, 10, 15}, {Pace::kSlow, 20, -7.5}};
  for (const auto& c : cases) {
    state.road.pace = c.pace;
    state.road.navigation_bonus = c.navigation;
    EXPECT_EQ(lost_chance(world.game), c.chance) << pace_factor(c.pace).word << " " << c.navigation;
  }
  // A word without a lost line gives no chance at all, which differs from a chance of 0: the check
  // then makes no roll.
  state.last_scan.words = {"PLAI"};
  EXPECT_FALSE(lost_chance(world.game)) << "no line for plains and none without a word";
}

TEST_F(GettingLostTest, ARollAtOrUnderTheChanceLosesThePartyWhichThenVeers) {
  // 25 equals the chance, so it is the highest roll that still loses the party. On the veer die 1
  // means left and 2 right.
  world.dice_results({25, 2});  // lost, and to the right
  check_whether_lost(world.game);
  EXPECT_TRUE(state.road.lost);
  EXPECT_EQ(state.road.veer, Veer::kRight);
  EXPECT_TRUE(state.today.road.got_lost);
  EXPECT_EQ(state.road.believed_column, 20);
  EXPECT_EQ(state.road.believed_diagonal, 45);
  EXPECT_EQ(world.dice.dice_asked(), (std::vector<float>{100, 2}));

  // North typed: the party truly goes north-east, and believes it went north.
  state.direction_answer = "N";
  // Without this, take_heading would set the veered heading and look up the hex but move neither
  // position.
  state.advance = 1;
  take_heading(world.game.state, World{world.game.map, *world.game.terrain, world.game.world}, world.game.record_buffer);
  // Both expected positions start from the same hex, since belief and truth agree at the moment
  // the party gets lost.
  Position truly = neighbour_of({20, 45}, *direction_for_answer("NE"));
  Position believed = neighbour_of({20, 45}, *direction_for_answer("N"));
  EXPECT_EQ(state.column, truly.column);
  EXPECT_EQ(state.diagonal, truly.diagonal);
  EXPECT_EQ(state.road.believed_column, believed.column);
  EXPECT_EQ(state.road.believed_diagonal, believed.diagonal);
  // The heading kept is the true one: north is code 1, and a veer to the right makes it 2.
  EXPECT_EQ(state.direction, 2);
}

TEST_F(GettingLostTest, AVeerToTheLeftTurnsNorthToNorthWest) {
  world.dice_results({1, 1});
  check_whether_lost(world.game);
  ASSERT_EQ(state.road.veer, Veer::kLeft);
  static const struct {
    const char* typed;
    // All six directions are tried, as north is the one that wraps round, from code 1 to 6.
    const char* truly;
  } cases[] = {{"N", "NW"}, {"NE", "N"}, {"SE", "NE"}, {"S", "SE"}, {"SW", "S"}, {"NW", "SW"}};
  for (const auto& c : cases) {
    world.place_party(20, 45);
    // The belief is put well away from the true position, so a step applied to the wrong one of
    // the two would show. Both are set again for each case because every heading taken moves them.
    state.road.believed_column = 30;
    state.road.believed_diagonal = 50;
    state.direction_answer = c.typed;
    state.advance = 1;
    take_heading(world.game.state, World{world.game.map, *world.game.terrain, world.game.world}, world.game.record_buffer);
    Position truly = neighbour_of({20, 45}, *direction_for_answer(c.truly));
    Position believed = neighbour_of({30, 50}, *direction_for_answer(c.typed));
    EXPECT_EQ(state.column, truly.column) << c.typed;
    EXPECT_EQ(state.diagonal, truly.diagonal) << c.typed;
    EXPECT_EQ(state.road.believed_column, believed.column) << c.typed;
    EXPECT_EQ(state.road.believed_diagonal, believed.diagonal) << c.typed;
  }
}

TEST_F(GettingLostTest, ARollOverTheChanceOrAPartyAlreadyLostChangesNothing) {
  // One over the chance of 25. No veer result is queued, as the check must stop after the percent
  // roll.
  world.dice_results({26});
  check_whether_lost(world.game);
  EXPECT_FALSE(state.road.lost);
  state.road.lost = true;
  state.road.veer = Veer::kLeft;
  // Differs from the party's real column, 20, so the check would be caught if it set the belief to
  // the true position again.
  state.road.believed_column = 7;
  world.dice_results({1});  // a roll, but no new veer
  check_whether_lost(world.game);
  EXPECT_EQ(state.road.veer, Veer::kLeft);
  EXPECT_EQ(state.road.believed_column, 7);
  // Shows that the 1 was used up: a party already lost still makes the percent roll, though the
  // result changes nothing.
  EXPECT_EQ(world.dice.remaining(), 0u);
}

TEST_F(GettingLostTest, NoRollWhenThePartyDoesNotTravelOnLand) {
  static const struct {
    const char* what;
    void (*set)(GameState&);
  } cases[] = {
      {"a stay", [](GameState& s) { s.today.miles(MilesCause::kStay, 0); }},
      {"flight", [](GameState& s) { s.flying = 1; }},
      {"under water", [](GameState& s) { s.underwater = 1; }},
      {"by boat", [](GameState& s) { s.water_craft = 1; }},
  };
  for (const auto& c : cases) {
    // Clears what the case before has set, so that the condition under test alone keeps the die
    // from being rolled.
    state.today.begin();
    state.flying = 0;
    state.underwater = 0;
    state.water_craft = 0;
    c.set(state);
    check_whether_lost(world.game);  // fixed dice with none queued would throw
    EXPECT_FALSE(state.road.lost) << c.what;
  }
  world.game.world.road.lost.clear();
  state.today.begin();
  check_whether_lost(world.game);
  EXPECT_TRUE(world.dice.dice_asked().empty()) << "a world without lost lines never rolls";
}

TEST_F(GettingLostTest, AMarkedPlaceGivesTheBearingsBack) {
  // The log has to be open before the check, since the test reads the bearings line back from the
  // file.
  world.game.journey_log.set_session(1, "trip.jsonl");
  world.game.journey_log.open(world.files, "trip.jsonl", JourneyLine::object());
  // The belief differs from the true 20, 45 in both coordinates, so the expectations below prove
  // that each was put right.
  state.road = {.lost = true, .veer = Veer::kRight, .believed_column = 22, .believed_diagonal = 40};
  world.game.record_buffer = TerrainRecord::make("Town of Marl", "", 3);
  // With no travel words there is no chance to roll against, so the party cannot get lost again in
  // the same check and no dice need queueing.
  state.last_scan.words = {};
  check_whether_lost(world.game);
  EXPECT_FALSE(state.road.lost);
  EXPECT_EQ(state.road.veer, Veer::kNone);
  EXPECT_EQ(state.road.believed_column, 20);
  EXPECT_EQ(state.road.believed_diagonal, 45);
  EXPECT_EQ(state.today.road.bearings, kBearingsAtPlace);
  const std::string& log = world.files.contents["trip.jsonl"];
  size_t at = log.find("\"type\":\"bearings\"");
  // The later searches start here, so a match in an earlier line of the log does not count.
  ASSERT_NE(at, std::string::npos) << log;
  EXPECT_NE(log.find("\"how\":\"place\"", at), std::string::npos) << log;
  EXPECT_NE(log.find("\"believed\":{\"map_column\":", at), std::string::npos) << log;
}

TEST_F(GettingLostTest, TheBelievedPositionNeverLeavesTheMapNorMovesWithoutTheParty) {
  // A believed diagonal of 1 lies at the map's edge, where a step north is refused. The true
  // position has room to move, which shows that a refused belief does not hold the party back.
  state.road = {.lost = true, .veer = Veer::kRight, .believed_column = 30, .believed_diagonal = 1};
  state.direction_answer = "N";
  state.advance = 1;
  take_heading(world.game.state, World{world.game.map, *world.game.terrain, world.game.world}, world.game.record_buffer);  // the party truly goes north-east; the belief would leave the map
  EXPECT_EQ(state.road.believed_diagonal, 1);
  EXPECT_NE(state.column, 20);

  // The first half moved the party, so it is put back before the second, where neither position
  // may change.
  world.place_party(20, 45);
  state.road.believed_column = 30;
  state.road.believed_diagonal = 50;
  state.advance = 0;  // no new hex today
  take_heading(world.game.state, World{world.game.map, *world.game.terrain, world.game.world}, world.game.record_buffer);
  EXPECT_EQ(state.column, 20);
  EXPECT_EQ(state.road.believed_diagonal, 50);
}

}  // namespace

}  // namespace hexwend
