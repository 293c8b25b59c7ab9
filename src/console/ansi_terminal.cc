#include "console/ansi_terminal.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ios>
#include <string>

#include "console/stop_signals.h"

AnsiTerminal::Mode AnsiTerminal::detect() {
  Mode mode;
  mode.escapes = isatty(STDOUT_FILENO) != 0;
  const char* no_colour = std::getenv("NO_COLOR");
  const char* term = std::getenv("TERM");
  bool colour_refused = (no_colour != nullptr && no_colour[0] != '\0') ||
                        (term != nullptr && std::strcmp(term, "dumb") == 0);
  mode.colour = mode.escapes && !colour_refused;
  mode.echo = isatty(STDIN_FILENO) == 0;
  // A dumb terminal cannot move its cursor, so the editor could not redraw.
  bool dumb = term == nullptr || std::strcmp(term, "dumb") == 0;
  mode.edit = line_editing_built() && !mode.echo && mode.escapes && !dumb;
  return mode;
}

AnsiTerminal::AnsiTerminal(Mode mode, std::FILE* out, std::istream& in)
    : mode_(mode), out_(out), in_(in) {}

AnsiTerminal::~AnsiTerminal() {
  if (mode_.colour && colour_ != kNormal) pending_.append("\x1b[0m");
  hand_over();
  std::fflush(out_);
}

void AnsiTerminal::hand_over() {
  if (pending_.empty()) return;
  std::string_view text = pending_.view();
  std::fwrite(text.data(), 1, text.size(), out_);
  pending_.clear();
}

void AnsiTerminal::write(std::string_view text) {
  if (text.empty()) return;
  pending_.append(text);
  at_line_start_ = false;
  if (mode_.edit) screen_line_.append(text);
}

void AnsiTerminal::new_line() {
  pending_.append('\n');
  at_line_start_ = true;
  screen_line_.clear();
}

void AnsiTerminal::set_colour(Colour colour) {
  if (colour == colour_) return;
  colour_ = colour;
  if (!mode_.colour) return;
  note_colour_to_reset(colour != kNormal);
  // Reverse and blink are drawn with the terminal's own attributes, so they
  // read well on light and dark themes alike.
  const char* sequence = colour == kReverse    ? "\x1b[0;7m"
                         : colour == kBlinking ? "\x1b[0;5m"
                                               : "\x1b[0m";
  pending_.append(sequence);
  if (mode_.edit) {
    screen_line_ += LineEditor::kInvisible;
    screen_line_ += sequence;
    screen_line_ += LineEditor::kInvisible;
  }
}

void AnsiTerminal::clear() {
  if (mode_.escapes) {
    pending_.append("\x1b[H\x1b[2J");
  } else if (!at_line_start_) {
    pending_.append('\n');
  }
  at_line_start_ = true;
  screen_line_.clear();
}

// Unlike hand_over, the line being drawn is kept for the editor: a prompt
// begun before the question still belongs to it.
void AnsiTerminal::flush() {
  if (!pending_.empty()) {
    std::string_view text = pending_.view();
    std::fwrite(text.data(), 1, text.size(), out_);
    pending_.clear();
  }
  std::fflush(out_);
}

void AnsiTerminal::beep() {
  if (mode_.escapes) pending_.append('\a');
}

std::optional<std::string> AnsiTerminal::read_line() {
  hand_over();
  std::fflush(out_);
  if (mode_.edit && !editor_) editor_ = make_line_editor(stdin, out_);
  if (editor_) {
    std::optional<std::string> line;
    {
      // The editor gives the terminal back its own mode before a stop
      // signal reaches the game's handler, which then ends the run at once.
      WaitingForKeys waiting;
      line = editor_->read_line(screen_line_);
    }
    at_line_start_ = true;
    screen_line_.clear();
    return line;
  }
  std::string line;
  // Read by hand rather than with getline, so that a line of any length costs
  // no more than kLongestAnswer + 1 bytes: the rest of it is read and dropped.
  bool cut = false;
  {
    WaitingForKeys waiting;
    std::streambuf* keys = in_.rdbuf();
    bool any = false;
    while (true) {
      int c = std::char_traits<char>::eof();
      try {
        c = keys->sbumpc();
      } catch (const std::ios_base::failure&) {
        // A keyboard that cannot be read (the terminal closed) ends the input,
        // as it does for getline.
        in_.setstate(std::ios::badbit);
        return std::nullopt;
      }
      if (c == std::char_traits<char>::eof()) {
        in_.setstate(std::ios::eofbit);
        if (!any) return std::nullopt;
        break;
      }
      any = true;
      if (c == '\n') break;
      if (line.size() <= kLongestAnswer) {
        line += static_cast<char>(c);
      } else {
        cut = true;
      }
    }
  }
  if (!cut && !line.empty() && line.back() == '\r') line.pop_back();
  if (mode_.echo) {
    std::fwrite(line.data(), 1, line.size(), out_);
    std::fputc('\n', out_);
  }
  at_line_start_ = true;
  return line;
}
