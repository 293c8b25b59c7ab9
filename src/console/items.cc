#include "console/items.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace hexwend {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// An unquoted item loses the blanks before it but only the spaces after it:
// a tab at its end is part of it, so "Y" and a tab is not the answer "Y".
std::string_view trim_item(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// A map file is thousands of plain whole numbers. Up to 15 digits are held
// exactly by a double, so they need no general conversion: parse_number
// would give the very same value, the sign of a minus zero included.
std::optional<double> plain_whole_number(std::string_view item) {
  bool negative = !item.empty() && item.front() == '-';
  if (!item.empty() && (item.front() == '-' || item.front() == '+')) item.remove_prefix(1);
  if (item.empty() || item.size() > 15) return std::nullopt;
  int64_t value = 0;
  for (char c : item) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  double whole = static_cast<double>(value);
  return negative ? -whole : whole;
}

}  // namespace

// A number may stand among blanks and before the carriage return of its line.
std::string_view trim_blanks(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && (is_blank(text.back()) || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

std::optional<double> parse_number(std::string_view item) {
  item = trim_blanks(item);
  size_t i = 0;
  auto digit = [&](size_t k) { return k < item.size() && std::isdigit(static_cast<unsigned char>(item[k])); };
  if (i < item.size() && (item[i] == '+' || item[i] == '-')) ++i;
  size_t digits = 0;
  while (digit(i)) ++i, ++digits;
  if (i < item.size() && item[i] == '.') {
    ++i;
    while (digit(i)) ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < item.size() && (item[i] == 'e' || item[i] == 'E' || item[i] == 'd' || item[i] == 'D')) {
    size_t k = i + 1;
    if (k < item.size() && (item[k] == '+' || item[k] == '-')) ++k;
    if (!digit(k)) return std::nullopt;
    while (digit(k)) ++k;
    i = k;
  }
  if (i != item.size()) return std::nullopt;
  std::string text(item);
  for (char& c : text) {
    if (c == 'd' || c == 'D') c = 'E';
  }
  return std::strtod(text.c_str(), nullptr);
}

std::string_view without_byte_order_mark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  if (text.substr(0, kMark.size()) == kMark) text.remove_prefix(kMark.size());
  return text;
}

std::optional<std::vector<std::string>> split_answer(std::string_view line) {
  // A carriage return before the line end belongs to the line end.
  if (line.ends_with('\r')) line.remove_suffix(1);
  std::vector<std::string> items;
  size_t i = 0;
  while (true) {
    while (i < line.size() && (is_blank(line[i]) || line[i] == '\n')) ++i;
    if (i < line.size() && line[i] == '"') {
      size_t close = line.find('"', i + 1);
      if (close == std::string_view::npos) {
        items.emplace_back(line.substr(i + 1));
        return items;
      }
      items.emplace_back(line.substr(i + 1, close - i - 1));
      i = close + 1;
      while (i < line.size() && is_blank(line[i])) ++i;
      if (i == line.size()) return items;
      if (line[i] != ',') return std::nullopt;
      ++i;
      continue;
    }
    size_t comma = line.find(',', i);
    std::string_view item = line.substr(i, comma == std::string_view::npos ? line.size() - i : comma - i);
    items.emplace_back(trim_item(item));
    if (comma == std::string_view::npos) return items;
    i = comma + 1;
  }
}

size_t ItemReader::next_plain_codes(int16_t* codes, size_t most) {
  constexpr int kMostDigits = 5;
  // The longest plain item, its line end and the character after: with this
  // much text left, the fast loop below reads without testing for the end.
  constexpr std::ptrdiff_t kRoomForFastLoop = kMostDigits + 3;
  auto digit_of = [](char c) { return static_cast<unsigned>(static_cast<unsigned char>(c)) - '0'; };
  const char* next = text_.data() + position_;
  const char* const end = text_.data() + text_.size();
  int line = current_line_;
  size_t count = 0;
  const char* last_start = next;
  const char* last_end = next;
  int last_line = item_line_;
  auto take = [&](const char* start, const char* digits_end, const char* after, unsigned whole,
                  int item_line) {
    codes[count++] = static_cast<int16_t>(whole);
    last_start = start;
    last_end = digits_end;
    last_line = item_line;
    next = after;
  };
  // An item starting before fast_end has kRoomForFastLoop characters of text.
  const char* const fast_end = end - std::min(end - next, kRoomForFastLoop - 1);
  while (next < fast_end && count < most) {
    unsigned whole = digit_of(next[0]);
    if (whole > 9) break;
    const char* digits_end = next + 1;
    // Most codes are one or two digits; longer ones take the loop.
    if (unsigned digit = digit_of(*digits_end); digit <= 9) {
      whole = whole * 10 + digit;
      ++digits_end;
      while ((digit = digit_of(*digits_end)) <= 9 && digits_end - next <= kMostDigits) {
        whole = whole * 10 + digit;
        ++digits_end;
      }
      // A sixth digit makes a number the plain reading does not take.
      if (digits_end - next > kMostDigits || whole > 32767) break;
    }
    const char* after = digits_end + 1;
    int item_line = line;
    if (*digits_end != ',') {
      if (*digits_end == '\r') {
        if (*after == '\n') ++after, ++line;
      } else if (*digits_end == '\n') {
        ++line;
      } else {
        break;
      }
    }
    take(next, digits_end, after, whole, item_line);
  }
  // The last few items of the text, and whatever stopped the fast loop.
  while (count < most) {
    const char* start = next;
    const char* digit = start;
    unsigned whole = 0;
    while (digit < end && digit - start < kMostDigits && digit_of(*digit) <= 9) {
      whole = whole * 10 + digit_of(*digit);
      ++digit;
    }
    if (digit == start || whole > 32767 || (digit < end && digit_of(*digit) <= 9)) break;
    const char* after = digit;
    int item_line = line;
    if (after < end) {
      char separator = *after;
      if (separator == ',') {
        ++after;
      } else if (separator == '\r' || separator == '\n') {
        // The line end belongs to the item, as a separator after it does.
        if (separator == '\r') ++after;
        if (after < end && *after == '\n') ++after, ++line;
      } else {
        break;
      }
    }
    take(start, digit, after, whole, item_line);
  }
  if (count > 0) {
    item_line_ = last_line;
    current_line_ = line;
    raw_ = std::string_view(last_start, static_cast<size_t>(last_end - last_start));
    position_ = static_cast<size_t>(next - text_.data());
  }
  return count;
}

bool ItemReader::at_line_end() const {
  return !at_end() && (peek() == '\n' || peek() == '\r');
}

void ItemReader::advance() {
  if (text_[position_] == '\n') ++current_line_;
  ++position_;
}

void ItemReader::skip_line_end() {
  if (!at_end() && peek() == '\r') advance();
  if (!at_end() && peek() == '\n') advance();
}

void ItemReader::skip_spaces() {
  while (!at_end() && is_blank(peek())) advance();
}

// After an item: spaces, then one comma or one line end, which belongs to it.
void ItemReader::skip_separator() {
  skip_spaces();
  if (at_end()) return;
  if (peek() == ',') {
    advance();
  } else if (at_line_end()) {
    skip_line_end();
  }
}

std::optional<std::string> ItemReader::next_text() {
  skip_spaces();
  if (at_end()) return std::nullopt;
  item_line_ = current_line_;
  if (at_line_end()) {
    skip_line_end();
    return std::string();
  }
  std::string item;
  if (peek() == '"') {
    advance();
    // A quote left open ends with its line, as a typed answer does, so one
    // bad line cannot swallow the rest of the file.
    while (!at_end() && peek() != '"' && !at_line_end()) {
      item += peek();
      advance();
    }
    if (!at_end() && peek() == '"') advance();
  } else {
    while (!at_end() && peek() != ',' && !at_line_end()) {
      item += peek();
      advance();
    }
    item = std::string(trim_item(item));
  }
  skip_separator();
  return item;
}

ItemReader::Status ItemReader::next_number(double* value) {
  while (!at_end() && (is_blank(peek()) || at_line_end())) advance();
  raw_ = {};
  if (at_end()) return Status::kPastEnd;
  item_line_ = current_line_;
  if (int16_t code = 0; next_plain_code(&code)) {
    *value = code;
    return Status::kOk;
  }
  if (peek() == '"') {
    // What lies between the quotes is the item, as it stands in the text.
    size_t start = position_ + 1;
    std::optional<std::string> quoted = next_text();
    raw_ = text_.substr(start, quoted ? quoted->size() : 0);
  } else {
    // The item holds no line end, so the line count stays as it is.
    size_t start = position_;
    while (!at_end() && peek() != ',' && !is_blank(peek()) && !at_line_end()) ++position_;
    raw_ = text_.substr(start, position_ - start);
    // Most items of a map file end with their comma.
    if (!at_end() && peek() == ',') {
      ++position_;
    } else {
      skip_separator();
    }
  }
  std::optional<double> number = plain_whole_number(raw_);
  if (!number) number = parse_number(raw_);
  if (!number) return Status::kNotNumber;
  *value = *number;
  return Status::kOk;
}

}  // namespace hexwend
