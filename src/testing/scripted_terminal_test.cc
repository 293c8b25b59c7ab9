/*
 * Drives the scripted terminal directly and checks the screen, spans, colours, echo and history
 * that other tests would read from it.
 */
#include "testing/scripted_terminal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hexwend {

namespace {

using Lines = std::vector<std::string>;

TEST(ScriptedTerminal, RecordsTheScreenWithColoursAndColumns) {
  ScriptedTerminal terminal;
  terminal.write("ab");
  terminal.set_colour(kReverse);
  terminal.write("CD");
  terminal.new_line();
  // A new colour applies to later writes only; the spans already recorded keep theirs.
  terminal.set_colour(kBlinking);
  terminal.write("e");
  EXPECT_EQ(terminal.screen(), (Lines{"abCD", "e"}));
  EXPECT_EQ(terminal.screen_text(), "abCD\ne");
  static const struct {
    int line, column;
    Colour colour;
  } cases[] = {{0, 1, kNormal}, {0, 2, kNormal},   {0, 3, kReverse}, {0, 4, kReverse},
               {0, 5, kNormal}, {1, 1, kBlinking}, {2, 1, kNormal}};
  for (const auto& c : cases) {
    EXPECT_EQ(terminal.colour_at(c.line, c.column), c.colour) << c.line << ":" << c.column;
  }
  ASSERT_EQ(terminal.spans().size(), 3u);
  EXPECT_EQ(terminal.spans()[1].column, 3);
  EXPECT_EQ(terminal.spans()[1].text, "CD");
}

TEST(ScriptedTerminal, TypedLinesAreEchoedInNormalColourUntilTheScriptEnds) {
  ScriptedTerminal terminal({"first"});
  terminal.type("second");
  terminal.set_colour(kReverse);
  terminal.write("? ");
  EXPECT_EQ(terminal.read_line(), "first");
  // Column 3 is the first letter of the echo, after the two characters of "? ".
  EXPECT_EQ(terminal.colour_at(0, 3), kNormal);
  EXPECT_EQ(terminal.colour_at(0, 1), kReverse);
  EXPECT_EQ(terminal.keys_left(), 1u);
  EXPECT_EQ(terminal.read_line(), "second");
  // With no keys left nothing is echoed, so the screen keeps the empty line begun after "second".
  EXPECT_EQ(terminal.read_line(), std::nullopt);
  EXPECT_EQ(terminal.screen(), (Lines{"? first", "second", ""}));
}

TEST(ScriptedTerminal, ClearsAndBellsAreCountedAndKeptInTheHistory) {
  ScriptedTerminal terminal;
  terminal.write("old");
  terminal.beep();
  terminal.clear();
  terminal.write("new");
  EXPECT_EQ(terminal.screen(), (Lines{"new"}));
  // The span of "old" went with the clear, though its text stays in the history.
  EXPECT_EQ(terminal.spans().size(), 1u);
  EXPECT_EQ(terminal.history(), "old\a\fnew");
  EXPECT_EQ(terminal.clears(), 1);
  EXPECT_EQ(terminal.bells(), 1);
}

}  // namespace

}  // namespace hexwend
