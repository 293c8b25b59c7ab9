#include "console/text_buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace hexwend {

namespace {

// Pieces of every length, past several doublings of the space, come out in
// order; clearing keeps the space, and a buffer moved from starts afresh.
TEST(TextBuffer, GathersPiecesInOrderThroughGrowthAndMoves) {
  TextBuffer buffer;
  EXPECT_TRUE(buffer.empty());
  std::string expected;
  for (size_t length = 0; length < 300; ++length) {
    std::string piece(length, static_cast<char>('a' + length % 26));
    buffer.append(piece);
    buffer.append('|');
    expected += piece + "|";
  }
  EXPECT_EQ(buffer.view(), expected);

  TextBuffer moved = std::move(buffer);
  EXPECT_EQ(moved.view(), expected);
  EXPECT_TRUE(buffer.empty());  // NOLINT(bugprone-use-after-move): it is reset
  buffer.append("again");
  EXPECT_EQ(buffer.view(), "again");

  moved.clear();
  moved.append("x");
  moved.reserve(5000);
  moved.append("y");
  EXPECT_EQ(moved.view(), "xy");
}

}  // namespace

}  // namespace hexwend
