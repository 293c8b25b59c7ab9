#include "players_screen/players_publisher.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "day/turn_cycle.h"
#include "testing/test_world.h"
#include "testing/tiny_world.h"

namespace hexwend {

namespace {

// Days of the tiny world played through the turn cycle, the players' page
// put up by the game's own hook after each report.
class PlayersPublisherTest : public ::testing::Test {
 protected:
  PlayersPublisherTest() : world(tiny_world_records(), tiny_world::kPlains), publisher(board) {
    world.game.day_reported = [this](Game& game) { publisher.publish(game); };
    world.place_party(20, 20);
  }
  // A fair day on plains: checks that miss, clear skies.
  void fair_day() { world.dice_results({5, 5, 5, 10, 1, 3, 4, 5, 5}); }

  TestWorld world;
  DayBoard board;
  PlayersPublisher publisher;
};

TEST_F(PlayersPublisherTest, EachReportedDayIsPutUpWithTheMapOfWhatWasSeen) {
  EXPECT_EQ(board.current()->number, 0);
  fair_day();
  world.type({"N"});
  run_day(world.game);
  auto first = board.current();
  EXPECT_EQ(first->number, 1);
  nlohmann::json state = nlohmann::json::parse(first->state_json);
  EXPECT_EQ(state["julian_day"], 1);
  EXPECT_EQ(state["map_column"], "T1");
  EXPECT_EQ(first->map_svg.find("<g id=\"unknown\"") != std::string::npos, true);
  EXPECT_NE(first->map_svg.find(">Stood in (1 hex)</text>"), std::string::npos);

  fair_day();
  world.type({"N"});
  run_day(world.game);
  auto second = board.current();
  EXPECT_EQ(second->number, 2);
  EXPECT_EQ(nlohmann::json::parse(second->state_json)["julian_day"], 2);
  EXPECT_EQ(publisher.route().size(), 2u);
  EXPECT_EQ(first->number, 1) << "an edition already taken is never changed";
  // The referee's words never reach the players' map.
  for (const char* hidden : {"code ", "(column "}) {
    EXPECT_EQ(second->map_svg.find(hidden), std::string::npos) << hidden;
  }
}

TEST_F(PlayersPublisherTest, AGameWithoutTheScreenHasNoHookAndPlaysAsBefore) {
  world.game.day_reported = nullptr;
  fair_day();
  world.type({"N"});
  run_day(world.game);
  EXPECT_EQ(board.current()->number, 0);
  EXPECT_EQ(world.dice.remaining(), 0u) << "the page takes no roll of the die";
}

}  // namespace

}  // namespace hexwend
