#ifndef HEXWEND_WORLD_LINE_SCANNER_H_
#define HEXWEND_WORLD_LINE_SCANNER_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hexwend {

// Reads one line of a world source: words separated by blanks, texts between
// double quotes, and a comment from a '#' outside a text to the line's end.
class LineScanner {
 public:
  explicit LineScanner(std::string_view line);

  // Only blanks or a comment are left.
  bool at_end();
  // The next run of characters up to a blank; empty at the end.
  std::string word();
  bool next_is_quote();
  // A text between double quotes with its escapes \" \\ \xHH undone, or
  // nothing with the reason in *error.
  std::optional<std::string> quoted(std::string* error);

 private:
  void skip_blanks();

  std::string_view line_;
  size_t position_ = 0;
};

// The lines of a text; a carriage return before a line end is dropped.
std::vector<std::string_view> split_lines(std::string_view text);

// A whole number from -32768 to 32767 written in digits with an optional
// minus sign.
std::optional<int> parse_int16_word(std::string_view word);

}  // namespace hexwend

#endif  // HEXWEND_WORLD_LINE_SCANNER_H_
