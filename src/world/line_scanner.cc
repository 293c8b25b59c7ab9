/*
 * Cuts a line into words and quoted texts with one cursor, position_, that only moves forward. The
 * caller asks for each piece by word or quoted, and can look ahead with at_end and next_is_quote,
 * which skip blanks and so move the cursor too. The scanner keeps a view, so the line's text must
 * outlive it. Splitting a text into lines and reading a 16-bit number stand apart as free
 * functions.
 */
#include "world/line_scanner.h"

#include <vector>

namespace hexwend {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string byte_name(char c) {
  static const char kDigits[] = "0123456789ABCDEF";
  // A plain char may be signed, and a byte such as 0xC3 would then give a negative index into the
  // digits.
  auto byte = static_cast<unsigned char>(c);
  return std::string("0x") + kDigits[byte >> 4] + kDigits[byte & 0xF];
}

}  // namespace

LineScanner::LineScanner(std::string_view line) : line_(line) {}

void LineScanner::skip_blanks() {
  while (position_ < line_.size() && is_blank(line_[position_])) ++position_;
}

bool LineScanner::at_end() {
  skip_blanks();
  return position_ >= line_.size() || line_[position_] == '#';
}

std::string LineScanner::word() {
  if (at_end()) return "";
  // A '#' starts a comment only where a word would begin; inside a word, as in "a#b", it is kept,
  // since only a blank ends the word.
  size_t start = position_;
  while (position_ < line_.size() && !is_blank(line_[position_])) ++position_;
  return std::string(line_.substr(start, position_ - start));
}

bool LineScanner::next_is_quote() {
  skip_blanks();
  return position_ < line_.size() && line_[position_] == '"';
}

std::optional<std::string> LineScanner::quoted(std::string* error) {
  // The cursor moves past the text only on success; after a failure it still stands at the item
  // that was refused.
  if (!next_is_quote()) {
    *error = "expected a text between double quotes";
    return std::nullopt;
  }
  std::string text;
  for (size_t i = position_ + 1; i < line_.size(); ++i) {
    char c = line_[i];
    if (c == '"') {
      position_ = i + 1;
      return text;
    }
    auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte > 126) {
      // A field holds single-byte characters; a tab or a letter of several
      // bytes would not keep its place on the report's columns.
      *error = "character " + byte_name(c) + " in a text; write it as \\x" + byte_name(c).substr(2);
      return std::nullopt;
    }
    if (c != '\\') {
      text += c;
      continue;
    }
    // A backslash at the very end of the line gets '\0' here, which matches no escape and so ends
    // in the error below.
    char escaped = i + 1 < line_.size() ? line_[i + 1] : '\0';
    if (escaped == '"' || escaped == '\\') {
      text += escaped;
      ++i;
    } else if (escaped == 'x' && i + 3 < line_.size() && hex_digit(line_[i + 2]) >= 0 &&
               hex_digit(line_[i + 3]) >= 0) {
      // For \x41 this is 4 * 16 + 1 = 65, an 'A'. The value is not held to the printable range, so
      // this is the way to write any other byte.
      text += static_cast<char>(hex_digit(line_[i + 2]) * 16 + hex_digit(line_[i + 3]));
      i += 3;
    } else {
      *error = "unknown escape in a text; use \\\" \\\\ or \\xHH";
      return std::nullopt;
    }
  }
  *error = "the text has no closing double quote";
  return std::nullopt;
}

std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  // A line end at the very end of the text adds no empty line after it, and an empty text has no
  // lines, but an empty line in between is kept. The views point into the text given.
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

std::optional<int> parse_int16_word(std::string_view word) {
  size_t i = 0;
  bool negative = false;
  if (!word.empty() && word[0] == '-') {
    negative = true;
    i = 1;
  }
  // Five digits at most, leading zeros included, keep the value to 99999, so the sum below cannot
  // overflow a long. A lone minus sign is refused here too.
  if (i == word.size() || word.size() - i > 5) return std::nullopt;
  long value = 0;
  for (; i < word.size(); ++i) {
    if (word[i] < '0' || word[i] > '9') return std::nullopt;
    value = value * 10 + (word[i] - '0');
  }
  // The sign goes on before the range check, because -32768 is allowed while 32768 is not.
  if (negative) value = -value;
  if (value < -32768 || value > 32767) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace hexwend
