#include "game/turn_cycle.h"

#include <gtest/gtest.h>

#include "game/party_setup.h"
#include "game/test_world.h"

namespace {

// The fixture world: plains everywhere, a special harbour town at column 10,
// diagonal 1 (its continuation links on, so it offers work) and a ruin (marked,
// but its continuation ends) at column 11, diagonal 2.
class TurnCycleTest : public ::testing::Test {
 protected:
  TurnCycleTest()
      : world({
            TerrainRecord::make("Rolling PLAINS of tall grass"),
            TerrainRecord::make("Harbour town of Saltmere", "", 3),
            TerrainRecord::make("  The guild hall posts work for hired blades", "", 4),
            TerrainRecord::make("Guild ledger"),
            TerrainRecord::make("Ruined watchtower", "Owls nest in the stair", 6),
            TerrainRecord::make("  Crumbling stones, long empty"),
        }) {
    world.game.map.set(10, 1, 2);
    world.game.map.set(11, 2, 5);
    world.files.contents["MODULES.DAT"] = "Escort the salt wagons\r\n\"Find the lost ring, then return\"\r\n999\r\n";
  }

  // One day on plains with fair weather: three encounter checks that miss,
  // then clear skies, no rain, strong winds and mild temperatures.
  void fair_day() { world.dice_results({5, 5, 5, 10, 1, 3, 4, 5, 5}); }

  std::string transcript() { return world.files.contents["trip.txt"]; }

