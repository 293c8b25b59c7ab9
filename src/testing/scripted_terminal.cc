/*
 * Records output twice: as the current screen, in lines and coloured spans, and as a history that
 * a clear does not empty. The last line is the one being written, so there must be at least one.
 */
#include "testing/scripted_terminal.h"

namespace hexwend {

std::string ScriptedTerminal::screen_text() const {
  std::string text;
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (i > 0) text += '\n';
    text += lines_[i];
  }
  return text;
}

Colour ScriptedTerminal::colour_at(int line, int column) const {
  for (const Span& span : spans_) {
    if (span.line == line && column >= span.column &&
        column < span.column + static_cast<int>(span.text.size())) {
      return span.colour;
    }
  }
  return kNormal;
}

void ScriptedTerminal::write(std::string_view text) {
  int line = static_cast<int>(lines_.size()) - 1;
  // The column is taken before the text is added: after "ab" the next span starts at 3.
  spans_.push_back({line, static_cast<int>(lines_.back().size()) + 1, std::string(text), colour_});
  lines_.back() += text;
  history_ += text;
}

void ScriptedTerminal::new_line() {
  lines_.emplace_back();
  history_ += '\n';
}

void ScriptedTerminal::clear() {
  lines_.assign(1, "");
  spans_.clear();
  history_ += '\f';
  ++clears_;
}

void ScriptedTerminal::beep() {
  history_ += '\a';
  ++bells_;
}

std::optional<std::string> ScriptedTerminal::read_line() {
  // Runs even when no keys are left, and may type the answer itself.
  if (on_read) on_read();
  if (keys_.empty()) return std::nullopt;
  std::string line = keys_.front();
  keys_.pop_front();
  Colour colour = colour_;
  // The echo is in normal colour; the colour set before comes back afterwards.
  colour_ = kNormal;
  write(line);
  colour_ = colour;
  new_line();
  return line;
}

}  // namespace hexwend
