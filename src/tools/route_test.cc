/*
 * Checks how positions are read from a transcript and from a saved game, and which hexes touch.
 * The transcript tests feed whole, unusable and torn position lines to the reader and look at its
 * positions, errors and warnings. The same impossible numbers are given to both readers, since
 * both must refuse them. The last test needs no text: it pins the neighbour rule on pairs of
 * hexes.
 */
#include "tools/route.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The labels "D 4" and 86 name the same hex as the numbers 82 and 45, and the tests expect the
// numbers. Lines of other kinds stand between the positions and must not add any.
constexpr const char* kTranscript =
    "This is the beginning of file trip.txt\r\n"
    "Vertical:D 4          Diagonal: 86   Numeric Vertical= 82   Horizontal= 45 \r\n"
    "YEAR:  585\r\n"
    "Direction: NE\r\n"
    "=========================================\r\n"
    "Mounted Toggle On [Move*2 (Max 30)] \r\n"
    "Vertical:C 4          Diagonal: 85   Numeric Vertical= 81   Horizontal= 45 \r\n"
    "Vertical:C 4          Diagonal: 85   Numeric Vertical= 81   Horizontal= 45 \r\n";

TEST(RouteTest, ReadsThePositionOfEveryDay) {
  RouteRead route = read_transcript_route(kTranscript, "trip.txt");
  ASSERT_TRUE(route.errors.empty()) << route.errors.front().text();
  // The last two lines are the same hex, and both count: a day without a move keeps its own entry.
  ASSERT_EQ(route.positions.size(), 3u);
  EXPECT_EQ(route.positions[0], (HexPosition{82, 45}));
  EXPECT_EQ(route.positions[1], (HexPosition{81, 45}));
}

TEST(RouteTest, RefusesPositionLinesItCannotUse) {
  const struct {
    const char* text;
    int line;
    const char* reason;
  } cases[] = {
      {"Vertical:B 1 Diagonal: 99 Numeric Vertical= 2 Horizontal= 98 \r\n", 1,
       "column 2, diagonal 98 is off the map"},
      {"x\r\nVertical:A 1 Diagonal: 1 Numeric Vertical= 1.5 Horizontal= 1 \r\n", 2,
       "not whole numbers"},
      {"Vertical:A 1 Diagonal: 1 Horizontal= 1 \r\n", 1,
       "numbers after Numeric Vertical= and Horizontal="},
      {"Terrain: plains\r\nENCOUNTERS:  0\r\n", 2, "no whole position line"},
  };
  for (const auto& c : cases) {
    RouteRead route = read_transcript_route(c.text, "trip.txt");
    ASSERT_EQ(route.errors.size(), 1u) << c.text;
    EXPECT_EQ(route.errors[0].line, c.line) << c.text;
    EXPECT_NE(route.errors[0].reason.find(c.reason), std::string::npos)
        << c.text << " gave " << route.errors[0].text();
  }
}

// The game's recovery goes on on a fresh line after a line a fault tore:
// that line is left out with a warning, the rest of the route drawn.
TEST(RouteTest, APositionLineCutShortIsLeftOutWithAWarning) {
  // The space before the line end is what shows that the diagonal was written to its last digit.
  const std::string whole = "Vertical:D 4  Diagonal: 86   Numeric Vertical= 82   Horizontal= 45 \r\n";
  // The first of these is the hard one: it ends in a readable 4, the start of 45, and would pass
  // for diagonal 4 if the missing space were not noticed.
  const char* kTorn[] = {
      "Vertical:D 4  Diagonal: 86   Numeric Vertical= 82   Horizontal= 4",
      "Vertical:D 4  Diagonal: 86   Numeric Vertical= 82   Horizontal=",
      "Vertical:D 4  Diagonal: 86   Numeric Vert",
      "Vertical:",
  };
  for (const char* torn : kTorn) {
    // The torn line is tried both with a fresh whole line after it and as the very end of the
    // text.
    for (const std::string& after : {std::string("\r\n") + whole, std::string()}) {
      std::string text = whole + torn + after;
      RouteRead route = read_transcript_route(text, "trip.txt");
      EXPECT_TRUE(route.errors.empty()) << text;
      ASSERT_EQ(route.warnings.size(), 1u) << text;
      EXPECT_EQ(route.warnings[0].text(), "trip.txt:2: a position line cut short, left out");
      EXPECT_EQ(route.positions.size(), after.empty() ? 1u : 2u) << text;
    }
  }
  // With no whole position line there is no route to draw.
  RouteRead none = read_transcript_route(kTorn[0], "trip.txt");
  // Alone in a text, a torn line leaves nothing to draw, so an error is due and not only a
  // warning.
  ASSERT_EQ(none.errors.size(), 1u);
  EXPECT_NE(none.errors[0].reason.find("no whole position line"), std::string::npos);
}

