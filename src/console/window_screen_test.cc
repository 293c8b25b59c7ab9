/*
 * Checks WindowScreen through the bytes it appends to a string. The helper day builds a screen
 * with a marked head, body lines and an open question; draw or redraw turns it into bytes, and
 * pages_of cuts these at each clearing of the window into pages of rows. The tests then compare
 * pages, rows and the number of waits. Sizes are given as columns, then rows.
 */
#include "console/window_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kClear = "\x1b[H\x1b[2J";

// The bytes drawn split into what each window showed: a page ends where the
// window is cleared, and its rows are split at the line ends.
std::vector<std::vector<std::string>> pages_of(const std::string& drawn) {
  std::vector<std::vector<std::string>> pages;
  // Bytes before the first clearing belong to no page, and without a clearing the result is empty.
  size_t at = drawn.find(kClear);
  while (at != std::string::npos) {
    size_t start = at + std::string(kClear).size();
    size_t next = drawn.find(kClear, start);
    std::string page = drawn.substr(start, next == std::string::npos ? next : next - start);
    std::vector<std::string> rows{""};
    for (char c : page) {
      if (c == '\n') {
        // A line end opens a new row at once, so a page that ends with one has an empty last row,
        // where the cursor stands.
        rows.emplace_back();
      } else {
        rows.back() += c;
      }
    }
    pages.push_back(rows);
    at = next;
  }
  return pages;
}

// A day: two lines of head, `body` lines below it, and the question.
WindowScreen day(int body) {
  // Without colour the rows hold plain text that can be compared directly.
  WindowScreen screen(false);
  // The clear makes the first draw start by clearing the window, which pages_of needs to find the
  // first page.
  screen.clear();
  for (const char* head : {"Vertical:J 1", "YEAR= 585"}) {
    screen.write(head, kNormal);
    screen.new_line();
  }
  screen.mark_head();
  for (int i = 1; i <= body; ++i) {
    screen.write("line " + std::to_string(i), kNormal);
    screen.new_line();
  }
  screen.write("DIRECTION ? ", kNormal);
  return screen;
}

TEST(WindowScreen, APageTooLongIsHeldWithItsHeadAboveEachPart) {
  WindowScreen screen = day(12);
  std::string drawn;
  std::string out;
  int waits = 0;
  screen.draw(out, {40, 8}, [&](std::string& shown) {
    drawn += shown;
    // draw goes on appending to the same string after the wait; left uncleared, the earlier pages
    // would be counted twice.
    shown.clear();
    ++waits;
  });
  drawn += out;
  std::vector<std::vector<std::string>> pages = pages_of(drawn);
  ASSERT_EQ(pages.size(), 3u) << drawn;
  EXPECT_EQ(waits, 2);
  std::vector<std::string> body;
  for (size_t p = 0; p < pages.size(); ++p) {
    const std::vector<std::string>& rows = pages[p];
    EXPECT_LE(rows.size(), 8u) << "page " << p << " runs past the window";
    EXPECT_EQ(rows[0], "Vertical:J 1") << "page " << p;
    EXPECT_EQ(rows[1], "YEAR= 585") << "page " << p;
    bool last = p + 1 == pages.size();
    EXPECT_EQ(rows.back(), last ? "DIRECTION ? " : WindowScreen::kMorePrompt) << "page " << p;
    // The two head rows and the last row, prompt or question, are left out, so only body lines are
    // gathered.
    body.insert(body.end(), rows.begin() + 2, rows.end() - 1);
  }
  std::vector<std::string> expected;
  for (int i = 1; i <= 12; ++i) expected.push_back("line " + std::to_string(i));
  EXPECT_EQ(body, expected) << "every line once, in order";
}

TEST(WindowScreen, WhatFitsOrHasNoHeadIsNeverHeld) {
  struct Case {
    int body;
    bool head;
    WindowSize size;
    const char* why;
  };
  // The first case takes 2 + 5 + 1 = 8 rows, and one more line would be held. The last has 4 rows,
  // where holding needs the 2 of the head and 3 more.
  const Case cases[] = {
      {5, true, {40, 8}, "head, five lines and the question fill the window exactly"},
      {30, false, {40, 8}, "a dialogue without a head scrolls"},
      {30, true, {40, 0}, "a window of unknown height"},
      {30, true, {40, 4}, "a window too small for the head and two more rows"},
  };
  for (const Case& c : cases) {
    WindowScreen screen = c.head ? day(c.body) : WindowScreen(false);
    if (!c.head) {
      screen.clear();
      for (int i = 0; i < c.body; ++i) {
        screen.write("Redo from start", kNormal);
        screen.new_line();
      }
    }
    std::string drawn;
    int waits = 0;
    screen.draw(drawn, c.size, [&](std::string&) { ++waits; });
    EXPECT_EQ(waits, 0) << c.why;
    EXPECT_EQ(pages_of(drawn).size(), 1u) << c.why;
  }
}

TEST(WindowScreen, ARedrawFitsTheScreenToTheNewWindowAndKeepsTheHead) {
  WindowScreen screen = day(10);
  std::string drawn;
  // redraw shows only lines that were drawn before, so everything is drawn first, with no height
  // and no wait to hold it.
  screen.draw(drawn, {80, 0}, nullptr);
  drawn.clear();
  // Of the 6 rows the head takes 2 and the question 1, which leaves 3 for the last body lines.
  screen.redraw(drawn, {40, 6});
  std::vector<std::vector<std::string>> pages = pages_of(drawn);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0], (std::vector<std::string>{"Vertical:J 1", "YEAR= 585", "line 8", "line 9",
                                                "line 10", "DIRECTION ? "}));
  EXPECT_EQ(screen.cursor_row({40, 6}, '\1'), "DIRECTION ? ");
}

TEST(WindowScreen, TheCursorRowOfAWrappedQuestionIsItsLastRowWithItsColours) {
  WindowScreen screen(true);
  screen.clear();
  screen.write("Travel through the FOREst ", kNormal);
  screen.write("today", kReverse);
  screen.write(" ? ", kNormal);
  // The last row keeps the space that ends the question, and each span brings its own colour
  // sequence, the normal ones too.
  EXPECT_EQ(screen.cursor_row({20, 25}, '\1'),
            "\1\x1b[0m\1FOREst \1\x1b[0;7m\1today\1\x1b[0m\1 ? ");
}

TEST(WindowScreen, TheTypedAnswerEndsTheLineAndTakesItsRows) {
  WindowScreen screen = day(3);
  std::string drawn;
  screen.draw(drawn, {20, 25}, nullptr);
  // "DIRECTION ? " and 20 typed letters take two rows of 20 columns.
  std::string out;
  screen.end_typed_line(std::string(20, 'n'), false, out, {20, 25});
  EXPECT_EQ(out, std::string(20, 'n') + "\n") << "drawn when the keyboard did not show it";
  // This new text is not drawn before the redraw, so the cursor's row stays empty there.
  screen.write("Redo from start", kNormal);
  drawn.clear();
  screen.redraw(drawn, {20, 25});
  std::vector<std::vector<std::string>> pages = pages_of(drawn);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].back(), "");
  // A finished line is wrapped without the space kept for an open question, so none follows the
  // question mark.
  EXPECT_EQ(pages[0][pages[0].size() - 3], "DIRECTION ?");
  EXPECT_EQ(pages[0][pages[0].size() - 2], "nnnnnnnnnnnnnnnnnnnn");
}

}  // namespace
