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


// Three pieces put at once land as three appended one after another, for
// pieces of every short length and through the buffer's growth.
TEST(TextBuffer, ThreePiecesAtOnceAreThePiecesInOrder) {
  TextBuffer buffer;
  std::string expected;
  const std::string letters = "abcdefghijklmnopqrstuvwxyz0123456789";
  for (size_t first = 0; first <= 20; ++first) {
    for (size_t second = 0; second <= 20; second += 3) {
      std::string_view a = std::string_view(letters).substr(0, first);
      std::string_view b = std::string_view(letters).substr(10, second);
      buffer.append(a, b, "\":");
      expected += std::string(a) + std::string(b) + "\":";
    }
  }
  EXPECT_EQ(buffer.view(), expected);
}

}  // namespace

}  // namespace hexwend
