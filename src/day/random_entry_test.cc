#include "day/random_entry.h"

#include <gtest/gtest.h>

#include "testing/test_world.h"

namespace hexwend {

namespace {

// Deep sea everywhere, one island of two hexes, and a frozen sea.
class RandomEntryTest : public ::testing::Test {
 protected:
  RandomEntryTest()
      : world({TerrainRecord::make("FATHoms of open water"), TerrainRecord::make("Heath and dunes"),
               TerrainRecord::make("Frozen SEA, pack ice")}) {
    world.game.map.set(50, 20, 2);
    world.game.map.set(90, 60, 2);
    world.game.map.set(10, 10, 3);
    world.game.map.set(140, 97, 2);  // beyond the diagonals a random entry reaches
  }

  struct Drawn {
    float column, diagonal;
    std::vector<float> dice;
  };
  Drawn draw(std::initializer_list<float> results) {
    world.dice_results(results);
    draw_random_entry(world.game);
    const GameState& s = world.game.state;
    EXPECT_EQ(s.saved_position.column, s.position.column);
    EXPECT_EQ(s.saved_position.diagonal, s.position.diagonal);
    EXPECT_EQ(world.dice.remaining(), 0u);
    return {s.position.column, s.position.diagonal, world.dice.dice_asked()};
  }

  TestWorld world;
};

TEST_F(RandomEntryTest, AWorldThatDoesNotAskForLandTakesTheFirstDraw) {
  Drawn drawn = draw({5, 6});
  EXPECT_EQ(drawn.column, 5);
  EXPECT_EQ(drawn.diagonal, 6);
  EXPECT_EQ(drawn.dice, (std::vector<float>{147, 96}));
}

TEST_F(RandomEntryTest, ADrawOnLandIsKept) {
  world.game.world.random_entry_on_land = true;
  Drawn drawn = draw({50, 20});
  EXPECT_EQ(drawn.column, 50);
  EXPECT_EQ(drawn.diagonal, 20);
  EXPECT_EQ(drawn.dice, (std::vector<float>{147, 96}));
}

// The land hexes a random entry can reach, in column order: (50, 20) and
// (90, 60). The sea and the frozen sea are no land, nor is the hex at
// diagonal 97.
TEST_F(RandomEntryTest, ADrawOnWaterIsMadeAgainAmongTheLandHexes) {
  world.game.world.random_entry_on_land = true;
  for (float pick : {1.0f, 2.0f}) {
    world.dice = FixedDice();
    Drawn drawn = draw({10, 10, pick});
    EXPECT_EQ(drawn.column, pick == 1 ? 50 : 90) << pick;
    EXPECT_EQ(drawn.diagonal, pick == 1 ? 20 : 60) << pick;
    EXPECT_EQ(drawn.dice, (std::vector<float>{147, 96, 2})) << pick;
  }
}

TEST_F(RandomEntryTest, AWorldWithoutLandKeepsItsDraw) {
  TestWorld sea({TerrainRecord::make("FATHoms of open water")});
  sea.game.world.random_entry_on_land = true;
  sea.dice_results({7, 8});
  draw_random_entry(sea.game);
  EXPECT_EQ(sea.game.state.position.column, 7);
  EXPECT_EQ(sea.game.state.position.diagonal, 8);
  EXPECT_EQ(sea.dice.remaining(), 0u);
}

}  // namespace

}  // namespace hexwend
