/*
 * Runs the scanner over short lines, good and bad, and checks the two free functions at their
 * limits.
 */
#include "world/line_scanner.h"

#include <gtest/gtest.h>

namespace hexwend {

TEST(LineScannerTest, ReadsWordsTextsAndStopsAtComments) {
  LineScanner scanner("  record 12 plains  # the open grass");
  EXPECT_EQ(scanner.word(), "record");
  EXPECT_EQ(scanner.word(), "12");
  EXPECT_EQ(scanner.word(), "plains");
  EXPECT_TRUE(scanner.at_end());
  // Asking again at the end gives an empty word and does not go on into the comment.
  EXPECT_EQ(scanner.word(), "");
}

TEST(LineScannerTest, UndoesEscapesInTexts) {
  // The raw string hands the backslashes to the scanner as they are. The first '#' is inside the
  // quotes and stays text; the second starts a comment.
  LineScanner scanner(R"(description "A \"tall\" # tower\\ \x41\x7e" # comment)");
  // The cursor has to pass the leading word first, since quoted expects the quote to come next.
  scanner.word();
  std::string error;
  std::optional<std::string> text = scanner.quoted(&error);
  ASSERT_TRUE(text) << error;
  EXPECT_EQ(*text, "A \"tall\" # tower\\ A~");
  EXPECT_TRUE(scanner.at_end());
}

TEST(LineScannerTest, RefusesBadTexts) {
  // The tab and the two-byte letter are in ordinary literals so that the real bytes reach the
  // scanner. Of the letter's two bytes, the first, 0xC3, is the one named.
  const struct {
    const char* line;
    const char* reason;
  } cases[] = {
      {R"("no end)", "no closing double quote"}, {R"("bad \q escape")", "unknown escape"},
      {R"("short \x4")", "unknown escape"},      {"\"tab\there\"", "character 0x09"},
      {"\"caf\xC3\xA9\"", "character 0xC3"},     {"plain", "expected a text"},
  };
  for (const auto& c : cases) {
    LineScanner scanner(c.line);
    std::string error;
    EXPECT_FALSE(scanner.quoted(&error)) << c.line;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.line << " gave: " << error;
  }
}

TEST(LineScannerTest, SplitsLinesAndDropsCarriageReturns) {
  std::vector<std::string_view> lines = split_lines("one\r\ntwo\n\nthree");
  // The lines are indexed below, so a wrong count must end the test here.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "one");
  EXPECT_EQ(lines[1], "two");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "three");
}

// The limits are tried from both sides, and "000012" fails for its six digits though its value
// would fit.
TEST(LineScannerTest, ParsesSixteenBitWords) {
  const struct {
    const char* word;
    std::optional<int> value;
  } cases[] = {
      {"0", 0},
      {"87", 87},
      {"-1", -1},
      {"32767", 32767},
      {"-32768", -32768},
      {"32768", std::nullopt},
      {"-32769", std::nullopt},
      {"1e3", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+5", std::nullopt},
      {"000012", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_int16_word(c.word), c.value) << c.word;
}

}  // namespace hexwend
