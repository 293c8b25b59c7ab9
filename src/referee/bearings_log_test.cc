/*
 * Tests how a party loses its way and finds it again, with dice results queued in the order they
 * are asked for. The check rolls a hundred-sided die against a chance made from the last scan's
 * terrain words, the pace and the navigation bonus; a loss then draws a side to veer to. From
 * there take_heading moves two positions: the true one, turned to that side, and the believed one,
 * as typed. A marked place brings the two together again.
 */
#include "rules/movement/getting_lost.h"

#include <gtest/gtest.h>

#include <string>

#include "run/journey_log.h"
#include "world/neighbours.h"
#include "testing/test_world.h"
#include "referee/bearings_log.h"

namespace hexwend {

namespace {

// A forest where a party strays one day in four, and a town (a marked hex,
// its record linking to the next) in the middle of it.
class GettingLostTest : public ::testing::Test {
 protected:
  GettingLostTest()
      : world({TerrainRecord::make("Dark FOREst"), TerrainRecord::make("Town of Marl", "", 3),
               TerrainRecord::make("market")}) {
    world.game.world.road.lost = {{"FORE", 25, {}}};
    world.place_party(20, 45);
    world.game.record_buffer = TerrainRecord::make("Dark FOREst");
    // The chance is looked up by the last scan's words, not by the record's name, so they are set
    // by hand to match the FORE line above.
    state.last_scan.words = {"FORE"};
    state.direction = Heading::from_code(1);
  }

