/*
 * Puts questions and turns the typed lines into values. Each line comes in through read_answer;
 * read_one_item cuts it to one item, and the ask functions parse and test that, going back through
 * redo to the whole prompt on a refusal. ask_single and ask_int16 only add a range test to
 * ask_number, while ask_line skips the item rules. The loops have no limit on tries: they end with
 * an accepted answer or with InputEnded.
 */
#include "console/console.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "console/file_error.h"
#include "console/items.h"
#include "console/numbers.h"

namespace hexwend {

void Console::clear_screen() {
  put_staged();
  terminal_.clear();
  set_column(1);
}

std::string Console::read_answer(std::string_view prompt) {
  put_staged();
  // Run before the prompt is printed, so that a line the hook shows stands above the question.
  if (before_question_) before_question_();
  print(prompt, Ending::kJoin);
  print("? ", Ending::kJoin);
  std::optional<std::string> line = terminal_.read_line();
  if (!line) throw InputEnded{};
  // The typed line ends with the Enter key, which leaves the cursor on a new line.
  set_column(1);
  return *line;
}

void Console::redo() { print("Redo from start", Ending::kEndOfLine); }

std::optional<std::string> Console::read_one_item(std::string_view prompt) {
  std::string line = read_answer(prompt);
  // A line longer than any answer is refused whole, before it is split: a
  // pasted megabyte of commas would otherwise become a million items.
  if (line.size() > kLongestAnswer) return std::nullopt;
  if (std::optional<std::string_view> item = lone_plain_item(line)) return std::string(*item);
  std::optional<std::vector<std::string>> items = split_answer(line);
  if (!items || items->size() != 1) return std::nullopt;
  return std::move(items->front());
}

std::string Console::ask_text(std::string_view prompt) {
  while (true) {
    if (std::optional<std::string> item = read_one_item(prompt)) return *item;
    redo();
  }
}

double Console::ask_number(std::string_view prompt,
                           const std::function<bool(double)>& acceptable) {
  while (true) {
    if (std::optional<std::string> item = read_one_item(prompt)) {
      std::optional<double> value = parse_number(*item);
      // `acceptable` sees only text that parsed as a number; an empty function accepts any number.
      if (value && (!acceptable || acceptable(*value))) return *value;
    }
    redo();
  }
}

float Console::ask_single(std::string_view prompt,
                          const std::function<bool(double)>& acceptable) {
  // The range is tested first, so the caller's test never sees a value such as 1e39.
  double value = ask_number(prompt, [&](double v) {
    return fits_single(v) && (!acceptable || acceptable(v));
  });
  return static_cast<float>(value);
}

std::string Console::ask_line(std::string_view prompt, size_t longest) {
  while (true) {
    std::string line = read_answer(prompt);
    if (line.size() <= longest) return line;
    redo();
  }
}

int16_t Console::ask_int16(std::string_view prompt) {
  double value = ask_number(prompt, [](double v) { return to_int16(v).has_value(); });
  // The same conversion has just succeeded inside ask_number, so there is a value to take.
  return *to_int16(value);
}

}  // namespace hexwend