// Numbers no position can have are refused and shown as written, never
// turned into whole numbers they cannot be (which would be undefined).
TEST(RouteTest, AbsurdCoordinatesAreRefusedAndShown) {
  // 1e30 is a whole number but far beyond an int, so the range has to be checked before any
  // conversion. 1e999 is too large for a double and is shown as inf, while 1e-30 is in a double's
  // range but is a fraction. NaN is expected to count as a missing number.
  const struct {
    const char* column;
    const char* diagonal;
    const char* reason;
  } cases[] = {
      {"1e30", "45", "column 1e+30, diagonal 45 is off the map"},
      {"-1e30", "-7", "column -1e+30, diagonal -7 is off the map"},
      {"1e999", "45", "column inf, diagonal 45 is off the map"},
      {"82", "-1e999", "column 82, diagonal -inf is off the map"},
      {"-3", "0", "column -3, diagonal 0 is off the map"},
      {"1e-30", "45", "not whole numbers"},
      {"NaN", "45", "numbers after Numeric Vertical= and Horizontal="},
  };
  for (const auto& c : cases) {
    std::string line = std::string("Vertical:A 1 Diagonal: 1 Numeric Vertical= ") + c.column +
                       " Horizontal= " + c.diagonal + " \r\n";
    RouteRead route = read_transcript_route(line, "trip.txt");
    EXPECT_TRUE(route.positions.empty()) << line;
    ASSERT_EQ(route.errors.size(), 1u) << line;
    EXPECT_NE(route.errors[0].reason.find(c.reason), std::string::npos)
        << line << " gave " << route.errors[0].text();

    // The same pair as the first two items of a saved game must give no position and a single
    // error.
    SavedPosition saved = read_saved_position(std::string(c.column) + "," + c.diagonal + ",585\r\n",
                                              "trip.GAM");
    EXPECT_FALSE(saved.position) << c.column;
    EXPECT_EQ(saved.errors.size(), 1u) << c.column;
  }
}

TEST(RouteTest, ReadsTheSavedPosition) {
  SavedPosition saved = read_saved_position(
      "23,45,585,12,\"Temparate Zone\",\"\",14.5,0,\"Y\",1,\"\",14.5,0,10\r\n", "trip.GAM");
  ASSERT_TRUE(saved.errors.empty());
  // The position is optional, and an empty one never equals a hex, so this also checks that one
  // was read.
  EXPECT_EQ(saved.position, (HexPosition{23, 45}));
  // An editor's byte-order mark before the first item changes nothing.
  saved = read_saved_position("\xEF\xBB\xBF" "23,45,585\r\n", "trip.GAM");
  EXPECT_EQ(saved.position, (HexPosition{23, 45}));
}

TEST(RouteTest, RefusesASavedGameWithoutAPositionOnTheMap) {
  // In turn: an empty file, a column that is text, a column one past the last (147), and a line
  // that ends before its diagonal.
  for (const char* text : {"", "\"x\",45\r\n", "148,1,585\r\n", "12\r\n"}) {
    SavedPosition saved = read_saved_position(text, "trip.GAM");
    EXPECT_FALSE(saved.position) << text;
    // Stops here when there is no error, as the next line reads the first one.
    ASSERT_EQ(saved.errors.size(), 1u) << text;
    EXPECT_EQ(saved.errors[0].file, "trip.GAM");
  }
}

TEST(RouteTest, NeighboursFollowTheColumnsHalfHexShift) {
  // Odd columns sit half a hex higher. So 5,10 touches diagonals 9 and 10 in columns 4 and 6,
  // while 4,10 touches 10 and 11 in columns 3 and 5. A hex does not touch itself.
  const struct {
    HexPosition a;
    HexPosition b;
    bool touching;
  } cases[] = {
      {{5, 10}, {5, 9}, true},   {{5, 10}, {5, 11}, true},  {{5, 10}, {4, 9}, true},
      {{5, 10}, {4, 10}, true},  {{5, 10}, {6, 9}, true},   {{5, 10}, {6, 10}, true},
      {{5, 10}, {4, 11}, false}, {{5, 10}, {6, 11}, false}, {{4, 10}, {3, 11}, true},
      {{4, 10}, {5, 10}, true},  {{4, 10}, {3, 9}, false},  {{5, 10}, {5, 10}, false},
      {{5, 10}, {7, 10}, false}, {{5, 10}, {5, 12}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(are_neighbours(c.a, c.b), c.touching)
        << c.a.column << "," << c.a.diagonal << " and " << c.b.column << "," << c.b.diagonal;
  }
}

}  // namespace
