#ifndef HEXWEND_CONSOLE_SCREEN_LINE_H_
#define HEXWEND_CONSOLE_SCREEN_LINE_H_

#include <string>
#include <string_view>
#include <vector>

#include "console/terminal.h"

// One line of the screen as the game wrote it: runs of text, each in its
// colour. The game lays its lines out for 80 columns; a narrower window shows
// each of them on as many rows as it needs, broken between words.
struct ScreenLine {
  struct Span {
    std::string text;
    Colour colour;
    bool operator==(const Span&) const = default;
  };
  std::vector<Span> spans;

  // Adds text in a colour, joining it to the last run when that has the same.
  void append(std::string_view text, Colour colour);
  std::string text() const;
  // The columns the line takes: one a character, a letter of several UTF-8
  // bytes included.
  int width() const;
  bool operator==(const ScreenLine&) const = default;
};

// The rows that show the line in a window `width` columns wide. A line that
// fits is one row, as it is. A longer one loses its trailing spaces and is
// broken at the last space that leaves a row within the width, a word longer
// than a row at the edge; the spaces at a break are dropped, and the rows
// after the first are indented to where the line's text stands after its
// label ("NORTH:    Rolling hills" goes on under "Rolling"), so that what
// belongs together reads together.
std::vector<ScreenLine> wrap_line(const ScreenLine& line, int width);

// Columns a text takes on the screen (its UTF-8 characters).
int text_width(std::string_view text);

#endif  // HEXWEND_CONSOLE_SCREEN_LINE_H_
