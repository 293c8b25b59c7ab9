#ifndef HEXWEND_TESTING_SCRIPTED_TERMINAL_H_
#define HEXWEND_TESTING_SCRIPTED_TERMINAL_H_

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "console/terminal.h"

// A terminal for tests: a scripted keyboard and a recorded screen. Typed
// lines are echoed on the screen as a real terminal would show them. When the
// script runs out, input ends.
class ScriptedTerminal : public Terminal {
 public:
  // A run of text written in one colour, from a column (counted from 1).
  struct Span {
    int line;  // 0-based line of the current screen
    int column;
    std::string text;
    Colour colour;
  };

  ScriptedTerminal() = default;
  explicit ScriptedTerminal(std::vector<std::string> keys) : keys_(keys.begin(), keys.end()) {}
  void type(const std::string& line) { keys_.push_back(line); }
  // Called each time the game waits for a line, before it is read.
  std::function<void()> on_read;

  // The lines of the screen since the last clear (typed answers included).
  const std::vector<std::string>& screen() const { return lines_; }
  // The screen as one text, lines joined by '\n'.
  std::string screen_text() const;
  // Everything ever written, clears marked as "\f", bells as "\a".
  const std::string& history() const { return history_; }
  const std::vector<Span>& spans() const { return spans_; }
  // The colour of the character at a 0-based line and 1-based column.
  Colour colour_at(int line, int column) const;
  int clears() const { return clears_; }
  // How many lines of the screen were marked as its head, or -1.
  int head_lines() const { return head_lines_; }
  int bells() const { return bells_; }
  size_t keys_left() const { return keys_.size(); }

  void write(std::string_view text) override;
  void new_line() override;
  void set_colour(Colour colour) override { colour_ = colour; }
  void clear() override;
  void beep() override;
  std::optional<std::string> read_line() override;
  void mark_page_head() override { head_lines_ = static_cast<int>(lines_.size()) - 1; }

 private:
  std::deque<std::string> keys_;
  std::vector<std::string> lines_{""};
  std::vector<Span> spans_;
  std::string history_;
  Colour colour_ = kNormal;
  int clears_ = 0;
  int head_lines_ = -1;
  int bells_ = 0;
};

#endif  // HEXWEND_TESTING_SCRIPTED_TERMINAL_H_
