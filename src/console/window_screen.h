#ifndef HEXWEND_CONSOLE_WINDOW_SCREEN_H_
#define HEXWEND_CONSOLE_WINDOW_SCREEN_H_

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/screen_line.h"
#include "console/terminal.h"

// The escape sequence that draws in a colour. Reverse and blink are drawn
// with the terminal's own attributes, so they read well on light and dark
// themes alike.
const char* colour_sequence(Colour colour);

// The size of the terminal's window, in columns and rows.
struct WindowSize {
  int columns = 80;
  int rows = 25;
};

// What the screen shows since it was last cleared, kept line by line as the
// game wrote them, and drawn into a window of whatever size the terminal
// has: each line on the rows it needs (wrap_line), and a page that would run
// past the window's last row held until the referee presses Enter, with its
// head (the day's position, date and weather) drawn again above the rest. A
// screen can be drawn again whole, fitted to a new size, after a resize or a
// return from Ctrl-Z.
//
// Draw operations append the bytes to send to `out`, escape sequences
// included; the terminal writes them.
class WindowScreen {
 public:
  // Shows the page so far (in `out`, then cleared) and waits for Enter.
  using WaitForMore = std::function<void(std::string& out)>;

  // `colour`: whether colour sequences are drawn at all.
  explicit WindowScreen(bool colour) : colour_(colour) {}

  void write(std::string_view text, Colour colour);
  void new_line();
  void clear();
  // The lines written since the clear are the head of the page.
  void mark_head();

  // Draws what is not drawn yet: the finished lines, then the line being
  // written (a question) without its end, the cursor after it. With
  // `wait_for_more`, a page that would not fit is held before its rest.
  void draw(std::string& out, WindowSize size, const WaitForMore& wait_for_more);
  // Clears the window and draws the page again, fitted to `size`: the head,
  // then as many of the page's last lines as the window holds. The line
  // being written is drawn when it was before.
  void redraw(std::string& out, WindowSize size);
  // The row the cursor stands on, for the line editor: its text with each
  // escape sequence between two `invisible` bytes.
  std::string cursor_row(WindowSize size, char invisible) const;
  // The typed answer ends the line being written: `shown` tells whether it
  // is on the screen already (typed at the terminal) or is to be drawn.
  void end_typed_line(std::string_view typed, bool shown, std::string& out, WindowSize size);

  // The colour the window draws in now, which a stop must set back.
  Colour drawn_colour() const { return drawn_colour_; }
  // Back to normal, for the end of the run.
  void reset_colour(std::string& out) { set_drawn_colour(out, kNormal); }

  // The most lines kept since a clear; the earliest drawn ones go first.
  static constexpr size_t kMostLines = 1000;
  // What a held page shows on its last row.
  static constexpr const char* kMorePrompt = "-- More: press Enter --";

 private:
  std::vector<ScreenLine> rows_of(const ScreenLine& line, WindowSize size) const;
  // The rows of the line being written, its last one ending as it does.
  std::vector<ScreenLine> open_rows(WindowSize size) const;
  int head_rows(WindowSize size) const;
  // Whether a page break may keep the head in view in a window of `size`.
  bool can_hold_pages(WindowSize size) const;
  void draw_row(std::string& out, const ScreenLine& row);
  void set_drawn_colour(std::string& out, Colour colour);
  void break_page(std::string& out, WindowSize size, const WaitForMore& wait_for_more);
  void clear_window(std::string& out);
  void draw_head(std::string& out, WindowSize size);
  // The line being written has changed since it was drawn: its rows are
  // drawn again from their start.
  void open_line_changed();

  bool colour_;
  std::vector<ScreenLine> lines_;   // the finished lines since the clear
  ScreenLine open_;                 // the line being written
  size_t head_ = 0;                 // how many of lines_ are the head
  bool head_marked_ = false;
  size_t page_first_ = 0;           // the first line below the head on this page
  size_t drawn_ = 0;                // how many of lines_ are on the screen
  bool open_drawn_ = false;
  int open_drawn_rows_ = 0;         // the rows the drawn open line takes
  int open_rows_to_redo_ = 0;       // rows of a changed open line to draw again
  bool clear_owed_ = false;
  int row_ = 0;                     // the cursor's row on the page, from 0
  Colour drawn_colour_ = kNormal;
};

#endif  // HEXWEND_CONSOLE_WINDOW_SCREEN_H_
