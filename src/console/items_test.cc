#include "console/items.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace hexwend {

namespace {

using Items = std::vector<std::string>;

TEST(Items, NumbersAndWhatIsNotANumber) {
  static const struct {
    const char* item;
    bool number;
    double value;
  } cases[] = {
      {"12", true, 12},    {" -3.5 ", true, -3.5}, {"+.5", true, 0.5},  {"1.", true, 1},
      {"1E3", true, 1000}, {"2d-1", true, 0.2},    {"1e+2", true, 100}, {"12\r", true, 12},
      {"", false, 0},      {".", false, 0},        {"-", false, 0},     {"abc", false, 0},
      {"1e", false, 0},    {"1.2.3", false, 0},    {"12abc", false, 0}, {"1 2", false, 0},
      {"e5", false, 0},    {"0x10", false, 0},
  };
  for (const auto& c : cases) {
    std::optional<double> value = parse_number(c.item);
    EXPECT_EQ(value.has_value(), c.number) << "[" << c.item << "]";
    if (value && c.number) {
      EXPECT_DOUBLE_EQ(*value, c.value) << "[" << c.item << "]";
    }
  }
}

TEST(Items, ATypedLineSplitsAtCommasOutsideQuotes) {
  static const struct {
    const char* line;
    std::optional<Items> items;
  } cases[] = {
      {"", Items{""}},
      {"a", Items{"a"}},
      {" a , b ,c", Items{"a", "b", "c"}},
      {"a,", Items{"a", ""}},
      {"\"x, y\",z", Items{"x, y", "z"}},
      {"\"x\" , \"\"", Items{"x", ""}},
      {"\"open, ended", Items{"open, ended"}},
      {"\"x\"y", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(split_answer(c.line), c.items) << "[" << c.line << "]";
}

Items read_texts(std::string_view text) {
  ItemReader reader(text);
  Items items;
  while (std::optional<std::string> item = reader.next_text()) items.push_back(*item);
  return items;
}

TEST(Items, TextItemsFromAFile) {
  static const struct {
    const char* text;
    Items items;
  } cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a,b,c\r\n", {"a", "b", "c"}},
      {"  a  ,  b  \r\n", {"a", "b"}},
      {"\"x, y\",z\r\n", {"x, y", "z"}},
      {"\"x\"  ,\"\"\r\n", {"x", ""}},
      {"a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"a,,b\r\n", {"a", "", "b"}},
      {"\"left open\r\nnext\r\n999\r\n", {"left open", "next", "999"}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(read_texts(c.text), c.items) << "[" << c.text << "]";
}

// An unquoted item loses the blanks before it and the spaces after it, but a
// tab at its end is part of it, in a typed answer and in a file alike; a
// carriage return before the line end is the line end's.
TEST(Items, ATrailingTabIsPartOfAnItem) {
  static const struct {
    const char* line;
    const char* item;
  } cases[] = {
      {"Y\t", "Y\t"},       {"Y \t", "Y \t"},    {"Y\t  ", "Y\t"},
      {"Y  ", "Y"},         {" \t Y", "Y"},      {"\tD4\t", "D4\t"},
      {"999\t", "999\t"},   {"a b\tc", "a b\tc"}, {"Y\r", "Y"},
      {"Y  \r", "Y"},       {"Y\t\r", "Y\t"},    {"\"Y\"\t", "Y"},
      {"\"Y\t\"", "Y\t"},
  };
  for (const auto& c : cases) {
    std::string line = c.line;
    EXPECT_EQ(split_answer(line), Items{c.item}) << "typed [" << line << "]";
    EXPECT_EQ(read_texts(line + "\n"), Items{c.item}) << "file [" << line << "]";
    if (!line.ends_with('\r')) {
      EXPECT_EQ(read_texts(line + "\r\n"), Items{c.item}) << "file [" << line << "]";
      EXPECT_EQ(read_texts(line + ",x\r\n"), (Items{c.item, "x"})) << "file [" << line << "]";
      EXPECT_EQ(split_answer(line + ",x"), (Items{c.item, "x"})) << "typed [" << line << "]";
    }
  }
}

std::vector<double> read_numbers(std::string_view text) {
  ItemReader reader(text);
  std::vector<double> values;
  double value = 0;
  while (reader.next_number(&value) == ItemReader::Status::kOk) values.push_back(value);
  return values;
}

TEST(Items, NumericItemsEndAtACommaASpaceOrALineEnd) {
  static const char* const cases[] = {
      "1\r\n2\r\n3\r\n",
      "1\n2\n3",
      "1,2,3",
      "1 2 3",
      "1 , 2 ,3\r\n",
      "\r\n\r\n  1\t2\r\n3  \r\n",
      "1,\r\n2,\r\n3,\r\n",
  };
  for (const char* text : cases) {
    EXPECT_EQ(read_numbers(text), (std::vector<double>{1, 2, 3})) << "[" << text << "]";
  }
}

// A line end after a number is taken with it, whichever form it has, so the
// lines of later items, and a text item after it, come out right.
TEST(Items, LineEndsAfterNumbersKeepTheLineCount) {
  struct Case {
    const char* text;
    std::vector<int> lines;  // of the numbers 1, 2, 3 in turn
    const char* text_after;
  };
  const Case cases[] = {
      {"1\r\n2\n3\r\nend", {1, 2, 3}, "end"},
      {"1\r2\r3,end\r\n", {1, 1, 1}, "end"},
      {"1,\n\n2\n\n\n3\n\"end\"", {1, 3, 6}, "end"},
      {"1 \n2\t\r\n3\n\r\nnext", {1, 2, 3}, ""},
  };
  for (const Case& c : cases) {
    ItemReader reader(c.text);
    std::vector<int> lines;
    double value = 0;
    for (double expected : {1.0, 2.0, 3.0}) {
      ASSERT_EQ(reader.next_number(&value), ItemReader::Status::kOk) << c.text;
      EXPECT_EQ(value, expected) << c.text;
      EXPECT_EQ(reader.raw(), std::to_string(static_cast<int>(expected))) << c.text;
      lines.push_back(reader.line());
    }
    EXPECT_EQ(lines, c.lines) << c.text;
    EXPECT_EQ(reader.next_text(), c.text_after) << c.text;
  }
}

// Plain codes read in one run: each code, where the run stops (nothing of
// the item that stops it is taken), the last item and its line, and what a
// reader finds after it. The long texts take the fast loop, the short ones
// and the ends of the long ones the careful one.
TEST(Items, PlainCodesAreReadInOneRun) {
  std::string long_line;
  std::vector<int16_t> long_codes;
  for (int i = 0; i < 40; ++i) {
    long_codes.push_back(static_cast<int16_t>(i * 811 % 32768));
    long_line += (i == 0 ? "" : ",") + std::to_string(long_codes.back());
  }
  auto then = [&](std::vector<int16_t> more) {
    std::vector<int16_t> codes = long_codes;
    codes.insert(codes.end(), more.begin(), more.end());
    return codes;
  };
  struct Case {
    std::string text;
    std::vector<int16_t> codes;
    const char* last_raw;
    int last_line;
    const char* text_after;  // the next text item
  };
  const Case cases[] = {
      {"1,2,3", {1, 2, 3}, "3", 1, nullptr},
      {"7,12\r\n345,6789\n32767,5\r\nrest,x", {7, 12, 345, 6789, 32767, 5}, "5", 3, "rest"},
      {long_line + "\r\n" + long_line + "\n9", [&] {
         std::vector<int16_t> twice = then({});
         twice.insert(twice.end(), long_codes.begin(), long_codes.end());
         twice.push_back(9);
         return twice;
       }(), "9", 3, nullptr},
      {long_line + ",32768,1", then({}), "31629", 1, "32768"},
      {long_line + ",123456,1", then({}), "31629", 1, "123456"},
      {long_line + ",12 ,3", then({}), "31629", 1, "12"},
      {long_line + ",4\r5\r6,x", then({4, 5, 6}), "6", 1, "x"},
      {long_line + ",-3,1", then({}), "31629", 1, "-3"},
      {long_line + ",,\n,1", then({}), "31629", 1, ""},
      {"12\r", {12}, "12", 1, nullptr},
      {"99999", {}, "", 1, "99999"},
  };
  for (const Case& c : cases) {
    ItemReader reader(c.text);
    std::vector<int16_t> codes(c.codes.size() + 5, -1);
    codes.resize(reader.next_plain_codes(codes.data(), codes.size()));
    EXPECT_EQ(codes, c.codes) << c.text;
    EXPECT_EQ(reader.raw(), c.last_raw) << c.text;
    EXPECT_EQ(reader.line(), c.last_line) << c.text;
    std::optional<std::string> after = reader.next_text();
    if (c.text_after == nullptr) {
      EXPECT_FALSE(after) << c.text;
    } else {
      EXPECT_EQ(after, c.text_after) << c.text;
    }
  }
  // No more than asked for, and the next run goes on from there.
  ItemReader reader(long_line);
  std::vector<int16_t> first(3);
  ASSERT_EQ(reader.next_plain_codes(first.data(), first.size()), 3u);
  EXPECT_EQ(first, std::vector<int16_t>(long_codes.begin(), long_codes.begin() + 3));
  int16_t fourth = 0;
  ASSERT_TRUE(reader.next_plain_code(&fourth));
  EXPECT_EQ(fourth, long_codes[3]);
}

TEST(Items, RunningOutAndNonNumbersAreReported) {
  ItemReader reader("1\r\n2\r\nx7,4");
  double value = 0;
  EXPECT_EQ(reader.next_number(&value), ItemReader::Status::kOk);
  EXPECT_EQ(reader.next_number(&value), ItemReader::Status::kOk);
  EXPECT_EQ(reader.next_number(&value), ItemReader::Status::kNotNumber);
  EXPECT_EQ(reader.raw(), "x7");
  EXPECT_EQ(reader.line(), 3);
  EXPECT_EQ(reader.next_number(&value), ItemReader::Status::kOk);
  EXPECT_EQ(value, 4);
  EXPECT_EQ(reader.next_number(&value), ItemReader::Status::kPastEnd);
  EXPECT_EQ(reader.next_text(), std::nullopt);
}

TEST(Items, ARecordLineReadsBackItemByItem) {
  ItemReader reader("23,45,\"Temparate Zone\",\"\",14.5,\"Y\"\r\n");
  double a = 0, b = 0, c = 0;
  ASSERT_EQ(reader.next_number(&a), ItemReader::Status::kOk);
  ASSERT_EQ(reader.next_number(&b), ItemReader::Status::kOk);
  EXPECT_EQ(reader.next_text(), "Temparate Zone");
  EXPECT_EQ(reader.next_text(), "");
  ASSERT_EQ(reader.next_number(&c), ItemReader::Status::kOk);
  EXPECT_EQ(reader.next_text(), "Y");
  EXPECT_EQ(reader.next_text(), std::nullopt);
  EXPECT_EQ(std::vector<double>({a, b, c}), (std::vector<double>{23, 45, 14.5}));
}

// Plain whole numbers, as a map file is made of, read exactly as the general
// rule of numbers reads them, minus zero and long runs of digits included.
TEST(Items, WholeNumbersFromAFileReadAsTheNumberRuleReadsThem) {
  static const char* const cases[] = {
      "0",    "-0",         "+7",  "007",  "32767", "-32768", "123456789012345", "1234567890123456",
      "-999999999999999", "99999999999999999999", "12.0", "1e2", "+", "--1", "1-",
  };
  for (const char* item : cases) {
    std::string text = std::string(item) + ",";
    ItemReader reader(text);
    double value = 0;
    std::optional<double> expected = parse_number(item);
    ItemReader::Status status = reader.next_number(&value);
    EXPECT_EQ(reader.raw(), item);
    if (!expected) {
      EXPECT_EQ(status, ItemReader::Status::kNotNumber) << item;
      continue;
    }
    ASSERT_EQ(status, ItemReader::Status::kOk) << item;
    EXPECT_EQ(value, *expected) << item;
    EXPECT_EQ(std::signbit(value), std::signbit(*expected)) << item;
  }
}

TEST(Items, TheRawItemIsTheTextOfTheItem) {
  ItemReader reader("  12 ,\"3x\",\r\n\"4 5\"\r\n\"6");
  double value = 0;
  EXPECT_EQ(reader.next_number(&value), ItemReader::Status::kOk);
  EXPECT_EQ(reader.raw(), "12");
  EXPECT_EQ(reader.next_number(&value), ItemReader::Status::kNotNumber);
  EXPECT_EQ(reader.raw(), "3x");
  EXPECT_EQ(reader.next_number(&value), ItemReader::Status::kNotNumber);
  EXPECT_EQ(reader.raw(), "4 5");
  EXPECT_EQ(reader.line(), 2);
  // A quote left open at the end of the text holds what follows it.
  EXPECT_EQ(reader.next_number(&value), ItemReader::Status::kOk);
  EXPECT_EQ(reader.raw(), "6");
  EXPECT_EQ(value, 6);
  EXPECT_EQ(reader.line(), 3);
}

}  // namespace

}  // namespace hexwend
