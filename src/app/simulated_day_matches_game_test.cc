// The planner's day and the game's day run the same rules: played from the
// same seed, they leave the party in the same state, day after day.
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "day/turn_cycle.h"
#include "run/dice.h"
#include "run/game.h"
#include "testing/memory_files.h"
#include "testing/scripted_terminal.h"
#include "testing/tiny_world.h"
#include "world/world_description.h"
#include "worldtool/simulated_day.h"

namespace hexwend {

namespace {

// The referee's answer to the deep-water question is never needed on land.
class NoDeepWater : public OverWaterAnswer {
 public:
  std::string answer() override {
    ADD_FAILURE() << "asked how to cross deep water on land";
    return "Y";
  }
};

struct GameOnPlains {
  ScriptedTerminal terminal;
  Console console{terminal};
  RandomDice dice;
  MemoryFiles files;
  Game game{console, dice, files};

  explicit GameOnPlains(uint32_t seed) : dice(seed) {
    std::string bytes;
    for (const TerrainRecord& record : tiny_world_records()) bytes += record.encode();
    files.contents[kTerrainFileName] = bytes;
    game.terrain = std::make_unique<TerrainFile>(TerrainFile::open(files).value());
    for (int c = 1; c <= kMapColumns; ++c) {
      for (int d = 1; d <= kMapDiagonals; ++d) game.map.set(c, d, tiny_world::kPlains);
    }
    // A ruin on the way (a marked place, where a lost party finds its
    // bearings), a special town beside it (water is sure to be found next to
    // it) and desert, where parties stray more.
    game.map.set(20, 36, tiny_world::kRuin);
    game.map.set(21, 37, tiny_world::kTown);
    for (int d = 25; d <= 33; ++d) game.map.set(20, d, tiny_world::kDesert);
    WorldDescriptionRead words =
        parse_world_description("lost = 25\nlost DESE = 60\nforage = 40 1\n");
    EXPECT_TRUE(words.problems.empty());
    game.world = words.description;
    GameState& s = game.state;
    s.position.column = 20;
    s.position.diagonal = 40;
    s.direction = Heading::from_code(1);  // as after a typed entry
    s.water_days = 5;  // so the water check runs every day
    // Start-up leaves the party's hex record in the buffer.
    game.record_buffer = game.terrain->read(tiny_world::kPlains);
  }
};

TEST(SimulatedDay, PlaysAsTheGamesDayFromTheSameSeed) {
  for (uint32_t seed : {1u, 7u, 2024u, 99999u}) {
    GameOnPlains played(seed);
    SimulatedParty party{played.game.state, played.game.record_buffer};
    RandomDice dice(seed);
    World world{played.game.map, *played.game.terrain, played.game.world};
    NoDeepWater over_water;
    DayKeeping kept;
    bool met_lost = false;
    bool met_water = false;
    for (int day = 1; day <= 14; ++day) {
      DayOutcome outcome =
          simulate_day(party, dice, world, over_water, kept);
      // The game asks how much water was found; none is taken, as the
      // simulated day adds none.
      if (outcome.water != WaterSource::kNone) played.terminal.type("0");
      played.terminal.type("N");
      take_simulated_heading(party, world, "N");
      run_day(played.game);
      const GameState& game = played.game.state;
      const GameState& simulated = party.state;
      SCOPED_TRACE("seed " + std::to_string(seed) + ", day " + std::to_string(day));
      EXPECT_EQ(simulated.position, game.position);
      EXPECT_EQ(simulated.julian_day, game.julian_day);
      EXPECT_EQ(simulated.year, game.year);
      EXPECT_EQ(simulated.hex_miles, game.hex_miles);
      EXPECT_EQ(simulated.daily_miles, game.daily_miles);
      EXPECT_EQ(simulated.water_days, game.water_days);
      EXPECT_EQ(simulated.food_days, game.food_days);
      EXPECT_EQ(simulated.encounters, game.encounters);
      EXPECT_EQ(simulated.wind, game.wind);
      EXPECT_EQ(simulated.day_weather, game.day_weather);
      EXPECT_EQ(simulated.night_weather, game.night_weather);
      EXPECT_EQ(simulated.road.lost, game.road.lost);
      EXPECT_EQ(simulated.road.believed.column, game.road.believed.column);
      EXPECT_EQ(simulated.road.believed.diagonal, game.road.believed.diagonal);
      EXPECT_EQ(simulated.water_chance, game.water_chance);
      met_lost = met_lost || simulated.road.lost;
      met_water = met_water || outcome.water != WaterSource::kNone;
    }
    EXPECT_EQ(played.terminal.keys_left(), 0u) << "the game asked what the simulated day found";
    EXPECT_TRUE(met_lost || seed != 1) << "the first seed shows a party straying";
    EXPECT_TRUE(met_water || seed != 1) << "the first seed shows water found";
  }
}

}  // namespace

}  // namespace hexwend
