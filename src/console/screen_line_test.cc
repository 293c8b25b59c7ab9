#include "console/screen_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

ScreenLine plain(const std::string& text) {
  ScreenLine line;
  line.append(text, kNormal);
  return line;
}

std::vector<std::string> texts(const std::vector<ScreenLine>& rows) {
  std::vector<std::string> all;
  for (const ScreenLine& row : rows) all.push_back(row.text());
  return all;
}

TEST(WrapLine, BreaksBetweenWordsAndKeepsWhatBelongsTogether) {
  struct Case {
    std::string line;
    int width;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      // A line that fits is left as it is, trailing spaces and all.
      {"NORTH:    Rolling PLAINS   ", 40, {"NORTH:    Rolling PLAINS   "}},
      // Padded to 80: the padding goes, and the line needs no second row.
      {"NORTH:    Rolling PLAINS" + std::string(56, ' '), 60, {"NORTH:    Rolling PLAINS"}},
      // Under the text after the label, never in the middle of a word.
      {"NORTH:    Deep FOREst of oak and beech, tangled undergrowth", 30,
       {"NORTH:    Deep FOREst of oak", "          and beech, tangled", "          undergrowth"}},
      // A continuation keeps its own indent.
      {"          The guild hall posts work for hired blades", 30,
       {"          The guild hall posts", "          work for hired", "          blades"}},
      // Between the report's columns, so that a label keeps its value.
      {"SEASON:    Winter     DAY WEATHER: Rain          NIGHT WEATHER: Rain", 60,
       {"SEASON:    Winter     DAY WEATHER: Rain", "           NIGHT WEATHER: Rain"}},
      {"TRAVEL:  15  MILES,   WATER:  16  DAYS           FOOD: 15  Days", 60,
       {"TRAVEL:  15  MILES,   WATER:  16  DAYS", "         FOOD: 15  Days"}},
      // A word longer than a row is cut at the edge.
      {"abcdefghijklmnopqrstuvwxyz", 10, {"abcdefghij", "klmnopqrst", "uvwxyz"}},
      // A space right past the edge ends the row at the edge.
      {"abcde fghij", 5, {"abcde", "fghij"}},
      // A letter of two bytes takes one column.
      {"For\xc3\xaat de Brume", 14, {"For\xc3\xaat de Brume"}},
      {"For\xc3\xaat de Brume", 10, {"For\xc3\xaat de", "Brume"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(texts(wrap_line(plain(c.line), c.width)), c.rows) << c.line << " at " << c.width;
  }
}

TEST(WrapLine, EachRowKeepsTheColoursOfItsText) {
  ScreenLine line;
  line.append("TERRAIN:  ", kNormal);
  line.append("Vennholt, a stockaded logging town", kReverse);
  std::vector<ScreenLine> rows = wrap_line(line, 32);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].spans, (std::vector<ScreenLine::Span>{{"TERRAIN:  ", kNormal},
                                                         {"Vennholt, a stockaded", kReverse}}))
      << rows[0].text();
  // The indent is drawn in normal colour, the text after it as it was.
  EXPECT_EQ(rows[1].spans, (std::vector<ScreenLine::Span>{{"          ", kNormal},
                                                         {"logging town", kReverse}}));
}

}  // namespace
