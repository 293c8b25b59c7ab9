#include "console/window_screen.h"

#include <algorithm>

const char* colour_sequence(Colour colour) {
  if (colour == kReverse) return "\x1b[0;7m";
  if (colour == kBlinking) return "\x1b[0;5m";
  return "\x1b[0m";
}

void WindowScreen::open_line_changed() {
  if (!open_drawn_) return;
  open_drawn_ = false;
  open_rows_to_redo_ = std::max(open_drawn_rows_, 1);
}

void WindowScreen::write(std::string_view text, Colour colour) {
  if (text.empty()) return;
  open_line_changed();
  open_.append(text, colour);
}

void WindowScreen::new_line() {
  open_line_changed();
  lines_.push_back(std::move(open_));
  open_ = {};
  // A screen that is never cleared keeps only its last lines: the earliest
  // drawn lines below the head go first.
  if (lines_.size() > kMostLines && head_ < drawn_) {
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(head_));
    --drawn_;
    if (page_first_ > head_) --page_first_;
  }
}

void WindowScreen::clear() {
  lines_.clear();
  open_ = {};
  head_ = 0;
  head_marked_ = false;
  page_first_ = 0;
  drawn_ = 0;
  open_drawn_ = false;
  open_drawn_rows_ = 0;
  open_rows_to_redo_ = 0;
  clear_owed_ = true;
}

void WindowScreen::mark_head() {
  head_ = lines_.size();
  head_marked_ = true;
  page_first_ = head_;
}

std::vector<ScreenLine> WindowScreen::rows_of(const ScreenLine& line, WindowSize size) const {
  return wrap_line(line, size.columns);
}

std::vector<ScreenLine> WindowScreen::open_rows(WindowSize size) const {
  std::vector<ScreenLine> rows = rows_of(open_, size);
  // A question ends with a space before the answer, which a long one
  // wrapped would lose.
  if (open_.width() > size.columns && size.columns > 0) {
    std::string text = open_.text();
    size_t spaces = text.size() - (text.find_last_not_of(' ') + 1);
    int room = size.columns - rows.back().width();
    spaces = std::min(spaces, static_cast<size_t>(std::max(room, 0)));
    if (spaces > 0) rows.back().append(std::string(spaces, ' '), open_.spans.back().colour);
  }
  return rows;
}

int WindowScreen::head_rows(WindowSize size) const {
  int rows = 0;
  for (size_t i = 0; i < head_; ++i) rows += static_cast<int>(rows_of(lines_[i], size).size());
  return rows;
}

bool WindowScreen::can_hold_pages(WindowSize size) const {
  // The head, two rows of the rest, and the row that asks for Enter.
  return head_marked_ && size.rows > 0 && size.rows >= head_rows(size) + 3;
}

void WindowScreen::set_drawn_colour(std::string& out, Colour colour) {
  if (!colour_ || colour == drawn_colour_) return;
  out += colour_sequence(colour);
  drawn_colour_ = colour;
}

void WindowScreen::draw_row(std::string& out, const ScreenLine& row) {
  for (const ScreenLine::Span& span : row.spans) {
    set_drawn_colour(out, span.colour);
    out += span.text;
  }
}

void WindowScreen::clear_window(std::string& out) {
  // Back to normal first: a window is blanked in the colour in force.
  set_drawn_colour(out, kNormal);
  out += "\x1b[H\x1b[2J";
  row_ = 0;
  clear_owed_ = false;
  open_rows_to_redo_ = 0;
}

void WindowScreen::draw_head(std::string& out, WindowSize size) {
  for (size_t i = 0; i < head_; ++i) {
    for (const ScreenLine& row : rows_of(lines_[i], size)) {
      draw_row(out, row);
      out += '\n';
      ++row_;
    }
  }
}

void WindowScreen::break_page(std::string& out, WindowSize size, const WaitForMore& wait_for_more) {
  set_drawn_colour(out, kReverse);
  out += kMorePrompt;
  set_drawn_colour(out, kNormal);
  wait_for_more(out);
  clear_window(out);
  draw_head(out, size);
  page_first_ = drawn_;
}

