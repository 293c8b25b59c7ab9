#ifndef HEXWEND_CONSOLE_CONSOLE_H_
#define HEXWEND_CONSOLE_CONSOLE_H_

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "console/print_cursor.h"
#include "console/terminal.h"

namespace hexwend {

// The 80-column screen and the keyboard, with the printing rules of every
// dialogue and report: items with their endings, tabs, line fit, colours, the
// bell, and questions asked with "? " whose answers are read by the item
// rules. End of input throws InputEnded.
class Console final : public PrintCursor {
 public:
  static constexpr int kScreenWidth = 80;

  explicit Console(Terminal& terminal) : PrintCursor(kScreenWidth), terminal_(terminal) {
    if (TextBuffer* text = terminal.plain_text()) gather_into(*text, "\n");
  }

  // Each puts a line's gathered items first (see stage), so that nothing is
  // drawn out of order.
  void set_colour(Colour colour) {
    put_staged();
    terminal_.set_colour(colour);
  }
  bool shows_colour() const { return terminal_.shows_colour(); }
  void clear_screen();
  void beep() {
    put_staged();
    terminal_.beep();
  }
  // Puts what was printed on the screen now, not at the next question.
  void flush() {
    put_staged();
    terminal_.flush();
  }
  // What was printed since the screen was cleared is kept in view above the
  // rest of a page that runs past the window.
  void keep_head_in_view() {
    put_staged();
    terminal_.mark_page_head();
  }

  // Called before every question is put, while nothing waits yet: the game
  // hands what it has written to the disk here and shows any line it owes.
  void set_before_question(std::function<void()> hook) { before_question_ = std::move(hook); }

  // Each prints the prompt, then "? ", and reads one typed line. A line that
  // does not hold exactly one item of the right kind prints "Redo from start"
  // and asks again, prompt included.
  std::string ask_text(std::string_view prompt);
  // A number; when `acceptable` is given, a number it refuses is asked again
  // the same way, so no value that cannot be stored ever gets through.
  double ask_number(std::string_view prompt,
                    const std::function<bool(double)>& acceptable = nullptr);
  // A number for a single field: one beyond the range of a single is asked
  // again, like any other number the field cannot hold.
  float ask_single(std::string_view prompt,
                   const std::function<bool(double)>& acceptable = nullptr);
  // A whole number for a 16-bit field: rounded half to even, and asked again
  // when it lies outside -32768..32767.
  int16_t ask_int16(std::string_view prompt);
  // The whole typed line, commas and quotes and all, for a free text such as
  // the referee's note; a line longer than `longest` is asked again.
  std::string ask_line(std::string_view prompt, size_t longest);

 protected:
  void put(std::string_view text) override { terminal_.write(text); }
  void put_new_line() override { terminal_.new_line(); }
  void put_line(std::string_view text) override { terminal_.write_line(text); }

 private:
  std::string read_answer(std::string_view prompt);
  // The one item of the typed line, or nothing when it holds another number
  // of items or is longer than any answer.
  std::optional<std::string> read_one_item(std::string_view prompt);
  void redo();

  Terminal& terminal_;
  std::function<void()> before_question_;
};

}  // namespace hexwend

#endif  // HEXWEND_CONSOLE_CONSOLE_H_
