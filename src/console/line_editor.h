#ifndef HEXWEND_CONSOLE_LINE_EDITOR_H_
#define HEXWEND_CONSOLE_LINE_EDITOR_H_

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Reads answers typed on a terminal with line editing (arrows, Home/End,
// Backspace/Delete, word moves) and a history of the earlier answers to the
// same question, through libedit. Built without it, or where the library
// cannot be loaded, no editor is made and lines are read as the terminal's
// own line discipline gives them.
class LineEditor {
 public:
  virtual ~LineEditor() = default;

  // Reads one line. `screen_line` is what the current screen line already
  // shows, the question included, with every escape sequence between two
  // kInvisible bytes: the editor redraws it as its prompt, so that it knows
  // the cursor's column and its redraws leave the line exactly as printed.
  // The line comes without its line end or any control character; nothing
  // means input has ended.
  //
  // When the screen must be drawn again while a key is awaited (the game
  // brought back with fg after Ctrl-Z, the window resized), `redraw` draws it
  // and gives the new screen line; the question and the line typed so far,
  // with the cursor where it was, are then shown again on it.
  using Redraw = std::function<std::string()>;
  virtual std::optional<std::string> read_line(std::string_view screen_line,
                                               const Redraw& redraw) = 0;

  static constexpr char kInvisible = '\1';
  // The most characters a typed line holds; past it, typing adds nothing.
  static constexpr size_t kLongestLine = 4096;
};

// Whether this build can edit lines at all.
bool line_editing_built();

// An editor on the two streams (both terminals), or nothing when the build
// has none or the library is not installed.
std::unique_ptr<LineEditor> make_line_editor(std::FILE* in, std::FILE* out);

// The typed line as an answer: the line end and any other control
// character (an escape of a key the editor does not know, a tab) taken out.
std::string answer_from_typed(std::string_view typed);

#endif  // HEXWEND_CONSOLE_LINE_EDITOR_H_
