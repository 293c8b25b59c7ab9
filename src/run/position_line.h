#ifndef HEXWEND_RUN_POSITION_LINE_H_
#define HEXWEND_RUN_POSITION_LINE_H_

#include <string_view>

namespace hexwend {

// The party's position line of the daily report, as the screen and the
// transcript show it and as the readers of a transcript find it again:
//
//   Vertical:A 1  Diagonal: 45  Numeric Vertical= 1  Horizontal= 45
//
// The column label follows "Vertical:" (tabbed to the next zone), the map
// diagonal follows "Diagonal:", then the column and the diagonal as numbers.
// A reader finds a position line by its start and each number by the label
// before it; the two spaces before a label are the writer's, and a reader
// does not count on them.
inline constexpr std::string_view kPositionLineStart = "Vertical:";
inline constexpr std::string_view kPositionMapDiagonal = "Diagonal:";
inline constexpr std::string_view kPositionColumn = "  Numeric Vertical=";
inline constexpr std::string_view kPositionDiagonal = "  Horizontal=";

// A label as a reader looks for it, without the spaces the writer puts first.
constexpr std::string_view position_label(std::string_view label) {
  return label.substr(label.find_first_not_of(' '));
}

}  // namespace hexwend

#endif  // HEXWEND_RUN_POSITION_LINE_H_
