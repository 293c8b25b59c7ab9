#include "rules/movement/neighbour_scan.h"

#include <gtest/gtest.h>

#include "rules/movement/hex_lookup.h"
#include "world/neighbours.h"
#include "testing/test_world.h"

namespace hexwend {

namespace {

World view_of(TestWorld& world) {
  return World{world.game.map, *world.game.terrain, world.game.world};
}

// Plains everywhere; a marked town (record 2, continued by record 3) north of
// the party, a forest to its south-west.
class NeighbourScanTest : public ::testing::Test {
 protected:
  NeighbourScanTest()
      : world({
            TerrainRecord::make("Open PLAINS"),
            TerrainRecord::make("Town of Ashford", "Mill and market", 3),
            TerrainRecord::make("  A walled market town", "Ferry toll", 7),
            TerrainRecord::make("Old oak FOREST", "Woodcutters' paths"),
        }) {
    world.place_party(10, 10);
    world.game.map.set(10, 9, 2);   // north
    HexPosition south_west = neighbour_of(HexPosition{10, 10}, *direction_for_code(5));
    world.game.map.set(south_west.column, south_west.diagonal, 4);
    world.game.state.terrain_code = 1;
  }

  TestWorld world;
  std::array<HexSight, 6> sights;
};

TEST_F(NeighbourScanTest, SeesEachNeighbourInReportOrderWithoutMovingTheParty) {
  GameState& s = world.game.state;
  scan_neighbours(s, view_of(world), world.game.record_buffer, sights);
  EXPECT_EQ(s.position.column, 10);
  EXPECT_EQ(s.position.diagonal, 10);
  EXPECT_EQ(s.terrain_code, 1) << "the party's code is never touched";
  EXPECT_EQ(s.saved_position.column, 10);
  EXPECT_EQ(s.saved_position.diagonal, 10);
  EXPECT_TRUE(s.neighbour_lookup);

  // N, S, NE, SE, NW, SW
  for (const HexSight& sight : sights) ASSERT_FALSE(sight.off_map());
  EXPECT_EQ(trim_right(sights[0].record->description), "Town of Ashford");
  ASSERT_NE(sights[0].continuation, nullptr);
  EXPECT_EQ(trim_right(sights[0].continuation->description), "  A walled market town");
  for (int i : {1, 2, 3, 4}) {
    EXPECT_EQ(trim_right(sights[i].record->description), "Open PLAINS") << i;
    EXPECT_EQ(sights[i].continuation, nullptr) << i;
  }
  EXPECT_EQ(trim_right(sights[5].record->description), "Old oak FOREST");
  // The buffer ends with the last neighbour's record, as a lookup leaves it.
  EXPECT_EQ(trim_right(world.game.record_buffer.description), "Old oak FOREST");
  // The town's continuation links on: a special place makes water sure.
  EXPECT_EQ(s.water_chance, 100);
  EXPECT_EQ(s.encounter_die, 10) << "a neighbour never changes the party's die";
}

TEST_F(NeighbourScanTest, OffTheMapTheBufferKeepsItsRecordAndNoRuleApplies) {
  GameState& s = world.game.state;
  world.place_party(1, 1);
  world.game.map.set(1, 1, 2);
  world.game.record_buffer = TerrainRecord::make("Kept record", "", 3);
  s.water_chance = 15;
  scan_neighbours(s, view_of(world), world.game.record_buffer, sights);
  // Column 1, diagonal 1: north, north-east and south-east lie off the map.
  EXPECT_TRUE(sights[0].off_map());
  EXPECT_FALSE(sights[1].off_map());
  EXPECT_TRUE(sights[2].off_map());
  EXPECT_TRUE(sights[3].off_map());
  EXPECT_FALSE(s.off_map) << "the last neighbour, south-west, is on the map";
  EXPECT_EQ(s.water_chance, 15);
  EXPECT_EQ(s.position.column, 1);
  EXPECT_EQ(s.position.diagonal, 1);
}

TEST_F(NeighbourScanTest, AMarkedLastNeighbourLeavesItsContinuationInTheBuffer) {
  world.place_party(10, 10);
  HexPosition south_west = neighbour_of(HexPosition{10, 10}, *direction_for_code(5));
  world.game.map.set(south_west.column, south_west.diagonal, 2);
  scan_neighbours(world.game.state, view_of(world), world.game.record_buffer, sights);
  EXPECT_EQ(trim_right(world.game.record_buffer.description), "  A walled market town");
}

// A hand-edited saved game may put the party between hexes, and its
// neighbours then lie between hexes too: each is found in the hex the
// party's own lookup would find there, by the rounded numbers, not by the
// whole numbers cut from them.
TEST(NeighbourScanBetweenHexesTest, SeesWhatALookupAtEachNeighbourWouldFind) {
  const PartyPosition positions[] = {{10, 10.6f}, {10.5f, 10}, {11.5f, 20.5f}, {1, 1.4f}, {0.6f, 5}};
  for (PartyPosition party : positions) {
    TestWorld world({TerrainRecord::make("Open PLAINS"), TerrainRecord::make("Dense FOREST"),
                     TerrainRecord::make("Salt MARSH")});
    // A different terrain in every hex around, so that a hex missed shows.
    for (int column = 0; column <= 13; ++column) {
      for (int diagonal = 1; diagonal <= 22; ++diagonal) {
        world.game.map.set(column, diagonal, static_cast<int16_t>(1 + (column + 2 * diagonal) % 3));
      }
    }
    world.game.state.position = party;
    std::array<HexSight, 6> sights;
    scan_neighbours(world.game.state, view_of(world), world.game.record_buffer, sights);
    for (size_t i = 0; i < kReportOrder.size(); ++i) {
      GameState looked = world.game.state;
      looked.position = neighbour_of(party, *direction_for_code(kReportOrder[i]));
      looked.neighbour_lookup = true;
      TerrainRecord buffer = TerrainRecord::make("Nothing read");
      lookup_hex(looked, view_of(world), buffer);
      const std::string where = std::to_string(party.column) + "/" +
                                std::to_string(party.diagonal) + " " + std::to_string(i);
      ASSERT_EQ(sights[i].off_map(), looked.off_map) << where;
      if (!looked.off_map) {
        EXPECT_EQ(sights[i].record->description, buffer.description) << where;
      }
    }
  }
}

TEST(TerrainRecordAtTest, FindsTheRecordOfAHexOrNothingOffTheMap) {
  TestWorld world({TerrainRecord::make("Open PLAINS"), TerrainRecord::make("Dense FOREST")});
  world.game.map.set(5, 5, 2);
  const TerrainRecord* found = terrain_record_at({5, 5}, view_of(world));
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(trim_right(found->description), "Dense FOREST");
  for (HexPosition off : {HexPosition{0, 5}, HexPosition{148, 5}, HexPosition{5, 0},
                          HexPosition{4, 98}, HexPosition{5, 99}}) {
    EXPECT_EQ(terrain_record_at(party_position(off), view_of(world)), nullptr) << off.column << "/" << off.diagonal;
  }
}

}  // namespace

}  // namespace hexwend
