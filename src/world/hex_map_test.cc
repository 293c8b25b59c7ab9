/*
 * Pins down what a HexMap gives back on the map, on its stored border and beyond, and what
 * parse_map makes of a good and a bad text. The map tests write a few cells by set or set_column
 * and read them again by cell, code_at or column_codes. The parse tests build their text from
 * values, a cycle of codes from which the code due at a hex can be worked out, or put one bad item
 * at a known place and look at the FileError.
 */
#include "world/hex_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "console/file_error.h"

namespace hexwend {

namespace {

// The last diagonal depends on the column: 98 is on the map in columns 1 and 147 but off it in 2
// and 146. NaN must count as off, although every ordering comparison with it is false, so a check
// for "too low or too high" alone would let it through.
TEST(OffMap, OddColumnsHold98DiagonalsAndEvenColumns97) {
  static const struct {
    double column, diagonal;
    bool off;
  } cases[] = {
      {1, 1, false},   {1, 98, false}, {147, 98, false}, {146, 97, false}, {2, 97, false},
      {82, 45, false}, {2, 98, true},  {146, 98, true},  {0, 5, true},     {148, 5, true},
      {5, 0, true},    {5, 99, true},  {-1, 5, true},    {5, -1, true},    {0, 0, true},
      {148, 99, true}, {NAN, 5, true}, {5, NAN, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(is_off_map(c.column, c.diagonal), c.off) << c.column << "/" << c.diagonal;
  }
}

// A position between cells reads the nearest one: 0.6/1.4 gives cell 1/1 and 147.4/97.5 gives
// 147/98. Anything that lands outside, NaN and 1e9 among them, must read as 0 and not throw,
// unlike a write.
TEST(HexMap, CellsOutsideTheStoredRangeReadAsZero) {
  HexMap map;
  map.set(1, 1, 5);
  map.set(147, 98, 6);
  static const struct {
    double column, diagonal;
    int code;
  } cases[] = {
      {1, 1, 5},   {147, 98, 6},  {0, 1, 0},        {148, 98, 0}, {1, 0, 0},
      {149, 5, 0}, {-1, 5, 0},    {5, 99, 0},       {5, -1, 0},   {1e9, 1, 0},
      {NAN, 1, 0}, {0.6, 1.4, 5}, {147.4, 97.5, 6},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(map.cell(c.column, c.diagonal), c.code) << c.column << "/" << c.diagonal;
  }
}

// The stored range is wider than the map: columns 0 and 148 and diagonal 0 form a border that can
// be written, though is_off_map calls it off. One step further, at -1, 149 or 99, set throws.
TEST(HexMap, OnlyStoredCellsCanBeSet) {
  HexMap map;
  map.set(0, 0, 1);
  map.set(148, 98, 2);
  EXPECT_EQ(map.cell(148, 98), 2);
  static const int outside[][2] = {{-1, 5}, {149, 5}, {5, -1}, {5, 99}};
  for (const auto& cell : outside) {
    EXPECT_THROW(map.set(cell[0], cell[1], 1), std::out_of_range) << cell[0] << "/" << cell[1];
  }
}

// A whole column is diagonals 1 to 98 of a map column: the border around it
// stays as it was.
TEST(HexMap, AWholeColumnFillsItsDiagonalsAndNothingElse) {
  HexMap map;
  std::array<int16_t, kMapDiagonals> codes{};
  // Index i holds diagonal i + 1, so the codes run from 100 on diagonal 1 to 197 on diagonal 98,
  // and a shift by one shows at either end.
  for (size_t i = 0; i < codes.size(); ++i) codes[i] = static_cast<int16_t>(100 + i);
  map.set_column(147, codes);
  EXPECT_EQ(map.code_at(147, 1), 100);
  EXPECT_EQ(map.code_at(147, 98), 197);
  // These cells lie around the filled column; a fill that began a cell early or ran into a
  // neighbouring column would show here.
  EXPECT_EQ(map.code_at(147, 0), 0);
  EXPECT_EQ(map.code_at(148, 1), 0);
  EXPECT_EQ(map.code_at(146, 98), 0);
  EXPECT_EQ(map.column_codes(147)[97], 197);
  // The border columns 0 and 148 are refused here, though set takes them one cell at a time.
  for (int column : {0, 148, -1}) {
    EXPECT_THROW(map.set_column(column, codes), std::out_of_range) << column;
    EXPECT_THROW(map.column_codes(column), std::out_of_range) << column;
  }
}

// The numbers 1 to 9 over and over, each followed by the separator, the last one too, so another
// item can be added straight after.
std::string values(int count, const std::string& separator) {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::to_string(1 + i % 9) + separator;
  return text;
}

TEST(ParseMap, FillsColumnByColumnAndIgnoresWhatFollows) {
  // The text holds just enough values to fill the map. The tail would be an error if it were read,
  // since 2.5 is a type mismatch in the next test, so success shows that reading stops at the last
  // cell.
  HexMap map =
      parse_map(values(kMapColumns * kMapDiagonals, "\r\n") + "junk, 2.5, \"x\"\r\n").value();
  static const struct {
    int column, diagonal;
  } hexes[] = {{1, 1}, {1, 98}, {2, 1}, {2, 98}, {82, 45}, {147, 98}};
  for (const auto& h : hexes) {
    // Column 2, diagonal 1 is number 99, whose code is 1 + 98 % 9 = 9, while column 1 starts with
    // 1. As 98 is no multiple of 9, neighbouring columns start with different codes, and a
    // mixed-up column is noticed.
    int number = (h.column - 1) * kMapDiagonals + h.diagonal;  // counted from 1
    EXPECT_EQ(map.cell(h.column, h.diagonal), 1 + (number - 1) % 9)
        << h.column << "/" << h.diagonal;
  }
}

TEST(ParseMap, ABadValueNamesItselfItsColumnAndItsDiagonal) {
  // A fraction is a type mismatch, not a number to be rounded. A number too large for 16 bits is
  // an overflow, and so is 1e400, which is past even the range of a double.
  static const struct {
    const char* value;
    const char* error;
  } cases[] = {{"2.5", kTypeMismatch}, {"abc", kTypeMismatch}, {"-", kTypeMismatch},
               {"40000", kOverflow},   {"-40000", kOverflow},  {"1e400", kOverflow}};
  for (const auto& c : cases) {
    // The 98 good values fill column 1 and six more reach diagonal 6 of column 2, so the bad one
    // stands at column 2, diagonal 7. The 20000 values after it keep the text from being too
    // short, which could be an error of its own.
    std::string text = values(98 + 6, "\r\n") + c.value + "\r\n" + values(20000, "\r\n");
    if (auto result = parse_map(text); result) {
      ADD_FAILURE() << c.value << " was taken";
    } else {
      const FileError& error = result.problem();
      EXPECT_EQ(error.name(), c.error) << c.value;
      EXPECT_EQ(error.file(), kMapFileName) << c.value;
      EXPECT_NE(error.detail().find(std::string("\"") + c.value + "\""), std::string::npos)
          << error.detail();
      EXPECT_NE(error.detail().find("column 2, diagonal 7"), std::string::npos) << error.detail();
    }
  }
}

// A map file of NUL bytes, or one long run of a letter, is one bad item from
// its first byte; the message must still be one short line that prints.
TEST(ParseMap, AnUnprintableOrEndlessValueIsShownShortAndReadable) {
  // The NUL text is built by count because a literal would end at its first NUL. The last case
  // puts a good value first, so the endless item is also tried as the second one.
  static const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {std::string(4096, '\0'), "\"\\x00\\x00\\x00"},
      {std::string(1 << 20, 'x') + "\r\n", "\"" + std::string(kShownItemLength, 'x') + "...\""},
      {"1\r\n" + std::string(5000, '9') + "\r\n",
       "\"" + std::string(kShownItemLength, '9') + "...\""},
  };
  for (const auto& c : cases) {
    if (auto result = parse_map(c.text); result) {
      ADD_FAILURE() << c.shown << " was taken";
    } else {
      const FileError& error = result.problem();
      std::string message = error.message();
      EXPECT_NE(message.find(c.shown), std::string::npos) << message;
      // The limit is on the whole message, not only the item shown in it, so the words around the
      // item count too.
      EXPECT_LE(message.size(), 300u) << c.shown;
      // The range from space to '~' leaves out line ends as well, which is what keeps the message
      // to one line.
      EXPECT_TRUE(std::all_of(message.begin(), message.end(),
                              [](char ch) { return ch >= ' ' && ch <= '~'; }))
          << message;
    }
  }
}

// The cells include a written border cell, 148/0, and four places outside the stored range, where
// code_at must give 0 as cell does and not read past the storage.
TEST(HexMap, WholeNumberedCellsReadAsCellReadsThem) {
  HexMap map;
  map.set(1, 1, 5);
  map.set(147, 98, 6);
  map.set(148, 0, 7);
  static const int cells[][2] = {{1, 1}, {147, 98}, {148, 0}, {0, 0},  {2, 3},
                                 {-1, 5}, {149, 5}, {5, -1}, {5, 99}, {148, 98}};
  for (const auto& cell : cells) {
    EXPECT_EQ(map.code_at(cell[0], cell[1]), map.cell(cell[0], cell[1]))
        << cell[0] << "/" << cell[1];
  }
}

// A fraction is never even: 2.5 must not be cut to 2, because diagonal_change takes every column
// that is not even as an odd one.
TEST(HexMap, EvenColumns) {
  static const struct {
    double column;
    bool even;
  } cases[] = {{1, false},   {2, true},   {0, true},   {146, true},
               {147, false}, {-1, false}, {2.5, false}};
  for (const auto& c : cases) EXPECT_EQ(is_even_column(c.column), c.even) << c.column;
}

}  // namespace

}  // namespace hexwend
