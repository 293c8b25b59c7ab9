#include "console/print_cursor.h"

#include <algorithm>
#include <string_view>

namespace hexwend {

namespace {

// Spaces are put from one run of them, a piece at a time, instead of from a
// string made for each tab.
constexpr std::string_view kSpaces = "                                                                ";

}  // namespace

void PrintCursor::put_spaces(int count) {
  while (count > 0) {
    size_t piece = std::min(static_cast<size_t>(count), kSpaces.size());
    put(kSpaces.substr(0, piece));
    count -= static_cast<int>(piece);
  }
}

void PrintCursor::write_fitted(std::string_view item) {
  if (item.empty()) return;
  if (width_ == 0) {
    put(item);
    column_ += static_cast<int>(item.size());
    return;
  }
  int room = width_ - column_ + 1;
  // An item that does not fit in what is left of a line starts a new one.
  if (column_ > 1 && static_cast<int>(item.size()) > room) {
    end_line();
    room = width_;
  }
  // An item wider than the whole screen is broken at its right edge.
  while (static_cast<int>(item.size()) > room) {
    put(item.substr(0, room));
    item.remove_prefix(room);
    end_line();
    room = width_;
  }
  put(item);
  column_ += static_cast<int>(item.size());
}

void PrintCursor::tab(int column) {
  if (width_ != 0 && column > width_) column = width_;
  if (column < 1) column = 1;
  if (column_ > column) end_line();
  if (column_ < column) {
    put_spaces(column - column_);
    column_ = column;
  }
}

void PrintCursor::next_zone() {
  int next = ((column_ - 1) / kZoneWidth + 1) * kZoneWidth + 1;
  // On the screen a zone needs 14 columns before the right edge.
  if (width_ != 0 && next + kZoneWidth - 1 > width_) {
    end_line();
    return;
  }
  put_spaces(next - column_);
  column_ = next;
}

}  // namespace hexwend
