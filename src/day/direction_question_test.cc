/*
 * Types scripted answers at the direction prompt, applies the accepted heading with
 * take_heading_told, and checks the state, screen and transcript that result. The help-menu case
 * stops after the prompt. Keys are queued before the prompt runs, since it loops until it reads an
 * answer it accepts.
 */
#include "day/direction_question.h"

#include <gtest/gtest.h>

#include "testing/test_world.h"

namespace hexwend {

namespace {

TEST(DirectionPromptTest, WithoutAdvanceTheAnswerOnlySetsTheDirection) {
  TestWorld world({TerrainRecord::make("Open PLAINS"), TerrainRecord::make("Dense FOREST")});
  world.place_party(10, 10);
  // Forest one diagonal away, so that a record buffer left on that hex would not read "Open
  // PLAINS".
  world.game.map.set(10, 9, 2);
  world.game.state.neighbour_lookup = true;
  world.type({"x", "", "ne"});
  EXPECT_FALSE(ask_direction(world.game));
  take_heading_told(world.game);
  const GameState& s = world.game.state;
  EXPECT_EQ(s.direction_answer, "NE");
  EXPECT_EQ(s.direction.code(), 2);
  EXPECT_EQ(s.position.column, 10);
  EXPECT_EQ(s.position.diagonal, 10);
  EXPECT_EQ(trim_right(world.game.record_buffer.description), "Open PLAINS") << "looked up again";
  int lists = 0;
  for (const std::string& line : world.terminal.screen()) {
    lists += line == "N,S,NW,NE,SE,SW,H(TO STAY) OR '?'" ? 1 : 0;
  }
  // Once for each pass of the loop: "x", the empty answer and "ne".
  EXPECT_EQ(lists, 3);
}

TEST(DirectionPromptTest, EveryAnswerGoesToTheTranscript) {
  TestWorld world({TerrainRecord::make("Open PLAINS")});
  world.place_party(10, 10);
  world.game.transcript.open(world.files, "trip.txt");
  world.type({"up", "s"});
  EXPECT_FALSE(ask_direction(world.game));
  take_heading_told(world.game);
  world.game.transcript.close();
  // The refused "UP" is there because the answer is written before it is tested.
  EXPECT_EQ(world.files.contents["trip.txt"], "Direction: UP\r\nDirection: S\r\n");
}

TEST(DirectionPromptTest, AQuestionMarkAsksForTheHelpMenuAndEndsThePrompt) {
  TestWorld world({TerrainRecord::make("Open PLAINS")});
  world.place_party(10, 10);
  world.type({"?", "N"});
  EXPECT_TRUE(ask_direction(world.game));
  EXPECT_EQ(world.game.state.direction_answer, "?");
  // The "N" is still waiting: the prompt returned at "?" without reading on.
  EXPECT_EQ(world.terminal.keys_left(), 1u);
}

TEST(DirectionPromptTest, StayingKeepsThePartyEvenWhenItWouldAdvance) {
  TestWorld world({TerrainRecord::make("Open PLAINS")});
  world.place_party(10, 10);
  // With advance set a direction could move the party, so the unchanged hex is owed to the stay.
  world.game.state.advance = true;
  world.type({"h"});
  EXPECT_FALSE(ask_direction(world.game));
  take_heading_told(world.game);
  EXPECT_EQ(world.game.state.direction.code(), 0);
  EXPECT_EQ(world.game.state.position.column, 10);
  EXPECT_EQ(world.game.state.position.diagonal, 10);
}

TEST(DirectionPromptTest, EachStepOffTheMapIsToldWithABeep) {
  TestWorld world({TerrainRecord::make("Open PLAINS")});
  world.place_party(10, 1);
  world.game.state.advance = true;
  world.type({"n"});
  EXPECT_FALSE(ask_direction(world.game));
  take_heading_told(world.game);
  EXPECT_EQ(world.game.state.position.diagonal, 1) << "turned back at the edge";
  EXPECT_EQ(world.terminal.bells(), 1);
  int told = 0;
  for (const std::string& line : world.terminal.screen()) {
    told += line == "You went off map, try again" ? 1 : 0;
  }
  EXPECT_EQ(told, 1);
}

}  // namespace

}  // namespace hexwend
