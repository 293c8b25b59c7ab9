/*
 * Checks with_prefix on a table of messages, from empty text to a line already prefixed.
 */
#include "app/error_prefix.h"

#include <gtest/gtest.h>

namespace hexwend {

namespace {

TEST(WithPrefix, EveryLineStartsWithThePrefixOnce) {
  struct Case {
    std::string messages;
    std::string prefixed;
  };
  // A last line without a newline gains one, and a lone newline counts as one empty line to
  // prefix.
  const Case cases[] = {
      {"", ""},
      {"t.src:4: no closing quote\nnothing written\n",
       "tool: t.src:4: no closing quote\ntool: nothing written\n"},
      {"tool: unknown command x\n", "tool: unknown command x\n"},
      {"File not found: a.dat", "tool: File not found: a.dat\n"},
      {"\n", "tool: \n"},
  };
  for (const Case& c : cases) EXPECT_EQ(with_prefix(c.messages, "tool: "), c.prefixed) << c.messages;
}

}  // namespace

}  // namespace hexwend
