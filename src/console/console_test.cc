/*
 * Runs a Console on a ScriptedTerminal, which is given the typed lines beforehand and keeps the
 * screen, so that tests can check both the value returned and what was shown. Where an answer is
 * to be refused and the question then settled, the script holds a good answer after it; without
 * one the repeated question would run out of input and throw InputEnded. An expected screen that
 * ends in an empty string shows the new line begun by the last Enter.
 */
#include "console/console.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/file_error.h"
#include "console/number_text.h"
#include "testing/scripted_terminal.h"

namespace hexwend {

namespace {

using Lines = std::vector<std::string>;

TEST(Console, AQuestionEndsWithQuestionMarkAndSpaceEvenWithoutAPrompt) {
  ScriptedTerminal terminal({"Bob", "Ann"});
  Console console(terminal);
  EXPECT_EQ(console.ask_text("NAME"), "Bob");
  EXPECT_EQ(console.ask_text(""), "Ann");
  EXPECT_EQ(terminal.screen(), (Lines{"NAME? Bob", "? Ann", ""}));
  // The typed line ended with Enter, so the next item starts a line.
  console.print("x", Ending::kJoin);
  EXPECT_EQ(terminal.screen().back(), "x");
}

// Spaces around an unquoted item and a tab before it are dropped, but a tab after it stays. Quotes
// keep commas and outer spaces, and a missing closing quote is forgiven. An empty line counts as
// one empty item.
TEST(Console, TextAnswers) {
  static const struct {
    const char* typed;
    const char* stored;
  } cases[] = {
      {"abc", "abc"},
      {"   abc   ", "abc"},
      {"\tabc", "abc"},
      {"abc\t", "abc\t"},
      {"", ""},
      {"\"a, b\"", "a, b"},
      {"\"  padded  \"", "  padded  "},
      {" \"quoted\"  ", "quoted"},
      {"\"unclosed", "unclosed"},
      {"two words", "two words"},
  };
  for (const auto& c : cases) {
    ScriptedTerminal terminal({c.typed});
    Console console(terminal);
    EXPECT_EQ(console.ask_text("Q"), c.stored) << "[" << c.typed << "]";
    EXPECT_EQ(terminal.screen().size(), 2u) << "[" << c.typed << "]";
  }
}

TEST(Console, ATextAnswerOfOtherThanOneItemIsAskedAgain) {
  // A comma always parts two items here, even when one or both are empty, as in "x," and ",". Text
  // straight after a closing quote spoils the line too.
  static const char* const cases[] = {"a,b", "\"a\"b", "x,", ",", "\"a\",\"b\""};
  for (const char* typed : cases) {
    ScriptedTerminal terminal({typed, "ok"});
    Console console(terminal);
    EXPECT_EQ(console.ask_text("Q"), "ok") << typed;
    EXPECT_EQ(terminal.screen(),
              (Lines{std::string("Q? ") + typed, "Redo from start", "Q? ok", ""}))
        << typed;
  }
}

TEST(Console, NumberAnswers) {
  // The letter d marks an exponent just as e does, so "1d2" is 100.
  static const struct {
    const char* typed;
    double value;
  } cases[] = {
      {"12", 12},  {" -3.5 ", -3.5}, {"1E3", 1000},    {"1d2", 100},
      {".5", 0.5}, {"+7", 7},        {"2.5e-1", 0.25}, {"007", 7},
  };
  for (const auto& c : cases) {
    ScriptedTerminal terminal({c.typed});
    Console console(terminal);
    EXPECT_EQ(console.ask_number("N"), c.value) << "[" << c.typed << "]";
    EXPECT_EQ(terminal.keys_left(), 0u) << "[" << c.typed << "]";
  }
}

// An empty line to a number question is asked again rather than taken as 0.
TEST(Console, ANumberAnswerThatIsNotOneNumberIsAskedAgain) {
  // "12,5" fails as two items, while "1 2" is a single item that is no number; both lead to the
  // same redo.
  static const char* const cases[] = {"", "abc", "12,5", "1.2.3", "12abc", "e5", "-", "1 2", "."};
  for (const char* typed : cases) {
    ScriptedTerminal terminal({typed, "4"});
    Console console(terminal);
    EXPECT_EQ(console.ask_number("N"), 4) << "[" << typed << "]";
    EXPECT_EQ(terminal.screen(), (Lines{std::string("N? ") + typed, "Redo from start", "N? 4", ""}))
        << "[" << typed << "]";
  }
}

TEST(Console, ANumberTheCallerRefusesIsAskedAgain) {
  ScriptedTerminal terminal({"-1", "0", "5"});
  Console console(terminal);
  EXPECT_EQ(console.ask_number("N", [](double v) { return v > 0; }), 5);
  EXPECT_EQ(terminal.screen(),
            (Lines{"N? -1", "Redo from start", "N? 0", "Redo from start", "N? 5", ""}));
}

TEST(Console, SixteenBitAnswersRoundHalfToEvenAndStayInRange) {
  // Range is judged after rounding: 32767.5 lies halfway, goes to the even 32768 and is refused as
  // one too many.
  static const struct {
    const char* typed;
    int value;  // first answer accepted, or the fallback 7 after a redo
    bool redo;
  } cases[] = {
      {"2.5", 2, false},       {"3.5", 4, false},         {"-2.5", -2, false},
      {"32767", 32767, false}, {"-32768", -32768, false}, {"40000", 7, true},
      {"32767.5", 7, true},    {"-32769", 7, true},       {"1e9", 7, true},
  };
  for (const auto& c : cases) {
    ScriptedTerminal terminal({c.typed, "7"});
    Console console(terminal);
    EXPECT_EQ(console.ask_int16("N"), c.value) << c.typed;
    EXPECT_EQ(terminal.screen()[1] == "Redo from start", c.redo) << c.typed;
  }
}

TEST(Console, SingleAnswersBeyondTheRangeOfASingleAreAskedAgain) {
  // Both refused values are ordinary doubles; only the largest single, about 3.4e38, rules them
  // out.
  ScriptedTerminal terminal({"1e39", "-1e39", "2.5"});
  Console console(terminal);
  EXPECT_EQ(console.ask_single("N"), 2.5f);
  EXPECT_EQ(terminal.screen(),
            (Lines{"N? 1e39", "Redo from start", "N? -1e39", "Redo from start", "N? 2.5", ""}));
}

// A line longer than any answer is refused whole, whatever it holds, before
// it is split into items.
TEST(Console, ALineLongerThanAnyAnswerIsAskedAgain) {
  std::string longest(kLongestAnswer, 'a');
  // The limit counts the typed line, not the item: the quoted text would fit by itself, but its
  // two quotes make the line too long. Text is refused twice before the longest line passes, and
  // the number question once before 7, which gives the three redos counted below.
  ScriptedTerminal terminal({longest + "a", "\"" + longest + "\"", longest, "1" + longest, "7"});
  Console console(terminal);
  EXPECT_EQ(console.ask_text("Q"), longest);
  EXPECT_EQ(console.ask_number("N"), 7);
  std::vector<std::string> screen = terminal.screen();
  size_t redone = 0;
  for (const std::string& line : screen) redone += line == "Redo from start";
  EXPECT_EQ(redone, 3u);
}

TEST(Console, EndOfInputThrowsInsteadOfAskingForever) {
  using Script = std::vector<std::string>;
  for (const Script& script : {Script{}, Script{"1,2"}, Script{"a,b", "\"c\"d"}}) {
    ScriptedTerminal terminal(script);
    Console console(terminal);
    EXPECT_THROW(console.ask_text("Q"), InputEnded) << script.size();
  }
  // "40000" is a number but not a 16-bit one, so it uses up the script just as "abc" does.
  for (const Script& script : {Script{}, Script{"abc"}, Script{"1,2", ""}, Script{"40000"}}) {
    ScriptedTerminal terminal(script);
    Console console(terminal);
    EXPECT_THROW(console.ask_int16("N"), InputEnded) << script.size();
  }
}

TEST(Console, ClearScreenColourAndBell) {
  ScriptedTerminal terminal;
  Console console(terminal);
  console.print("abc", Ending::kJoin);
  console.clear_screen();
  // Clearing put the column back to 1, so the tab needs only four spaces to reach column 5. They
  // are put before the colour changes, which is why column 4 stays normal and the h in column 5 is
  // reversed.
  console.tab(5);
  console.set_colour(kReverse);
  console.print("hi", Ending::kJoin);
  console.beep();
  EXPECT_EQ(terminal.screen(), (Lines{"    hi"}));
  EXPECT_EQ(terminal.colour_at(0, 5), kReverse);
  EXPECT_EQ(terminal.colour_at(0, 4), kNormal);
  EXPECT_EQ(terminal.clears(), 1);
  EXPECT_EQ(terminal.bells(), 1);
}

TEST(Console, ANumberNeverTouchesTheTextAroundIt) {
  ScriptedTerminal terminal;
  Console console(terminal);
  console.print("YEAR=", Ending::kJoin);
  // A number brings its own spacing: 585 has a space on both sides, while in -.5 the minus sign
  // takes the place of the leading one.
  console.print(integer_text(585), Ending::kJoin);
  console.print("WATER=", Ending::kJoin);
  console.print(single_text(-0.5f), Ending::kJoin);
  console.print("END", Ending::kJoin);
  EXPECT_EQ(terminal.screen(), (Lines{"YEAR= 585 WATER=-.5 END"}));
}

TEST(Console, ThePromptFollowsTheLineFitRule) {
  ScriptedTerminal terminal({"y"});
  Console console(terminal);
  // The 75 dashes and the 5 letters fill the 80 columns exactly. The "? " is printed as an item of
  // its own, finds no room and moves to the next line.
  console.print(std::string(75, '-'), Ending::kJoin);
  console.ask_text("ABCDE");
  EXPECT_EQ(terminal.screen(), (Lines{std::string(75, '-') + "ABCDE", "? y", ""}));
}

}  // namespace

}  // namespace hexwend