  TestWorld world;
  // A reference into world, which must therefore be declared first: members are built in the order
  // they stand.
  GameState& state = world.game.state;
};

TEST_F(GettingLostTest, TheChanceFollowsThePaceAndTheNavigationBonus) {
  // The pace scales the chance first and the bonus is taken off after: slow with 20 gives 25 * 0.5
  // - 20 = -7.5, where the other order would give 2.5. The result is not held at zero.
  static const struct {
    Pace pace;
    int16_t navigation;
    double chance;
  } cases[] = {{Pace::kNormal, 0, 25},  {Pace::kFast, 0, 37.5}, {Pace::kForced, 0, 37.5},
               {Pace::kSlow, 0, 12.5},  {Pace::kNormal, 10, 15}, {Pace::kSlow, 20, -7.5}};
  for (const auto& c : cases) {
    state.road.pace = c.pace;
    state.road.navigation_bonus = c.navigation;
    EXPECT_EQ(lost_chance(world.game.state, world.game.world.road), c.chance) << pace_factor(c.pace).word << " " << c.navigation;
  }
  state.last_scan.words = {"PLAI"};
  EXPECT_FALSE(lost_chance(world.game.state, world.game.world.road)) << "no line for plains and none without a word";
}

TEST_F(GettingLostTest, ARollAtOrUnderTheChanceLosesThePartyWhichThenVeers) {
  // 25 is exactly the forest's chance, so this also shows that a roll equal to it loses the party.
  world.dice_results({25, 2});  // lost, and to the right
  check_whether_lost(world.game);
  EXPECT_TRUE(state.road.lost);
  EXPECT_EQ(state.road.veer, Veer::kRight);
  EXPECT_TRUE(state.today.road.got_lost);
  EXPECT_EQ(state.road.believed.column, 20);
  EXPECT_EQ(state.road.believed.diagonal, 45);
  EXPECT_EQ(world.dice.dice_asked(), (std::vector<float>{100, 2}));

  // North typed: the party truly goes north-east, and believes it went north.
  state.direction_answer = "N";
  state.advance = true;
  take_heading(world.game.state, World{world.game.map, *world.game.terrain, world.game.world}, world.game.record_buffer);
  EXPECT_EQ(state.position, neighbour_of(PartyPosition{20, 45}, *direction_for_answer("NE")));
  EXPECT_EQ(state.road.believed, neighbour_of(PartyPosition{20, 45}, *direction_for_answer("N")));
  EXPECT_EQ(state.direction.code(), 2);
}

TEST_F(GettingLostTest, AVeerToTheLeftTurnsNorthToNorthWest) {
  world.dice_results({1, 1});
  check_whether_lost(world.game);
  ASSERT_EQ(state.road.veer, Veer::kLeft);
  // All six sides of a hex, each turned one step to the left; N to NW is the step that wraps round
  // the ring.
  static const struct {
    const char* typed;
    const char* truly;
  } cases[] = {{"N", "NW"}, {"NE", "N"}, {"SE", "NE"}, {"S", "SE"}, {"SW", "S"}, {"NW", "SW"}};
  for (const auto& c : cases) {
    world.place_party(20, 45);
    // A belief far from the true hex lets the two moves be told apart; both are set again each
    // round because take_heading moves them.
    state.road.believed = {30, 50};
    state.direction_answer = c.typed;
    state.advance = true;
    take_heading(world.game.state, World{world.game.map, *world.game.terrain, world.game.world}, world.game.record_buffer);
    EXPECT_EQ(state.position, neighbour_of(PartyPosition{20, 45}, *direction_for_answer(c.truly)))
        << c.typed;
    EXPECT_EQ(state.road.believed,
              neighbour_of(PartyPosition{30, 50}, *direction_for_answer(c.typed)))
        << c.typed;
  }
}

TEST_F(GettingLostTest, ARollOverTheChanceOrAPartyAlreadyLostChangesNothing) {
  // One above the chance of 25.
  world.dice_results({26});
  check_whether_lost(world.game);
  EXPECT_FALSE(state.road.lost);
  state.road.lost = true;
  state.road.veer = Veer::kLeft;
  // A mark no rule would set: a party lost afresh would have its belief put back to the true
  // column, 20.
  state.road.believed.column = 7;
  world.dice_results({1});  // a roll, but no new veer
  check_whether_lost(world.game);
  EXPECT_EQ(state.road.veer, Veer::kLeft);
  EXPECT_EQ(state.road.believed.column, 7);
  // The 1 was used up, and no die was queued for a second veer.
  EXPECT_EQ(world.dice.remaining(), 0u);
}

TEST_F(GettingLostTest, NoRollWhenThePartyDoesNotTravelOnLand) {
  static const struct {
    const char* what;
    void (*set)(GameState&);
  } cases[] = {
      {"a stay", [](GameState& s) { s.today.miles(MilesCause::kStay, 0); }},
      {"flight", [](GameState& s) { s.flying.set(true); }},
      {"under water", [](GameState& s) { s.underwater = true; }},
      {"by boat", [](GameState& s) { s.water_craft = true; }},
  };
  for (const auto& c : cases) {
    // Each case starts from a plain day on land, so that only what it sets itself can stop the
    // roll.
    state.today.begin();
    state.flying.set(false);
    state.underwater = false;
    state.water_craft = false;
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
  world.game.journey_log.set_session(1, "trip.jsonl");
  world.game.journey_log.open(world.files, "trip.jsonl", JourneyLine::object());
  // The belief starts away from the true hex, 20, 45, so that its return there can be seen.
  state.road = {.lost = true, .veer = Veer::kRight, .believed = {22, 40}};
  world.game.record_buffer = TerrainRecord::make("Town of Marl", "", 3);
  state.last_scan.words = {};
  check_whether_lost(world.game);
  EXPECT_FALSE(state.road.lost);
  EXPECT_EQ(state.road.veer, Veer::kNone);
  EXPECT_EQ(state.road.believed.column, 20);
  EXPECT_EQ(state.road.believed.diagonal, 45);
  EXPECT_EQ(state.today.road.bearings, kBearingsAtPlace);
  const std::string& log = world.files.contents["trip.jsonl"];
  size_t at = log.find("\"type\":\"bearings\"");
  // The searches below start from this line's type, so that nothing written earlier in the log can
  // satisfy them.
  ASSERT_NE(at, std::string::npos) << log;
  EXPECT_NE(log.find("\"how\":\"place\"", at), std::string::npos) << log;
  EXPECT_NE(log.find("\"believed\":{\"map_column\":", at), std::string::npos) << log;
}

TEST_F(GettingLostTest, TheBelievedPositionNeverLeavesTheMapNorMovesWithoutTheParty) {
  // Diagonal 1 is the map's edge to the north: the step is dropped for the belief alone, while the
  // party still moves.
  state.road = {.lost = true, .veer = Veer::kRight, .believed = {30, 1}};
  state.direction_answer = "N";
  state.advance = true;
  take_heading(world.game.state, World{world.game.map, *world.game.terrain, world.game.world}, world.game.record_buffer);  // the party truly goes north-east; the belief would leave the map
  EXPECT_EQ(state.road.believed.diagonal, 1);
  EXPECT_NE(state.position.column, 20);

  world.place_party(20, 45);
  state.road.believed.column = 30;
  state.road.believed.diagonal = 50;
  state.advance = false;  // no new hex today
  take_heading(world.game.state, World{world.game.map, *world.game.terrain, world.game.world}, world.game.record_buffer);
  EXPECT_EQ(state.position.column, 20);
  EXPECT_EQ(state.road.believed.diagonal, 50);
}

}  // namespace

}  // namespace hexwend
