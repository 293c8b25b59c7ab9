/*
 * Checks lines of report items against what the terminal shows and what the transcript file holds:
 * words, columns, endings and colour. Each test builds its own world; the first opens a transcript
 * and closes it before reading the file, the others leave it closed.
 */
#include "day/report_line.h"

#include <gtest/gtest.h>

#include "testing/test_world.h"

namespace hexwend {

namespace {

using Item = ReportItem;

// One description, two forms: each channel its words, tab stops and endings.
TEST(ReportLineTest, EachChannelShowsItsOwnFormOfTheLine) {
  TestWorld world({TerrainRecord::make("Open PLAINS")});
  world.game.transcript.open(world.files, "trip.txt");
  ReportOut out(world.console, world.game.transcript);
  out.line(Item::worded("A=", "A: "), Item::both("1"), Item::screen_only("B=").screen_tab(8),
            Item::screen_only("2"), Item::worded("C=", "C: ").screen_tab(14).file_tab(20),
            Item::both("3").file_ending(Ending::kNextZone), Item::file_only("D"),
            Item::both("", Ending::kEndOfLine));
  out.both("whole");
  world.game.transcript.close();
  // Tabs count columns from 1: "B=" starts in column 8, four spaces after "A=1", and "C=" in
  // column 14.
  EXPECT_EQ(world.terminal.screen()[0], "A=1    B=2   C=3");
  EXPECT_EQ(world.terminal.screen()[1], "whole");
  // Fifteen spaces bring "C: " to column 20. The 3 stands in column 23, and its next-zone ending
  // puts D in column 29, five spaces on.
  EXPECT_EQ(world.files.contents["trip.txt"],
            "A: 1" + std::string(15, ' ') + "C: 3" + std::string(5, ' ') + "D\r\nwhole\r\n");
}

TEST(ReportLineTest, AColourHoldsForItsItemAloneAndOnlyOnTheScreen) {
  TestWorld world({TerrainRecord::make("Open PLAINS")});
  ReportOut out(world.console, world.game.transcript);
  out.line(Item::both("plain "), Item::both("Rain").in(kReverse), Item::both(" after", Ending::kEndOfLine));
  EXPECT_EQ(world.terminal.colour_at(0, 1), kNormal);
  // Columns 7 and 10 are the first and last letters of Rain, after the six characters of "plain ".
  EXPECT_EQ(world.terminal.colour_at(0, 7), kReverse);
  EXPECT_EQ(world.terminal.colour_at(0, 10), kReverse);
  EXPECT_EQ(world.terminal.colour_at(0, 12), kNormal);
}

TEST(ReportLineTest, AClosedTranscriptTakesNothing) {
  TestWorld world({TerrainRecord::make("Open PLAINS")});
  ReportOut out(world.console, world.game.transcript);
  out.both("screen only today");
  EXPECT_EQ(world.terminal.screen()[0], "screen only today");
  EXPECT_TRUE(world.files.contents.find("trip.txt") == world.files.contents.end());
}

}  // namespace

}  // namespace hexwend
