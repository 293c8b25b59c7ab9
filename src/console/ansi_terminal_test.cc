#include "console/ansi_terminal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "console/console.h"

namespace hexwend {

namespace {

// Runs a short session on a terminal writing to a temporary file and returns
// every byte it wrote, the destructor's included.
std::string session(AnsiTerminal::Mode mode, const std::string& typed) {
  std::FILE* out = std::tmpfile();
  if (out == nullptr) return "no temporary file";
  std::istringstream in(typed);
  {
    AnsiTerminal terminal(mode, out, in);
    terminal.clear();
    terminal.write("Day");
    terminal.set_colour(kReverse);
    terminal.write("Town");
    terminal.set_colour(kBlinking);
    terminal.write("!");
    terminal.beep();
    terminal.new_line();
    terminal.write("? ");
    terminal.read_line();
  }
  std::rewind(out);
  std::string bytes;
  for (int c; (c = std::fgetc(out)) != EOF;) bytes += static_cast<char>(c);
  std::fclose(out);
  return bytes;
}

TEST(AnsiTerminal, PlainModeWritesNoEscapeSequenceAndNoBell) {
  std::string bytes = session({}, "north\n");
  EXPECT_EQ(bytes, "DayTown!\n? ");
}

TEST(AnsiTerminal, ColourModeDrawsReverseAndBlinkWithTheTerminalsAttributes) {
  std::string bytes = session({.escapes = true, .colour = true, .echo = false}, "north\n");
  EXPECT_EQ(bytes, "\x1b[H\x1b[2JDay\x1b[0;7mTown\x1b[0;5m!\a\n? \x1b[0m");
}

TEST(AnsiTerminal, EscapesWithoutColourKeepTheBellButNoColourSequence) {
  std::string bytes = session({.escapes = true, .colour = false, .echo = false}, "north\n");
  EXPECT_EQ(bytes, "\x1b[H\x1b[2JDayTown!\a\n? ");
}

TEST(AnsiTerminal, EchoModeWritesTheTypedLine) {
  std::string bytes = session({.escapes = false, .colour = false, .echo = true}, "north\r\n");
  EXPECT_EQ(bytes, "DayTown!\n? north\n");
}

TEST(AnsiTerminal, ReadLineGivesEachLineThenNothing) {
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  std::istringstream in("a\r\n\nlast");
  {
    AnsiTerminal terminal({}, out, in);
    EXPECT_EQ(terminal.read_line(), "a");
    EXPECT_EQ(terminal.read_line(), "");
    EXPECT_EQ(terminal.read_line(), "last");
    EXPECT_EQ(terminal.read_line(), std::nullopt);
  }
  std::fclose(out);
}

// A line of any length costs at most kLongestAnswer + 1 bytes: the rest of
// it is dropped, and the next line is read whole.
TEST(AnsiTerminal, ALineLongerThanAnyAnswerIsCut) {
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  std::string longest(kLongestAnswer, 'a');
  std::istringstream in(std::string(3 * kLongestAnswer, ',') + "\n" + longest + "\r\n" +
                        longest + "b\r\nnorth\n");
  {
    AnsiTerminal terminal({}, out, in);
    EXPECT_EQ(terminal.read_line(), std::string(kLongestAnswer + 1, ','));
    EXPECT_EQ(terminal.read_line(), longest);
    // The carriage return of a cut line is not taken for its line end.
    EXPECT_EQ(terminal.read_line(), longest + "b");
    EXPECT_EQ(terminal.read_line(), "north");
    EXPECT_EQ(terminal.read_line(), std::nullopt);
  }
  std::fclose(out);
}

// A keyboard whose reading fails (a closed terminal gives EIO, which the
// C++ library throws) ends the input instead of escaping as an exception.
TEST(AnsiTerminal, AKeyboardThatCannotBeReadEndsTheInput) {
  class Broken : public std::streambuf {
   protected:
    int_type underflow() override { throw std::ios_base::failure("read error"); }
  } broken;
  std::istream in(&broken);
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  {
    AnsiTerminal terminal({}, out, in);
    EXPECT_EQ(terminal.read_line(), std::nullopt);
  }
  std::fclose(out);
}

}  // namespace

namespace {

TEST(AnsiTerminal, AScreenThatCannotBeWrittenEndsTheRunAtTheNextQuestion) {
  std::FILE* full = std::fopen("/dev/full", "w");
  if (full == nullptr) GTEST_SKIP() << "no /dev/full";
  std::istringstream in("north\n");
  for (AnsiTerminal::Mode mode : {AnsiTerminal::Mode{},
                                  AnsiTerminal::Mode{.escapes = true, .fit = true}}) {
    AnsiTerminal terminal(mode, full, in);
    terminal.write("DIRECTION ? ");
    try {
      terminal.read_line();
      ADD_FAILURE() << "the question was asked on a full screen";
    } catch (const ScreenFailed& failure) {
      EXPECT_EQ(screen_failure_text(failure.error_number),
                "the screen cannot be written (Disk full)");
    }
    EXPECT_FALSE(terminal.finish());
  }
  std::fclose(full);
}

TEST(AnsiTerminal, AFittedScreenHoldsALongDayUntilEnterAndKeepsItsHead) {
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  // Enter turns each page; then the answer.
  std::istringstream in("\n\nnorth\n");
  std::optional<std::string> answer;
  {
    AnsiTerminal terminal({.escapes = true, .fit = true, .page = true}, out, in);
    terminal.set_window_size([] { return WindowSize{40, 6}; });
    terminal.clear();
    terminal.write("Vertical:J 1");
    terminal.new_line();
    terminal.mark_page_head();
    for (int i = 1; i <= 6; ++i) {
      terminal.write("NORTH:    Rolling PLAINS of tall grass, line " + std::to_string(i));
      terminal.new_line();
    }
    terminal.write("DIRECTION ? ");
    answer = terminal.read_line();
  }
  std::rewind(out);
  std::string bytes;
  for (int c; (c = std::fgetc(out)) != EOF;) bytes += static_cast<char>(c);
  std::fclose(out);
  EXPECT_EQ(answer, "north");
  EXPECT_EQ(bytes,
            "\x1b[H\x1b[2J"
            "Vertical:J 1\n"
            "NORTH:    Rolling PLAINS of tall grass,\n"
            "          line 1\n"
            "NORTH:    Rolling PLAINS of tall grass,\n"
            "          line 2\n" +
                std::string(WindowScreen::kMorePrompt) +
                "\x1b[H\x1b[2J"
                "Vertical:J 1\n"
                "NORTH:    Rolling PLAINS of tall grass,\n"
                "          line 3\n"
                "NORTH:    Rolling PLAINS of tall grass,\n"
                "          line 4\n" +
                std::string(WindowScreen::kMorePrompt) +
                "\x1b[H\x1b[2J"
                "Vertical:J 1\n"
                "NORTH:    Rolling PLAINS of tall grass,\n"
                "          line 5\n"
                "NORTH:    Rolling PLAINS of tall grass,\n"
                "          line 6\n"
                "DIRECTION ? ");
}

// The screen's bytes go straight to the descriptor only while the stream
// holds none of its own: what the stream still holds is written first.
TEST(AnsiTerminal, WhatTheStreamStillHoldsGoesBeforeTheScreensBytes) {
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  ASSERT_EQ(std::setvbuf(out, nullptr, _IOFBF, 4096), 0);
  std::istringstream in("north\n");
  {
    AnsiTerminal terminal({}, out, in);
    std::fputs("held by the stream ", out);
    terminal.write("Day");
    terminal.new_line();
    terminal.flush();
    terminal.write("? ");
    EXPECT_EQ(terminal.read_line(), "north");
    terminal.write("Night");
  }
  std::rewind(out);
  std::string bytes;
  for (int c; (c = std::fgetc(out)) != EOF;) bytes += static_cast<char>(c);
  std::fclose(out);
  EXPECT_EQ(bytes, "held by the stream Day\n? Night");
}

// The console prints a line's pieces straight into the text of a terminal
// that only gathers it: the bytes are those the terminal would have made of
// each piece, colours in their places, and a cleared plain screen still
// knows whether the console left a line unfinished.
TEST(AnsiTerminal, AConsolePrintingIntoTheGatheredTextMakesTheSameBytes) {
  struct Case {
    AnsiTerminal::Mode mode;
    std::string expected;
  };
  const Case cases[] = {
      {{.echo = true},
       "YEAR= 585  JDAY= 84\nSEASON:    Winter           Rain\n"
       "Half\n? n\nAfter the answer\n"},
      {{.escapes = true, .colour = true},
       "\x1b[H\x1b[2JYEAR= 585  JDAY= 84\nSEASON:    Winter           \x1b[0;7mRain\x1b[0m\n"
       "Half\x1b[H\x1b[2J? After the answer\n\x1b[H\x1b[2J"},
  };
  for (const Case& c : cases) {
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    std::istringstream in("n\n");
    {
      AnsiTerminal terminal(c.mode, out, in);
      Console console(terminal);
      console.clear_screen();
      {
        PrintCursor::Line line(console, 20, 4);
        line.item("YEAR=", Ending::kJoin);
        line.item(" 585 ", Ending::kJoin);
        line.item("JDAY=", Ending::kJoin, 12);
        line.item(" 84", Ending::kEndOfLine);
      }
      {
        PrintCursor::Line line(console, 20, 3);
        line.item("SEASON:", Ending::kJoin);
        line.item("Winter", Ending::kNextZone, 12);
        line.put_then([&] { console.set_colour(kReverse); });
        line.item("Rain", Ending::kJoin);
        line.put_then([&] { console.set_colour(kNormal); });
      }
      console.end_line();
      // A line left half printed is ended before a plain screen is cleared.
      console.print("Half", Ending::kJoin);
      console.clear_screen();
      EXPECT_EQ(console.ask_text(""), "n");
      console.print("After the answer");
      // A plain screen at the start of a line is cleared without a new line.
      console.clear_screen();
    }
    std::rewind(out);
    std::string bytes;
    for (int ch; (ch = std::fgetc(out)) != EOF;) bytes += static_cast<char>(ch);
    std::fclose(out);
    EXPECT_EQ(bytes, c.expected);
  }
}

}  // namespace

}  // namespace hexwend