void WindowScreen::draw(std::string& out, WindowSize size, const WaitForMore& wait_for_more) {
  if (clear_owed_) clear_window(out);
  if (open_rows_to_redo_ > 0) {
    // Back to the first row of the line that changed, and blank from there.
    out += '\r';
    if (open_rows_to_redo_ > 1) out += "\x1b[" + std::to_string(open_rows_to_redo_ - 1) + "A";
    out += "\x1b[J";
    row_ -= open_rows_to_redo_ - 1;
    open_rows_to_redo_ = 0;
  }
  const bool paging = wait_for_more && can_hold_pages(size);
  const int head = paging ? head_rows(size) : 0;
  for (; drawn_ < lines_.size(); ++drawn_) {
    std::vector<ScreenLine> rows = rows_of(lines_[drawn_], size);
    // The line and the row after it must fit below what the page shows.
    int needed = static_cast<int>(rows.size()) + 1;
    if (paging && drawn_ >= head_ && row_ > head && row_ + needed > size.rows) {
      break_page(out, size, wait_for_more);
    }
    for (const ScreenLine& row : rows) {
      draw_row(out, row);
      out += '\n';
      ++row_;
    }
  }
  if (open_drawn_) return;  // the question is on the screen as it stands
  std::vector<ScreenLine> rows = open_rows(size);
  int needed = static_cast<int>(rows.size());
  if (paging && row_ > head && row_ + needed > size.rows) break_page(out, size, wait_for_more);
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    draw_row(out, rows[i]);
    out += '\n';
    ++row_;
  }
  draw_row(out, rows.back());
  open_drawn_ = true;
  open_drawn_rows_ = static_cast<int>(rows.size());
}

void WindowScreen::redraw(std::string& out, WindowSize size) {
  clear_window(out);
  // A window of unknown height shows the whole page.
  const int height = size.rows > 0 ? size.rows : static_cast<int>(kMostLines) * 4;
  int room = height;
  const int head = head_rows(size);
  const bool show_head = head_marked_ && height >= head + 2;
  // The whole screen is laid out again for the window: all of it below the
  // head, as far as it fits, not only the page held last.
  size_t first = head_;
  if (show_head) {
    draw_head(out, size);
    room -= head;
  } else {
    first = 0;  // the head is shown as lines of the screen, as far as they fit
  }
  std::vector<ScreenLine> open;
  if (open_drawn_) {
    open = open_rows(size);
  } else {
    open.emplace_back();  // the cursor's row, empty
  }
  room -= static_cast<int>(open.size());
  // The last lines of the page, as many as fit above the cursor's row.
  size_t from = drawn_;
  while (from > first) {
    int rows = static_cast<int>(rows_of(lines_[from - 1], size).size());
    if (rows > room) break;
    room -= rows;
    --from;
  }
  page_first_ = std::max(from, head_);
  for (size_t i = from; i < drawn_; ++i) {
    for (const ScreenLine& row : rows_of(lines_[i], size)) {
      draw_row(out, row);
      out += '\n';
      ++row_;
    }
  }
  if (!open_drawn_) return;
  for (size_t i = 0; i + 1 < open.size(); ++i) {
    draw_row(out, open[i]);
    out += '\n';
    ++row_;
  }
  draw_row(out, open.back());
  open_drawn_rows_ = static_cast<int>(open.size());
}

std::string WindowScreen::cursor_row(WindowSize size, char invisible) const {
  std::vector<ScreenLine> rows = open_rows(size);
  std::string row;
  for (const ScreenLine::Span& span : rows.back().spans) {
    if (colour_) {
      row += invisible;
      row += colour_sequence(span.colour);
      row += invisible;
    }
    for (char c : span.text) {
      if (c != invisible) row += c;
    }
  }
  return row;
}

void WindowScreen::end_typed_line(std::string_view typed, bool shown, std::string& out,
                                  WindowSize size) {
  std::vector<ScreenLine> rows = open_rows(size);
  int width = rows.back().width() + text_width(typed);
  if (!shown) {
    out += typed;
    out += '\n';
  }
  // The answer goes on from the question's row, as many rows as it takes,
  // and Enter moves the cursor to the row after it.
  int used = size.columns > 0 ? std::max(1, (width + size.columns - 1) / size.columns) : 1;
  open_.append(typed, drawn_colour_);
  bool was_drawn = open_drawn_ && drawn_ == lines_.size();
  lines_.push_back(std::move(open_));
  open_ = {};
  open_drawn_ = false;
  open_drawn_rows_ = 0;
  open_rows_to_redo_ = 0;
  if (was_drawn) {
    drawn_ = lines_.size();
    row_ += used;
  }
}
