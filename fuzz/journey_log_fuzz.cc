// The journey-log reader of hexwend-world draw --log and recap
// (read_journey_log), then the recap page made from what it read. Whatever
// the text, every day and jump lies on the map, every problem names a line
// of the text and prints as one line, a log read without errors has a day,
// and the page is UTF-8 throughout.
#include "fuzz_support.h"
#include "world/hex_map.h"
#include "run/journey_record.h"
#include "draw/recap_page.h"

using namespace hexwend;

namespace {

bool one_printable_line(const std::string& text) {
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) return false;
  }
  return !text.empty();
}

size_t line_count(std::string_view text) {
  size_t lines = 0;
  for (size_t start = 0; start < text.size(); ++lines) {
    size_t end = text.find('\n', start);
    start = end == std::string_view::npos ? text.size() : end + 1;
  }
  return lines;
}

// Whether text is well-formed UTF-8: every sequence whole and shortest.
bool is_utf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
    unsigned char lead = byte(i);
    size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || i + length > text.size()) return false;
    uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
      if ((byte(i + k) & 0xC0) != 0x80) return false;
      code = (code << 6) | (byte(i + k) & 0x3F);
    }
    const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (length > 1 && code < least[length]) return false;
    if (code >= 0xD800 && code <= 0xDFFF) return false;
    i += length;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text = fuzz_text(data, size);
  JourneyRecord record = read_journey_log(text, "trip\x1b.jsonl");
  size_t lines = line_count(text);

  FUZZ_REQUIRE(!record.errors.empty() || !record.days.empty());
  FUZZ_REQUIRE(record.days.size() <= lines);
  for (size_t index = 0; index < record.days.size(); ++index) {
    const KeptDay& kept = record.days[index];
    FUZZ_REQUIRE(!is_off_map(kept.hex().column, kept.hex().diagonal));
    // Each day reads back whole from where its texts were set aside.
    LoggedDay day = record.day(index);
    FUZZ_REQUIRE(day.number == static_cast<int>(index) + 1 && day.hex == kept.hex());
  }
  for (const LoggedJump& jump : record.jumps) {
    FUZZ_REQUIRE(!is_off_map(jump.to.column, jump.to.diagonal));
    FUZZ_REQUIRE(jump.after_day >= 0 && static_cast<size_t>(jump.after_day) <= record.days.size());
  }
  for (const SourceErrors* problems : {&record.errors, &record.warnings}) {
    for (const SourceError& problem : *problems) {
      // Line 0 is an empty file's, which has no line to name.
      FUZZ_REQUIRE(problem.line >= 0 && static_cast<size_t>(problem.line) <= lines);
      FUZZ_REQUIRE(one_printable_line(problem.text()));
    }
  }
  if (!record.errors.empty()) return 0;
  for (bool full : {false, true}) {
    RecapPage page;
    page.full = full;
    page.title = "Journey: Tern";
    FUZZ_REQUIRE(is_utf8(recap_html(page, record)));
  }
  return 0;
}
