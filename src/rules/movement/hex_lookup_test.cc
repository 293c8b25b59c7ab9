#include "rules/movement/hex_lookup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/file_error.h"
#include "testing/test_world.h"

namespace hexwend {

namespace {

// Record n reads "Terrain n"; record 90 links on to 91, which links to 92.
std::vector<TerrainRecord> numbered_records() {
  std::vector<TerrainRecord> records;
  for (int n = 1; n <= 92; ++n) {
    records.push_back(
        TerrainRecord::make("Terrain " + std::to_string(n), "", n >= 90 && n < 92 ? n + 1 : 0));
  }
  return records;
}

// The lookup of the hex at the state's position, as the game makes it.
bool look_up(TestWorld& world) {
  return lookup_hex(world.game.state, World{world.game.map, *world.game.terrain, world.game.world},
                    world.game.record_buffer);
}

// A buffer no lookup can produce, to see whether a lookup read a record.
TerrainRecord left_over() { return TerrainRecord::make("left over", "from before", 7); }

class HexLookupTest : public ::testing::Test {
 protected:
  HexLookupTest() : world(numbered_records(), 3) { world.game.record_buffer = left_over(); }
  GameState& state() { return world.game.state; }
  std::string buffer_text() { return trim_right(world.game.record_buffer.description); }
  TestWorld world;
};

TEST_F(HexLookupTest, OnTheMapTheRecordOfTheCodeIsRead) {
  for (float neighbour_lookup : {0.0f, 1.0f}) {
    world.game.map.set(82, 45, 12);
    world.place_party(82, 45);
    state().neighbour_lookup = neighbour_lookup;
    state().off_map = true;
    EXPECT_FALSE(look_up(world)) << neighbour_lookup;
    EXPECT_EQ(state().terrain_code, 12) << neighbour_lookup;
    EXPECT_EQ(state().off_map, 0) << neighbour_lookup;
    EXPECT_EQ(buffer_text(), "Terrain 12") << neighbour_lookup;
  }
}

const float kOffMapHexes[][2] = {{2, 98}, {146, 98}, {0, 5}, {148, 5}, {5, 0}, {5, 99}, {0, 0}};

TEST_F(HexLookupTest, ThePartysOwnHexOffTheMapIsToBeToldAndReadsNothing) {
  for (const auto& hex : kOffMapHexes) {
    world.place_party(hex[0], hex[1]);
    EXPECT_TRUE(look_up(world)) << hex[0] << "/" << hex[1];
    EXPECT_EQ(state().terrain_code, 0) << hex[0] << "/" << hex[1];
    EXPECT_EQ(state().off_map, 1) << hex[0] << "/" << hex[1];
    EXPECT_EQ(buffer_text(), "left over") << hex[0] << "/" << hex[1];
    EXPECT_EQ(state().position.column, hex[0]) << "the lookup never moves the party";
  }
}

TEST_F(HexLookupTest, ANeighbourOffTheMapIsSilentAndLeavesTheBuffer) {
  state().neighbour_lookup = true;
  for (const auto& hex : kOffMapHexes) {
    world.place_party(hex[0], hex[1]);
    state().off_map = false;
    EXPECT_FALSE(look_up(world)) << "a neighbour off the map is not told";
    EXPECT_EQ(state().terrain_code, 0) << hex[0] << "/" << hex[1];
    EXPECT_EQ(state().off_map, 1) << hex[0] << "/" << hex[1];
    EXPECT_EQ(buffer_text(), "left over") << hex[0] << "/" << hex[1];
  }
}

TEST_F(HexLookupTest, LandingCodesClearUnderwaterAndWaterCraftOnlyForThePartysHex) {
  static const struct {
    int16_t code;
    float neighbour_lookup;
    bool cleared;
  } cases[] = {{64, 0, true},  {87, 0, true},  {64, 1, false},
               {87, 1, false}, {63, 0, false}, {88, 0, false}};
  for (const auto& c : cases) {
    world.game.map.set(10, 10, c.code);
    world.place_party(10, 10);
    state().neighbour_lookup = c.neighbour_lookup;
    state().underwater = true;
    state().water_craft = true;
    look_up(world);
    EXPECT_EQ(state().underwater, c.cleared ? 0 : 1) << c.code << " as " << c.neighbour_lookup;
    EXPECT_EQ(state().water_craft, c.cleared ? 0 : 1) << c.code << " as " << c.neighbour_lookup;
    EXPECT_EQ(buffer_text(), "Terrain " + std::to_string(c.code)) << c.code;
  }
}

// The cell of diagonal 98 in an even column is stored though it is no hex.
TEST_F(HexLookupTest, TheStoredCellOfAnOffMapHexStillCountsForTheLandingCodes) {
  world.game.map.set(2, 98, 87);
  world.place_party(2, 98);
  state().underwater = true;
  state().water_craft = true;
  look_up(world);
  EXPECT_EQ(state().terrain_code, 0);
  EXPECT_EQ(state().underwater, 0);
  EXPECT_EQ(state().water_craft, 0);
  EXPECT_EQ(buffer_text(), "left over");
}

TEST_F(HexLookupTest, AHexOnTheMapWithCodeZeroIsABadRecordNumber) {
  world.game.map.set(5, 5, 0);
  world.place_party(5, 5);
  try {
    look_up(world);
    FAIL() << "code 0 was read";
  } catch (const FileError& error) {
    EXPECT_EQ(error.name(), kBadRecordNumber);
  }
}

TEST_F(HexLookupTest, ReadContinuationFollowsNextRecordOnce) {
  world.game.record_buffer = world.game.terrain->read(90);
  read_continuation(*world.game.terrain, world.game.record_buffer);
  EXPECT_EQ(buffer_text(), "Terrain 91");
  EXPECT_EQ(world.game.record_buffer.next_record, 92);
}

TEST(SpecialHexRule, WhatTheLinkOfTheShownRecordChanges) {
  static const struct {
    int16_t next_record;
    float neighbour_lookup;
    const char* direction_answer;
    float water_chance, encounter_die, advance;
    int16_t hex_miles;
  } cases[] = {
      // next_record, neighbour, answer -> water_chance, encounter_die, advance, hex_miles
      {0, 0, "H", 40, 10, 1, 15},  {0, 1, "H", 40, 10, 1, 15},  {5, 0, "H", 100, 6, 0, 30},
      {5, 0, "N", 100, 20, 1, 15}, {5, 0, "h", 100, 20, 1, 15}, {5, 0, "", 100, 20, 1, 15},
      {5, 1, "H", 100, 10, 1, 15}, {-1, 0, "H", 100, 6, 0, 30}, {-1, 1, "N", 100, 10, 1, 15},
  };
  for (const auto& c : cases) {
    TestWorld world({TerrainRecord::make("Plains")});
    GameState& s = world.game.state;
    s.water_chance = 40;
    s.advance = true;
    s.neighbour_lookup = c.neighbour_lookup;
    s.direction_answer = c.direction_answer;
    world.game.record_buffer = TerrainRecord::make("Shown", "", c.next_record);
    apply_special_hex_rule(s, world.game.record_buffer);
    std::string where = std::to_string(c.next_record) + " as " +
                        std::to_string(c.neighbour_lookup) + " after [" + c.direction_answer + "]";
    EXPECT_EQ(s.water_chance, c.water_chance) << where;
    EXPECT_EQ(s.encounter_die, c.encounter_die) << where;
    EXPECT_EQ(s.advance, c.advance) << where;
    EXPECT_EQ(s.hex_miles, c.hex_miles) << where;
  }
}

TEST(LandingCodes, OnlySixtyFourAndEightySeven) {
  for (int code : {0, 1, 63, 64, 65, 86, 87, 88, -64}) {
    EXPECT_EQ(is_landing_code(code), code == 64 || code == 87) << code;
  }
}

// is_special_place, which the world tools use, agrees with what the game
// does: the lookup, the continuation read of a marked hex, then the rule.
TEST(SpecialPlace, TheToolsRuleAgreesWithTheGame) {
  struct Case {
    int16_t link;              // of the hex's record (code 1)
    int16_t continuation_link; // of record 2, read when the hex is marked
    bool special;
  } cases[] = {
      {0, 9, false},  // unmarked: nothing to read on
      {2, 3, true},   // marked, and its continuation links on
      {2, 0, false},  // marked, but its continuation ends
      {-5, 0, true},  // a link below 0 stays in the buffer and counts
      {2, -1, true},  // a continuation linking below 0 counts too
  };
  for (const Case& c : cases) {
    TestWorld world({TerrainRecord::make("Hex", "", c.link),
                     TerrainRecord::make("Continuation", "", c.continuation_link),
                     TerrainRecord::make("Third")});
    world.place_party(20, 20);
    GameState& s = world.game.state;
    s.water_chance = 15;
    look_up(world);
    TerrainRecord hex_record = world.game.record_buffer;
    TerrainRecord continuation_record = world.game.terrain->read(2);
    if (is_marked(hex_record)) read_continuation(*world.game.terrain, world.game.record_buffer);
    apply_special_hex_rule(s, world.game.record_buffer);
    bool game_says = s.water_chance == 100;
    EXPECT_EQ(game_says, c.special) << c.link << " -> " << c.continuation_link;
    const TerrainRecord* continuation = is_marked(hex_record) ? &continuation_record : nullptr;
    EXPECT_EQ(is_special_place(hex_record, continuation), c.special)
        << c.link << " -> " << c.continuation_link;
  }
  // A marked hex whose continuation the file does not hold is no special place.
  EXPECT_FALSE(is_special_place(TerrainRecord::make("Hex", "", 40), nullptr));
}

}  // namespace

}  // namespace hexwend
