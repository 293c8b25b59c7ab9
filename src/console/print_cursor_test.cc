#include "console/print_cursor.h"

#include <gtest/gtest.h>

#include <string>

namespace hexwend {

namespace {

// A device that keeps what it is given, line ends as '\n'.
class Recorder : public PrintCursor {
 public:
  explicit Recorder(int width) : PrintCursor(width) {}
  std::string out;

 protected:
  void put(std::string_view text) override { out += text; }
  void put_new_line() override { out += '\n'; }
};

constexpr int kScreen = 80;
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
  EXPECT_EQ(device.out.find("a\n"), 56u);
}

TEST(PrintCursor, ZoneFromAColumn) {
  static const struct {
    int width;
    int item;  // characters printed before the zone ending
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
    EXPECT_EQ(new_line, c.column == 1) << "width " << c.width << ", item " << c.item;
  }
}

TEST(PrintCursor, TabWritesSpacesOrBeginsANewLine) {
  static const struct {
    int width;
    int from;
    int to;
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

}  // namespace

}  // namespace hexwend
