// Typed answers: every line the referee could type, split into items, read as
// numbers, and answered to each kind of question until the keyboard runs dry.
#include <cmath>
#include <limits>
#include <optional>

#include "console/file_error.h"
#include "console/items.h"
#include "fuzz_support.h"

using namespace hexwend;

namespace {

void split_and_read(std::string_view line) {
  std::optional<std::vector<std::string>> items = split_answer(line);
  if (!items) return;
  FUZZ_REQUIRE(!items->empty());
  size_t characters = 0;
  for (const std::string& item : *items) {
    characters += item.size();
    if (std::optional<double> value = parse_number(item)) FUZZ_REQUIRE(!std::isnan(*value));
  }
  // The items are pieces of the line; nothing is made up between them.
  FUZZ_REQUIRE(characters <= line.size());
}

// Asks the four kinds of question in turn; each answer must be one the
// question's field can hold.
void answer_questions(const std::vector<std::string>& lines) {
  ScriptedTerminal terminal(lines);
  Console console(terminal);
  try {
    for (int question = 0;; ++question) {
      switch (question % 5) {
        case 0:
          console.ask_text("TEXT ");
          break;
        case 1:
          FUZZ_REQUIRE(!std::isnan(console.ask_number("NUMBER ")));
          break;
        case 2: {
          double value = console.ask_number("POSITIVE ", [](double v) { return v > 0; });
          FUZZ_REQUIRE(value > 0);
          break;
        }
        case 3:
          console.ask_int16("WHOLE ");
          break;
        case 4: {
          float value = console.ask_single("SINGLE ");
          FUZZ_REQUIRE(std::isfinite(value));
          break;
        }
      }
      // Every question takes at least one typed line.
      FUZZ_REQUIRE(terminal.keys_left() + static_cast<size_t>(question) + 1 <= lines.size());
    }
  } catch (const InputEnded&) {
  }
  FUZZ_REQUIRE(terminal.keys_left() == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text = fuzz_text(data, size);
  split_and_read(text);
  std::vector<std::string> lines = typed_lines(text);
  for (const std::string& line : lines) split_and_read(line);
  answer_questions(lines);
  return 0;
}
