/*
 * Checks how PrintCursor places text by printing into devices that keep what they receive, then
 * comparing the kept text and the cursor column with expected ones. The tests with tables pin down
 * one rule at a time: endings, zones, tabs and the breaking of long items. A larger test feeds the
 * same generated lines to a plain model of the rules and to PrintCursor::Line, and wants identical
 * output. A Line is held in an inner block and its result is read after that block, because its
 * text is only sure to have arrived once it is destroyed.
 */
#include "console/print_cursor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "console/text_file.h"

namespace hexwend {

namespace {

// A device that keeps what it is given, line ends as '\n'.
class Recorder : public PrintCursor {
 public:
  explicit Recorder(int width) : PrintCursor(width) {}
  std::string out;
  // Counts the calls of put alone, line ends left out, so that a test can tell one gathered piece
  // from several.
  int puts = 0;

 protected:
  void put(std::string_view text) override {
    out += text;
    ++puts;
  }
  void put_new_line() override { out += '\n'; }
};

// A channel that keeps what a text file writes to it.
class KeptChannel : public OutputChannel {
 public:
  std::string written;
  FileStatus write(std::string_view text) override {
    written += text;
    return succeeded();
  }
  FileStatus flush() override { return succeeded(); }
  FileStatus close() override { return succeeded(); }
};

constexpr int kScreen = 80;
// Width 0 stands for no right edge: items are not broken, tabs are not held back and zones go on
// without limit.
constexpr int kFile = 0;

std::string xs(int n) { return std::string(n, 'x'); }
std::string spaces(int n) { return std::string(n, ' '); }

TEST(PrintCursor, EachEndingLeavesTheCursorWhereItBelongs) {
  static const struct {
    Ending ending;
    const char* out;
    int column;
  } cases[] = {
      {Ending::kEndOfLine, "abc\n", 1},
      {Ending::kJoin, "abc", 4},
      {Ending::kNextZone, "abc           ", 15},
  };
  for (const auto& c : cases) {
    Recorder device(kScreen);
    device.print("abc", c.ending);
    EXPECT_EQ(device.out, c.out) << static_cast<int>(c.ending);
    EXPECT_EQ(device.column(), c.column) << static_cast<int>(c.ending);
  }
}

TEST(PrintCursor, ZonesStartEveryFourteenColumns) {
  Recorder device(kScreen);
  int starts[5];
  for (int& start : starts) {
    start = device.column();
    device.print("a", Ending::kNextZone);
  }
  EXPECT_EQ(std::vector<int>(starts, starts + 5), (std::vector<int>{1, 15, 29, 43, 57}));
  // From zone 57 the next start, 71, leaves only 10 columns: a new line.
  EXPECT_EQ(device.column(), 1);
  EXPECT_EQ(device.out.back(), '\n');
  // Four zones of 14 columns come before the fifth "a", so it stands at offset 56 with the line
  // end right after it.
  EXPECT_EQ(device.out.find("a\n"), 56u);
}

TEST(PrintCursor, ZoneFromAColumn) {
  static const struct {
    int width;
    int item;  // characters printed before the zone ending
    // A zone is taken only if all its 14 columns fit. After 45 characters the next start is 57,
    // which ends at 70; after 60 it is 71, which would end at 84, so the screen gets a new line
    // while the file goes on to 71.
    int column;
  } cases[] = {
      {kScreen, 1, 15}, {kScreen, 13, 15}, {kScreen, 20, 29}, {kScreen, 30, 43}, {kScreen, 45, 57},
      {kScreen, 60, 1}, {kScreen, 70, 1},  {kFile, 60, 71},   {kFile, 80, 85},   {kFile, 200, 211},
  };
  for (const auto& c : cases) {
    Recorder device(c.width);
    device.print(xs(c.item), Ending::kNextZone);
    EXPECT_EQ(device.column(), c.column) << "width " << c.width << ", item " << c.item;
    bool new_line = device.out.find('\n') != std::string::npos;
    // Each case prints at least one character, so column 1 can only be reached through a line end.
    EXPECT_EQ(new_line, c.column == 1) << "width " << c.width << ", item " << c.item;
  }
}

TEST(PrintCursor, TabWritesSpacesOrBeginsANewLine) {
  static const struct {
    int width;
    int from;
    int to;
    // A tab to a column already passed goes to that column on the next line: from 20 to 12 gives a
    // line end and 11 spaces. A tab to the current column writes nothing.
    std::string out;  // after the text that brought the cursor to `from`
  } cases[] = {
      {kScreen, 20, 12, "\n" + spaces(11)},
      {kScreen, 1, 31, spaces(30)},
      {kScreen, 12, 12, ""},
      {kScreen, 5, 1, "\n"},
      {kScreen, 10, 11, " "},
      {kFile, 100, 90, "\n" + spaces(89)},
      {kFile, 1, 100, spaces(99)},
  };
  for (const auto& c : cases) {
    Recorder device(c.width);
    device.print(xs(c.from - 1), Ending::kJoin);
    device.tab(c.to);
    EXPECT_EQ(device.out, xs(c.from - 1) + c.out) << "from " << c.from << " to " << c.to;
    EXPECT_EQ(device.column(), c.to) << "from " << c.from << " to " << c.to;
  }
}

TEST(PrintCursor, OnTheScreenAnItemThatDoesNotFitBeginsANewLine) {
  static const struct {
    // With 74 characters before it, an item of 6 fills the row exactly and stays, while one of 7
    // moves down whole. An item wider than the screen also moves down first, and only then is cut
    // into rows of 80.
    int before;  // characters already on the line
    std::string item;
    std::string out;
  } cases[] = {
      {74, "abcdefg", xs(74) + "\nabcdefg"},
      {74, "abcdef", xs(74) + "abcdef"},
      {76, " 585 ", xs(76) + "\n 585 "},
      {75, " 585 ", xs(75) + " 585 "},
      {0, xs(100), xs(80) + "\n" + xs(20)},
      {9, xs(100), xs(9) + "\n" + xs(80) + "\n" + xs(20)},
      {0, xs(200), xs(80) + "\n" + xs(80) + "\n" + xs(40)},
  };
  for (const auto& c : cases) {
    Recorder device(kScreen);
    device.print(xs(c.before), Ending::kJoin);
    device.print(c.item, Ending::kJoin);
    EXPECT_EQ(device.out, c.out) << c.before << " then " << c.item.size();
  }
}

TEST(PrintCursor, InAFileALineIsNeverBroken) {
  static const struct {
    int before;
    int item;
  } cases[] = {{74, 7}, {0, 100}, {9, 100}, {0, 200}, {300, 5}};
  for (const auto& c : cases) {
    Recorder device(kFile);
    device.print(xs(c.before), Ending::kJoin);
    device.print(xs(c.item), Ending::kJoin);
    EXPECT_EQ(device.out, xs(c.before + c.item)) << c.before << " then " << c.item;
    EXPECT_EQ(device.column(), c.before + c.item + 1) << c.before << " then " << c.item;
  }
}

// One item of a line, with the tab before it (0 for none).
struct LineItem {
  std::string text;
  Ending ending;
  int tab;
};

// Lines of every kind a report may hold, made from a fixed seed: tabs
// forward, backward and past the edge, zones near the right edge, items that
// do not fit and items wider than the screen, line ends in the middle.
std::vector<std::vector<LineItem>> made_up_lines() {
  uint32_t seed = 12345;
  auto next = [&seed](uint32_t below) {
    // Unsigned arithmetic wraps by definition, so the fixed seed gives the same lines on every
    // platform.
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % below;
  };
  static const int kTabs[] = {0, 0, 0, 1, 11, 12, 23, 29, 50, 79, 80, 81, 150};
  static const Ending kEndings[] = {Ending::kJoin, Ending::kJoin, Ending::kNextZone,
                                    Ending::kEndOfLine};
  std::vector<std::vector<LineItem>> lines;
  for (int n = 0; n < 3000; ++n) {
    std::vector<LineItem> line;
    size_t items = 1 + next(12);
    for (size_t i = 0; i < items; ++i) {
      // About one item in ten may reach 199 characters, to run over several rows; the others have
      // 0 to 19, so empty items occur too.
      uint32_t length = next(10) == 0 ? next(200) : next(20);
      // Braces evaluate their parts from left to right, which fixes the order of the draws for
      // letter, ending and tab.
      line.push_back({std::string(length, static_cast<char>('a' + next(26))),
                      kEndings[next(4)], kTabs[next(13)]});
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

// The printing rules written out plainly, an item at a time, to hold the
// cursor's gathered lines to.
class PlainRules {
 public:
  explicit PlainRules(int width) : width_(width) {}
  std::string out;
  int column = 1;

  void tab(int to) {
    // The tab is held to the edge first: 150 on a screen of 80 becomes 80. If the row is already
    // full, the cursor is at 81, so even that tab begins a new line.
    if (width_ != 0 && to > width_) to = width_;
    if (to < 1) to = 1;
    if (column > to) end_line();
    while (column < to) put(" ");
  }
  void print(std::string_view item, Ending ending) {
    // An empty item never moves the cursor down, even when the row is full.
    if (width_ != 0 && !item.empty() && column > 1 &&
        static_cast<int>(item.size()) > width_ - column + 1) {
      end_line();
    }
    while (width_ != 0 && static_cast<int>(item.size()) > width_ - column + 1) {
      // The cursor is at column 1 whenever this loop runs, so the room is the full width: 200
      // characters give rows of 80, 80 and 40. A rest of exactly 80 stays unbroken and leaves the
      // column at 81.
      size_t room = static_cast<size_t>(width_ - column + 1);
      put(item.substr(0, room));
      item.remove_prefix(room);
      end_line();
    }
    put(item);
    if (ending == Ending::kEndOfLine) {
      end_line();
    } else if (ending == Ending::kNextZone) {
      // The next start lies strictly after the cursor: column 14 leads to 15, but column 15 leads
      // to 29.
      int next = ((column - 1) / 14 + 1) * 14 + 1;
      if (width_ != 0 && next + 13 > width_) {
        end_line();
      } else {
        while (column < next) put(" ");
      }
    }
  }

 private:
  void put(std::string_view text) {
    out += text;
    column += static_cast<int>(text.size());
  }
  void end_line() {
    out += '\n';
    column = 1;
  }
  int width_;
};

TEST(PrintCursor, ALineGatheredPutsWhatThePrintingRulesSay) {
  const std::vector<std::vector<LineItem>> lines = made_up_lines();
  for (int width : {kScreen, kFile}) {
    PlainRules one_by_one(width);
    Recorder gathered(width);
    for (size_t n = 0; n < lines.size(); ++n) {
      for (const LineItem& item : lines[n]) {
        // Zero means no tab here and must be skipped, as the model would take it for column 1.
        if (item.tab != 0) one_by_one.tab(item.tab);
        one_by_one.print(item.text, item.ending);
      }
      {
        size_t bytes = 0;
        for (const LineItem& item : lines[n]) bytes += item.text.size();
        PrintCursor::Line line(gathered, bytes, lines[n].size());
        for (const LineItem& item : lines[n]) line.item(item.text, item.ending, item.tab);
      }
      // Both outputs grow over all the lines, and a line may begin in the middle of a row. One
      // difference would spoil every later comparison, so the test stops at the first.
      ASSERT_EQ(gathered.out, one_by_one.out) << "width " << width << ", line " << n;
      ASSERT_EQ(gathered.column(), one_by_one.column) << "width " << width << ", line " << n;
    }
  }
}

TEST(PrintCursor, ALineThatFitsReachesTheDeviceInOnePiece) {
  Recorder device(kScreen);
  {
    PrintCursor::Line line(device, 20, 4);
    line.item("YEAR=", Ending::kJoin);
    line.item(" 585 ", Ending::kJoin);
    line.item("JDAY=", Ending::kJoin, 12);
    line.item(" 31 ", Ending::kNextZone);
    // Nothing may reach the device while the line is still held.
    EXPECT_EQ(device.puts, 0);
  }
  EXPECT_EQ(device.puts, 1);
  // The tab to 12 adds one space after column 11, and the zone ending adds eight from column 21 to
  // 29; these spaces belong to the same single piece.
  EXPECT_EQ(device.out, "YEAR= 585  JDAY= 31         ");
  EXPECT_EQ(device.column(), 29);
  // What is printed next follows what the line left, in order.
  device.print("x", Ending::kEndOfLine);
  EXPECT_EQ(device.out, "YEAR= 585  JDAY= 31         x\n");
}

TEST(PrintCursor, ALineInATextFileGoesStraightIntoItsText) {
  KeptChannel channel;
  TextFile file(channel);
  file.print("Day:", Ending::kJoin);
  {
    PrintCursor::Line line(file, 12, 3);
    line.item("Wind: ", Ending::kJoin, 0);
    line.item("Calm", Ending::kNextZone, 0);
    line.item("next", Ending::kEndOfLine, 30);
  }
  file.print("after", Ending::kEndOfLine);
  EXPECT_TRUE(file.hand_over());
  // The line starts at column 5, after "Day:". "Calm" ends with the cursor at 15, so the zone
  // ending leads to 29 and the tab to 30 adds one more: 15 spaces in all. Line ends arrive in the
  // channel as "\r\n".
  EXPECT_EQ(channel.written, "Day:Wind: Calm               next\r\nafter\r\n");
}

}  // namespace

}  // namespace hexwend
