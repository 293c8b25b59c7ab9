#include "console/screen_line.h"

#include <algorithm>

namespace {

bool continues_character(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// A character of the line with its colour.
struct Cell {
  std::string_view text;
  Colour colour;
  bool is_space() const { return text == " "; }
};

std::vector<Cell> cells_of(const ScreenLine& line) {
  std::vector<Cell> cells;
  for (const ScreenLine::Span& span : line.spans) {
    std::string_view text = span.text;
    while (!text.empty()) {
      size_t length = 1;
      while (length < text.size() && continues_character(text[length])) ++length;
      cells.push_back({text.substr(0, length), span.colour});
      text.remove_prefix(length);
    }
  }
  return cells;
}

ScreenLine line_of(const std::vector<Cell>& cells, size_t from, size_t to, int indent) {
  ScreenLine line;
  if (indent > 0) line.append(std::string(indent, ' '), kNormal);
  for (size_t i = from; i < to; ++i) line.append(cells[i].text, cells[i].colour);
  return line;
}

// Where the rows after the first begin: under the text after the line's
// leading spaces or after its label (the first run of two spaces or more),
// when that stands near the start of the row; else at the left edge.
int hanging_indent(const std::vector<Cell>& cells, int width) {
  size_t i = 0;
  while (i < cells.size() && cells[i].is_space()) ++i;
  size_t indent = i;
  if (indent == 0) {
    for (size_t j = 0; j + 1 < cells.size(); ++j) {
      if (!cells[j].is_space() || !cells[j + 1].is_space()) continue;
      size_t k = j;
      while (k < cells.size() && cells[k].is_space()) ++k;
      indent = k;
      break;
    }
  }
  // A row needs room for words of its own.
  if (indent > static_cast<size_t>(width / 3)) return 0;
  return static_cast<int>(indent);
}

// Where a row that starts at `start` and holds `room` columns ends: the
// spaces between the report's columns (three or more, where a tab or a
// number and its unit stand apart) when there are such in the row's second
// half, so that a label stays with its value; else the last space within
// reach, the one just past the edge included; `start` when there is none.
size_t break_before(const std::vector<Cell>& cells, size_t start, size_t room) {
  constexpr size_t kColumnGap = 3;
  size_t run = 0;
  for (size_t i = start + room; i > start + room / 2; --i) {
    run = cells[i].is_space() ? run + 1 : 0;
    if (run < kColumnGap) continue;
    while (i > start && cells[i - 1].is_space()) --i;
    if (i > start) return i;
    break;
  }
  size_t space = start + room;
  while (space > start && !cells[space].is_space()) --space;
  return space;
}

}  // namespace

void ScreenLine::append(std::string_view text, Colour colour) {
  if (text.empty()) return;
  if (!spans.empty() && spans.back().colour == colour) {
    spans.back().text.append(text);
  } else {
    spans.push_back({std::string(text), colour});
  }
}

std::string ScreenLine::text() const {
  std::string all;
  for (const Span& span : spans) all += span.text;
  return all;
}

int text_width(std::string_view text) {
  int width = 0;
  for (char c : text) {
    if (!continues_character(c)) ++width;
  }
  return width;
}

int ScreenLine::width() const {
  int all = 0;
  for (const Span& span : spans) all += text_width(span.text);
  return all;
}

std::vector<ScreenLine> wrap_line(const ScreenLine& line, int width) {
  if (width < 1 || line.width() <= width) return {line};
  std::vector<Cell> cells = cells_of(line);
  size_t end = cells.size();
  while (end > 0 && cells[end - 1].is_space()) --end;
  cells.resize(end);
  if (static_cast<int>(cells.size()) <= width) return {line_of(cells, 0, cells.size(), 0)};

  const int indent = hanging_indent(cells, width);
  std::vector<ScreenLine> rows;
  size_t start = 0;
  while (start < cells.size()) {
    const int row_indent = rows.empty() ? 0 : indent;
    const size_t room = static_cast<size_t>(width - row_indent);
    if (cells.size() - start <= room) {
      rows.push_back(line_of(cells, start, cells.size(), row_indent));
      break;
    }
    size_t space = break_before(cells, start, room);
    size_t row_end = space > start ? space : start + room;
    size_t next = row_end;
    while (row_end > start && cells[row_end - 1].is_space()) --row_end;
    if (row_end == start) row_end = next = start + room;  // only spaces before it
    rows.push_back(line_of(cells, start, row_end, row_indent));
    while (next < cells.size() && cells[next].is_space()) ++next;
    start = next;
  }
  return rows;
}
