#include "console/ansi_terminal.h"

#include <stdio_ext.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ios>
#include <string>

#include "console/file_error.h"
#include "console/screen_signals.h"
#include "console/stop_signals.h"

namespace hexwend {

AnsiTerminal::Mode AnsiTerminal::detect() {
  Mode mode;
  mode.escapes = isatty(STDOUT_FILENO) != 0;
  const char* no_colour = std::getenv("NO_COLOR");
  const char* term = std::getenv("TERM");
  bool colour_refused = (no_colour != nullptr && no_colour[0] != '\0') ||
                        (term != nullptr && std::strcmp(term, "dumb") == 0);
  mode.colour = mode.escapes && !colour_refused;
  mode.echo = isatty(STDIN_FILENO) == 0;
  // A dumb terminal cannot move its cursor, so neither the editor nor the
  // fitted screen could redraw.
  bool dumb = term == nullptr || std::strcmp(term, "dumb") == 0;
  mode.edit = line_editing_built() && !mode.echo && mode.escapes && !dumb;
  mode.fit = mode.escapes && !dumb;
  mode.page = mode.fit && !mode.echo;
  return mode;
}

AnsiTerminal::AnsiTerminal(Mode mode, std::FILE* out, std::istream& in)
    : mode_(mode), out_(out), in_(in), screen_(mode.colour) {}

AnsiTerminal::~AnsiTerminal() { finish(); }

bool AnsiTerminal::finish() {
  if (mode_.fit) {
    hand_over(false);
    std::string out;
    screen_.reset_colour(out);
    send(out);
  } else {
    if (mode_.colour && colour_ != kNormal) pending_.append("\x1b[0m");
    colour_ = kNormal;
    hand_over(false);
  }
  if (std::fflush(out_) != 0 && failure_ == 0) failure_ = errno != 0 ? errno : EIO;
  if (failure_ == 0 && std::ferror(out_) != 0) failure_ = EIO;
  return failure_ == 0 || terminal_gone();
}

bool AnsiTerminal::terminal_gone() const {
  // A terminal that hung up (its window closed) fails every write with EIO;
  // its keyboard has ended too, and a stop signal is on its way.
  return mode_.escapes && (failure_ == EIO || failure_ == ENXIO);
}

void AnsiTerminal::send(std::string_view bytes) {
  if (bytes.empty()) return;
  // Everything shown goes out through here and is flushed before each
  // question, so the stream nearly always holds nothing of its own: then
  // the bytes are written at once instead of being copied into its buffer
  // first. Anything it still holds goes before them, through the stream.
  int descriptor = fileno(out_);
  if (descriptor >= 0 && __fpending(out_) == 0 && std::ferror(out_) == 0) {
    write_all(descriptor, bytes);
    return;
  }
  if (std::fwrite(bytes.data(), 1, bytes.size(), out_) != bytes.size() && failure_ == 0) {
    failure_ = errno != 0 ? errno : EIO;
  }
}

void AnsiTerminal::write_all(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0) {
      // A signal that came during the write only interrupted it.
      if (errno == EINTR) continue;
      if (failure_ == 0) failure_ = errno != 0 ? errno : EIO;
      return;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

void AnsiTerminal::check_screen() {
  if (std::fflush(out_) != 0 && failure_ == 0) failure_ = errno != 0 ? errno : EIO;
  if (failure_ == 0 && std::ferror(out_) != 0) failure_ = EIO;
  if (failure_ == 0 || terminal_gone()) return;
  // A stop signal that came first is the reason the run ends.
  { WaitingForKeys stop_first; }
  throw ScreenFailed{failure_};
}

WindowSize AnsiTerminal::window_size() const {
  if (window_size_) return window_size_();
  winsize size{};
  if (ioctl(fileno(out_), TIOCGWINSZ, &size) != 0 || size.ws_col == 0) {
    // Unknown: the game's own 80 columns, and no page held.
    return {80, 0};
  }
  return {size.ws_col, size.ws_row};
}

void AnsiTerminal::hand_over(bool may_hold_pages) {
  if (!mode_.fit) {
    if (pending_.empty()) return;
    send(pending_.view());
    clear_pending();
    return;
  }
  std::string out = std::move(bells_);
  bells_.clear();
  WindowSize size = window_size();
  if (take_redraw_request()) screen_.redraw(out, size);
  WindowScreen::WaitForMore more;
  if (may_hold_pages && mode_.page) more = [this](std::string& shown) { wait_for_more(shown); };
  screen_.draw(out, size, more);
  send(out);
  note_colour_to_reset(screen_.drawn_colour() != kNormal);
}

void AnsiTerminal::wait_for_more(std::string& out) {
  send(out);
  out.clear();
  note_colour_to_reset(screen_.drawn_colour() != kNormal);
  check_screen();
  // Whatever is typed before Enter only turns the page. At the end of input
  // the rest is shown without waiting, and the next question meets the end.
  read_typed_line();
}

void AnsiTerminal::write(std::string_view text) {
  if (text.empty()) return;
  if (mode_.fit) {
    screen_.write(text, colour_);
  } else {
    pending_.append(text);
  }
}

void AnsiTerminal::new_line() {
  if (mode_.fit) {
    screen_.new_line();
  } else {
    pending_.append('\n');
  }
}

void AnsiTerminal::write_line(std::string_view text) {
  if (mode_.fit) {
    screen_.write(text, colour_);
    screen_.new_line();
  } else {
    pending_.append(text);
    pending_.append('\n');
  }
}

void AnsiTerminal::set_colour(Colour colour) {
  if (colour == colour_) return;
  colour_ = colour;
  // A fitted screen draws each run of text in its own colour.
  if (!mode_.colour || mode_.fit) return;
  note_colour_to_reset(colour != kNormal);
  pending_.append(colour_sequence(colour));
}

// A fitted screen keeps each run's colour for itself; plain text keeps none.
bool AnsiTerminal::shows_colour() const { return mode_.colour || mode_.fit; }

void AnsiTerminal::clear() {
  if (mode_.fit) {
    screen_.clear();
  } else if (mode_.escapes) {
    pending_.append("\x1b[H\x1b[2J");
  } else if (!at_line_start()) {
    pending_.append('\n');
  }
  at_line_start_ = true;
}

// Unlike hand_over, the line being drawn is kept for the editor: a prompt
// begun before the question still belongs to it.
void AnsiTerminal::flush() {
  if (!pending_.empty()) {
    send(pending_.view());
    clear_pending();
  }
  std::fflush(out_);
}

void AnsiTerminal::beep() {
  if (!mode_.escapes) return;
  if (mode_.fit) {
    bells_ += '\a';
  } else {
    pending_.append('\a');
  }
}

void AnsiTerminal::mark_page_head() {
  if (mode_.fit) screen_.mark_head();
}

// A fitted screen has to see every piece to fit it to the window.
TextBuffer* AnsiTerminal::plain_text() { return mode_.fit ? nullptr : &pending_; }

bool AnsiTerminal::at_line_start() const {
  return pending_.empty() ? at_line_start_ : pending_.view().back() == '\n';
}

void AnsiTerminal::clear_pending() {
  at_line_start_ = at_line_start();
  pending_.clear();
}

std::optional<std::string> AnsiTerminal::read_with_editor() {
  WindowSize size = window_size();
  LineEditor::Redraw redraw = [this, &size] {
    take_redraw_request();
    size = window_size();
    std::string out;
    screen_.redraw(out, size);
    send(out);
    std::fflush(out_);
    return screen_.cursor_row(size, LineEditor::kInvisible);
  };
  // The editor gives the terminal back its own mode before a stop signal
  // reaches the game's handler, which then ends the run at once.
  WaitingForKeys waiting;
  std::optional<std::string> line =
      editor_->read_line(screen_.cursor_row(size, LineEditor::kInvisible), redraw);
  std::string out;
  if (line) screen_.end_typed_line(*line, true, out, window_size());
  return line;
}

std::optional<std::string> AnsiTerminal::read_line() {
  hand_over(true);
  check_screen();
  if (mode_.edit && !editor_) editor_ = make_line_editor(stdin, out_);
  std::optional<std::string> line;
  if (editor_) {
    line = read_with_editor();
  } else {
    line = read_typed_line();
    if (line && mode_.fit) {
      std::string out;
      screen_.end_typed_line(*line, !mode_.echo, out, window_size());
      send(out);
    } else if (line && mode_.echo) {
      // Written to a file or a pipe, whose stream holds what it is given
      // until the next question flushes it, the echo may as well wait there
      // with the rest of the screen; a terminal shows it at once.
      pending_.append(*line);
      pending_.append('\n');
      if (mode_.escapes) hand_over(false);
    }
  }
  if (line) at_line_start_ = true;
  return line;
}

std::optional<std::string> AnsiTerminal::read_typed_line() {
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
  return line;
}

std::string screen_failure_text(int error_number) {
  std::string why;
  switch (error_number) {
    case EBADF: why = "standard output is closed"; break;
    case EPIPE: why = "nothing reads standard output"; break;
    default: why = FileError::name_for_errno(error_number); break;
  }
  return "the screen cannot be written (" + why + ")";
}

}  // namespace hexwend