  TestWorld world;
};

TEST_F(TurnCycleTest, FirstDayAfterARandomEntry) {
  world.type({"y", "trip", "n", "n", "y", "N"});
  world.dice_results({10, 2});  // entry column and diagonal
  fair_day();
  run_party_setup(world.game);
  run_day(world.game);
  const GameState& s = world.game.state;
  EXPECT_EQ(s.column, 10);
  EXPECT_EQ(s.diagonal, 2);
  EXPECT_EQ(s.daily_miles, 0) << "a random entry starts with a stay";
  EXPECT_EQ(s.hex_miles, 15);
  EXPECT_EQ(s.julian_day, 2);
  EXPECT_EQ(s.water_days, 15) << "a day of water a day";
  EXPECT_EQ(s.food_days, 15) << "a day of food a day";
  EXPECT_EQ(world.dice.remaining(), 0u) << "a stay still rolls its encounter checks";
  std::string plains = TerrainRecord::make("Rolling PLAINS of tall grass").description;
  std::string town = TerrainRecord::make("Harbour town of Saltmere").description;
  std::string guild = TerrainRecord::make("  The guild hall posts work for hired blades").description;
  std::string ruin = TerrainRecord::make("Ruined watchtower").description;
  std::string owls = TerrainRecord::make("", "Owls nest in the stair").notes;
  std::string stones = TerrainRecord::make("  Crumbling stones, long empty").description;
  EXPECT_EQ(transcript(),
            "This is the beginning of file trip.txt\r\n"
            "Vertical:J 1  Diagonal: 7   Numeric Vertical= 10   Horizontal= 2 \r\n"
            "YEAR:  585                  Latitude: Northern Zone     Wind: Strong Winds\r\n"
            "Season: Winter              Day Weather: Clear          Night Weather: Clear\r\n"
            "Date:  1 Kindlemoot         Day Temperature:  73 F      Night Temperature: 63 F\r\n"
            "Travel:  0  Miles,          Water:  15  Days            Food:  15  Days\r\n"
            "Terrain: Rolling PLAINS of tall grass\r\n"
            "NORTH: " + town + "\r\n" + guild + "\r\n"
            "SOUTH: " + plains + "\r\n"
            "NORTHEAST: " + plains + "\r\n"
            "SOUTHEAST: " + plains + "\r\n"
            "NORTHWEST: " + ruin + "\r\n" + owls + "\r\n" + stones + "\r\n"
            "SOUTHWEST: " + plains + "\r\n"
            "ENCOUNTERS:  0 \r\n"
            "Direction: N\r\n"
            "=========================================\r\n");
  // On the screen the neighbours' continuations are indented under them.
  const auto& screen = world.terminal.screen();
  EXPECT_EQ(screen[5], "TERRAIN:  Rolling PLAINS of tall grass");
  EXPECT_EQ(screen[6], "NORTH:    " + town);
  EXPECT_EQ(screen[7], "          " + guild);
  EXPECT_EQ(world.terminal.colour_at(6, 11), kNormal) << "a neighbour is never in reverse";
}

// Five days: a move north into the special town, a step off the map and
// back, a stay, and the job offer the day after the stay.
TEST_F(TurnCycleTest, MoveBounceStayAndJobOffer) {
  world.type({"n", "n", "n", "y", "N", "N", "N", "H", "N"});
  world.dice_results({10, 2});
  for (int day = 0; day < 5; ++day) fair_day();
  world.dice_results({2});  // the job offer's pick
  run_party_setup(world.game);
  GameState& s = world.game.state;
  const auto& screen = world.terminal.screen();

  run_day(world.game);  // day 1: a stay after the random entry; answer N
  run_day(world.game);  // day 2: 20 miles carry the party north into the town
  EXPECT_EQ(s.column, 10);
  EXPECT_EQ(s.diagonal, 1);

  run_day(world.game);  // day 3: in the town; north is off the map
  EXPECT_EQ(screen[5], "TERRAIN:  Harbour town of Saltmere");
  EXPECT_EQ(world.terminal.colour_at(5, 11), kReverse) << "a marked hex stands in reverse video";
  EXPECT_EQ(world.terminal.colour_at(5, 9), kNormal);
  EXPECT_EQ(screen[6], "          " + TerrainRecord::make("  The guild hall posts work for hired blades").description);
  EXPECT_EQ(screen[7], "NORTH:   OFF MAP");
  EXPECT_EQ(s.encounter_die, 20) << "the party's own special hex raises the die";
  EXPECT_EQ(world.terminal.bells(), 1) << "the step north bounced";
  EXPECT_EQ(s.column, 10);
  EXPECT_EQ(s.diagonal, 1);
  EXPECT_EQ(s.direction, 4) << "the bounce turns the direction round";
  EXPECT_EQ(s.hex_miles, 0);

  size_t rolled = world.dice.dice_asked().size();
  run_day(world.game);  // day 4: checks rolled with the die the town left; answer H
  EXPECT_EQ(world.dice.dice_asked()[rolled], 20);
  EXPECT_EQ(s.daily_miles, 20) << "the direction left by the bounce is not a stay";

  run_day(world.game);  // day 5: no miles after the stay, and a job offer
  EXPECT_EQ(s.daily_miles, 0);
  EXPECT_EQ(s.encounter_die, 6);
  EXPECT_EQ(s.hex_miles, 30);
  EXPECT_EQ(s.advance, 0);
  int offer = -1;
  for (size_t i = 0; i < screen.size(); ++i) {
    if (screen[i] == "JOB OFFER") offer = static_cast<int>(i);
  }
  ASSERT_GE(offer, 0);
  EXPECT_EQ(world.terminal.colour_at(offer, 1), kBlinking);
  EXPECT_EQ(screen[offer + 1], "Find the lost ring, then return");
  EXPECT_EQ(world.terminal.colour_at(offer + 1, 1), kReverse);
  EXPECT_EQ(screen[offer - 1].substr(0, 12), "            ") << "the offer follows the town's block";
  EXPECT_EQ(screen[offer + 2], "NORTH:   OFF MAP");
  EXPECT_EQ(transcript().find("JOB OFFER"), std::string::npos) << "the offer is for the screen only";
  EXPECT_EQ(world.dice.remaining(), 0u);
}

}  // namespace
