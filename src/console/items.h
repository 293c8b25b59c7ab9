#ifndef HEXWEND_CONSOLE_ITEMS_H_
#define HEXWEND_CONSOLE_ITEMS_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hexwend {

// The item rules shared by typed answers and by text files read item by item.
// An item that begins with a double quote runs to the next double quote and
// keeps everything between; any other item runs to the next comma (or line
// end) and loses the spaces and tabs before it and the spaces after it (a
// trailing tab stays part of it). A carriage return before a line end is the
// line end's, never part of an item.

// The value of a numeric item: an optional sign, digits with at most one
// point, and an optional exponent (E or D). Anything else is not a number.
std::optional<double> parse_number(std::string_view item);

// The text without the UTF-8 byte-order mark that some editors write at the
// start of a file.
std::string_view without_byte_order_mark(std::string_view text);

// The text without the spaces and tabs at either end, and without a carriage
// return left at its end.
std::string_view trim_blanks(std::string_view text);

// Splits a typed line into its items at commas. An empty line is one empty
// item. Nothing when a quoted item is followed by anything but a comma.
std::optional<std::vector<std::string>> split_answer(std::string_view line);

// Reads items one after another from the whole text of a file. A line end ends
// an item as a comma does, a quoted one too; a numeric item also ends at a
// space. Spaces before
// an item are skipped, and so are line ends before a numeric item; a text
// item that meets a line end first is empty (an empty line is an empty text).
class ItemReader {
 public:
  explicit ItemReader(std::string_view text) : text_(text) {}

  enum class Status { kOk, kPastEnd, kNotNumber };

  // Nothing once the text is used up.
  std::optional<std::string> next_text();
  // A numeric item; on kNotNumber, raw() holds what was read.
  Status next_number(double* value);
  // The common item of a map file, up to five digits worth at most 32767 and
  // the comma or line end after them, read by digit arithmetic alone, with
  // the line count and raw() kept as next_number keeps them. Anything else (a
  // blank or line end before it, a sign, a point, a blank after it, a larger
  // number) returns false with nothing read, for next_number to read.
  bool next_plain_code(int16_t* code) { return next_plain_codes(code, 1) == 1; }
  // As many of those plain codes as follow one another, up to `most`, into
  // codes[0..]: the same as calling next_plain_code until it returns false or
  // `most` are read, in one tight loop, since a map file is some fourteen
  // thousand of them. Returns how many were read.
  size_t next_plain_codes(int16_t* codes, size_t most);
  // It is a view of the text, valid as long as the text.
  std::string_view raw() const { return raw_; }
  // Line number (from 1) of the start of the last item read.
  int line() const { return item_line_; }

 private:
  bool at_end() const { return position_ >= text_.size(); }
  char peek() const { return text_[position_]; }
  bool at_line_end() const;
  void skip_line_end();
  void skip_spaces();
  void skip_separator();
  void advance();

  std::string_view text_;
  size_t position_ = 0;
  int current_line_ = 1;
  int item_line_ = 1;
  std::string_view raw_;
};

}  // namespace hexwend

#endif  // HEXWEND_CONSOLE_ITEMS_H_
