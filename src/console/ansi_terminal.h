#ifndef HEXWEND_CONSOLE_ANSI_TERMINAL_H_
#define HEXWEND_CONSOLE_ANSI_TERMINAL_H_

#include <cstdio>
#include <functional>
#include <istream>
#include <memory>
#include <string>

#include "console/line_editor.h"
#include "console/terminal.h"
#include "console/text_buffer.h"
#include "console/window_screen.h"

namespace hexwend {

// The real console: standard output and standard input. On a terminal it
// draws with ANSI escape sequences; colour is left out when NO_COLOR is set
// (and not empty) or TERM is "dumb". When standard output is not a terminal
// it writes plain text, byte for byte as the game printed it: no escape
// sequences and no bell. When standard input is not a terminal the typed
// line is echoed, so the output reads as the screen would. When both are
// terminals (and TERM is not "dumb"), answers are read through the line
// editor where the build has one.
//
// On a terminal (not "dumb") the screen is fitted to the window: lines are
// broken between words in a window narrower than 80 columns, and the screen
// is drawn again, fitted, when the window is resized or the game comes back
// from Ctrl-Z. When the keyboard is a terminal too, a day's report that would
// run past the window's last row is held until Enter, and its head is drawn
// again above the rest.
//
// A screen that cannot be written throws ScreenFailed at the next question.
class AnsiTerminal : public Terminal {
 public:
  struct Mode {
    bool escapes = false;  // clear screen and bell as control codes
    bool colour = false;   // colour sequences
    bool echo = false;     // write each line read after its prompt
    bool edit = false;     // read lines through the line editor
    bool fit = false;      // draw the screen fitted to the window
    bool page = false;     // hold a page that runs past the window
  };
  // The mode that fits the standard streams and the environment.
  static Mode detect();

  AnsiTerminal(Mode mode, std::FILE* out, std::istream& in);
  ~AnsiTerminal() override;

  void write(std::string_view text) override;
  void new_line() override;
  void write_line(std::string_view text) override;
  void set_colour(Colour colour) override;
  bool shows_colour() const override;
  void clear() override;
  void beep() override;
  std::optional<std::string> read_line() override;
  void flush() override;
  void mark_page_head() override;
  TextBuffer* plain_text() override;

  // Hands over what is left and tells whether everything shown reached the
  // screen; for the end of the run.
  bool finish();

  // The window's size is asked of the terminal each time the screen is
  // drawn; a test gives its own.
  void set_window_size(std::function<WindowSize()> size) { window_size_ = std::move(size); }

 private:
  // What was drawn since the last question goes out in one piece when the
  // next question waits (and at the end of the run), not a write per item.
  void hand_over(bool may_hold_pages);
  // Writes and flushes; a failure is kept for check_screen.
  void send(std::string_view bytes);
  // The bytes written to the descriptor, however many calls it takes; a
  // failure is kept like send's.
  void write_all(int descriptor, std::string_view bytes);
  void check_screen();
  // Without escape sequences the pending text holds nothing but the printed
  // text and its line feeds, which the console may have put there itself.
  bool at_line_start() const;
  // The pending text handed over and cleared, remembering where it ended.
  void clear_pending();
  bool terminal_gone() const;
  WindowSize window_size() const;
  // The typed line, read by hand (no editor); nothing when input has ended.
  std::optional<std::string> read_typed_line();
  void wait_for_more(std::string& out);
  std::optional<std::string> read_with_editor();

  Mode mode_;
  std::FILE* out_;
  std::istream& in_;
  Colour colour_ = kNormal;
  // Whether the text handed over last ended its line; what is still pending
  // tells for itself (see at_line_start).
  bool at_line_start_ = true;
  TextBuffer pending_;     // without fitting: the bytes to write
  WindowScreen screen_;    // when fitting: what the screen shows
  std::string bells_;      // when fitting: bells owed
  std::function<WindowSize()> window_size_;
  int failure_ = 0;        // the errno of a failed write
  std::unique_ptr<LineEditor> editor_;
};

// "the screen cannot be written (Disk full)", for a ScreenFailed.
std::string screen_failure_text(int error_number);

}  // namespace hexwend

#endif  // HEXWEND_CONSOLE_ANSI_TERMINAL_H_
