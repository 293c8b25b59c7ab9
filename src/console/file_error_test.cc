#include "console/file_error.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ShownItem, KeepsAShortPrintableItemAsItIs) {
  EXPECT_EQ(shown_item("abc"), "abc");
  EXPECT_EQ(shown_item(""), "");
  EXPECT_EQ(shown_item(" -1.5E+3 \"x\" "), " -1.5E+3 \"x\" ");
}

TEST(ShownItem, WritesBytesThatDoNotPrintAsHex) {
  static const struct {
    std::string item;
    std::string shown;
  } cases[] = {
      {std::string("\0\0", 2), "\\x00\\x00"},
      {"a\tb", "a\\x09b"},
      {"\x1b[2J", "\\x1B[2J"},
      {"caf\xe9", "caf\\xE9"},
      {"\x7f", "\\x7F"},
  };
  for (const auto& c : cases) EXPECT_EQ(shown_item(c.item), c.shown) << c.shown;
}

TEST(ShownItem, CutsALongItemAfterItsBeginning) {
  std::string longest(kShownItemLength, '9');
  EXPECT_EQ(shown_item(longest), longest);
  EXPECT_EQ(shown_item(longest + "9"), longest + "...");
  EXPECT_EQ(shown_item(std::string(1 << 20, 'x')), std::string(kShownItemLength, 'x') + "...");
  // A cut counts the bytes of the item, not the characters they are shown as.
  EXPECT_EQ(shown_item(std::string(kShownItemLength + 1, '\0')).size(), kShownItemLength * 4 + 3);
}

}  // namespace
