#ifndef HEXWEND_CONSOLE_TERMINAL_H_
#define HEXWEND_CONSOLE_TERMINAL_H_

#include <optional>
#include <string>
#include <string_view>

namespace hexwend {

class TextBuffer;

// A foreground number (0-15, plus 16 to blink) on a background number (0-7).
struct Colour {
  int foreground = 7;
  int background = 0;
  bool operator==(const Colour&) const = default;
};

inline constexpr Colour kNormal{7, 0};
inline constexpr Colour kReverse{0, 7};
inline constexpr Colour kBlinking{23, 0};

// The longest typed line an answer can be: far beyond any answer, and a line
// the memory holds with ease whatever the referee pastes.
inline constexpr size_t kLongestAnswer = size_t{1} << 16;

// The raw screen and keyboard. The console above it keeps the cursor column and
// applies the printing rules; a terminal only draws what it is given.
class Terminal {
 public:
  virtual ~Terminal() = default;
  // Text without line ends, at the cursor, in the current colour.
  virtual void write(std::string_view text) = 0;
  // Moves the cursor to column 1 of the next line.
  virtual void new_line() = 0;
  // The same as write and then new_line, in one call.
  virtual void write_line(std::string_view text) {
    if (!text.empty()) write(text);
    new_line();
  }
  virtual void set_colour(Colour colour) = 0;
  // Whether a colour set makes any difference to what is drawn; a report
  // need not set the colours of a terminal that draws none.
  virtual bool shows_colour() const { return true; }
  // Blanks the screen and puts the cursor at line 1, column 1.
  virtual void clear() = 0;
  virtual void beep() = 0;
  // One typed line without its line end, or nothing when input has ended. A
  // terminal may cut a line longer than kLongestAnswer after its first
  // kLongestAnswer + 1 bytes, as the console refuses it all the same.
  virtual std::optional<std::string> read_line() = 0;
  // Hands what was drawn so far to the system, so that a save taken next
  // never holds more than the screen showed.
  virtual void flush() {}
  // The lines written since the screen was cleared are the head of the page
  // (the day's position, date and weather): a terminal that holds a page too
  // long for its window shows the head again above the rest.
  virtual void mark_page_head() {}
  // A terminal that only gathers the text it is given, each line ended by a
  // line feed, until it hands it over, may let the console print into that
  // text directly, without a call and a copy for each piece; one that draws
  // in any other way gives nothing.
  virtual TextBuffer* plain_text() { return nullptr; }
};

// The screen cannot be written (standard output closed, full, or with nobody
// reading it): thrown at the next question, as a game that nobody sees must
// not go on as if it were seen.
struct ScreenFailed {
  int error_number;
};

}  // namespace hexwend

#endif  // HEXWEND_CONSOLE_TERMINAL_H_
