#ifndef HEXWEND_CONSOLE_ANSI_TERMINAL_H_
#define HEXWEND_CONSOLE_ANSI_TERMINAL_H_

#include <cstdio>
#include <istream>
#include <memory>
#include <string>

#include "console/line_editor.h"
#include "console/text_buffer.h"
#include "console/terminal.h"

// The real console: standard output and standard input. On a terminal it
// draws with ANSI escape sequences; colour is left out when NO_COLOR is set
// (and not empty) or TERM is "dumb". When standard output is not a terminal
// it writes plain text: no escape sequences and no bell. When standard input
// is not a terminal the typed line is echoed, so the output reads as the
// screen would. When both are terminals (and TERM is not "dumb"), answers
// are read through the line editor where the build has one.
class AnsiTerminal : public Terminal {
 public:
  struct Mode {
    bool escapes = false;  // clear screen and bell as control codes
    bool colour = false;   // colour sequences
    bool echo = false;     // write each line read after its prompt
    bool edit = false;     // read lines through the line editor
  };
  // The mode that fits the standard streams and the environment.
  static Mode detect();

  AnsiTerminal(Mode mode, std::FILE* out, std::istream& in);
  ~AnsiTerminal() override;

  void write(std::string_view text) override;
  void new_line() override;
  void set_colour(Colour colour) override;
  void clear() override;
  void beep() override;
  std::optional<std::string> read_line() override;
  void flush() override;

 private:
  // What was drawn since the last question goes out in one piece when the
  // next question waits (and at the end of the run), not a write per item.
  void hand_over();

  Mode mode_;
  std::FILE* out_;
  std::istream& in_;
  Colour colour_ = kNormal;
  bool at_line_start_ = true;
  TextBuffer pending_;
  // In edit mode: what the current screen line shows, for the editor to
  // redraw as its prompt, and the editor, made at the first question.
  std::string screen_line_;
  std::unique_ptr<LineEditor> editor_;
};

#endif  // HEXWEND_CONSOLE_ANSI_TERMINAL_H_
