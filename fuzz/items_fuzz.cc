// Items read from a text file: the first byte says, bit by bit, whether the
// next item is read as a text or as a number; the rest is the file.
#include <cmath>
#include <optional>

#include "console/items.h"
#include "fuzz_support.h"

using namespace hexwend;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  uint8_t kinds = data[0];
  std::string_view text = fuzz_text(data + 1, size - 1);
  size_t line_ends = 0;
  for (char c : text) line_ends += c == '\n';

  ItemReader reader(text);
  int last_line = 1;
  for (size_t item = 0;; ++item) {
    // Every item uses up at least one character, so the text cannot hold more.
    FUZZ_REQUIRE(item <= text.size());
    if (kinds >> (item % 8) & 1) {
      double value = 0;
      ItemReader::Status status = reader.next_number(&value);
      if (status == ItemReader::Status::kPastEnd) break;
      if (status == ItemReader::Status::kOk) {
        FUZZ_REQUIRE(!std::isnan(value));
        FUZZ_REQUIRE(parse_number(reader.raw()).has_value());
      } else {
        FUZZ_REQUIRE(!parse_number(reader.raw()).has_value());
      }
    } else {
      std::optional<std::string> item_text = reader.next_text();
      if (!item_text) break;
      FUZZ_REQUIRE(item_text->size() <= text.size());
    }
    FUZZ_REQUIRE(reader.line() >= last_line);
    FUZZ_REQUIRE(static_cast<size_t>(reader.line()) <= line_ends + 1);
    last_line = reader.line();
  }
  return 0;
}
