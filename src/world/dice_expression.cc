#include "world/dice_expression.h"

#include <cstring>

namespace hexwend {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_word_character(char c) {
  return is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The digits from `at` on, stopping early at a value past `limit` so that
// no run of digits, however long, can overflow.
struct Digits {
  size_t length = 0;
  long value = 0;
  bool too_large = false;
};

Digits read_digits(std::string_view text, size_t at, long limit) {
  Digits digits;
  while (at + digits.length < text.size() && is_digit(text[at + digits.length])) {
    if (digits.value <= limit) digits.value = digits.value * 10 + (text[at + digits.length] - '0');
    if (digits.value > limit) digits.too_large = true;
    ++digits.length;
  }
  return digits;
}

// A dice expression starting at `at`: [count] d sides [(+|-) modifier]. The
// length is 0 when none starts there; *error is set when one does but breaks
// a bound.
struct Scanned {
  size_t length = 0;
  DiceExpression dice;
};

Scanned scan_dice(std::string_view text, size_t at, std::string* error) {
  Scanned none;
  Digits count = read_digits(text, at, DiceExpression::kMaxCount);
  size_t d = at + count.length;
  if (d >= text.size() || text[d] != 'd') return none;
  Digits sides = read_digits(text, d + 1, DiceExpression::kMaxSides);
  if (sides.length == 0) return none;
  size_t end = d + 1 + sides.length;
  Digits modifier;
  int sign = 1;
  if (end + 1 < text.size() && (text[end] == '+' || text[end] == '-') && is_digit(text[end + 1])) {
    sign = text[end] == '-' ? -1 : 1;
    modifier = read_digits(text, end + 1, DiceExpression::kMaxModifier);
    end += 1 + modifier.length;
  }
  if (end < text.size() && is_word_character(text[end])) return none;
  std::string reason;
  if (count.length > 0 && count.value == 0) reason = "no dice to roll";
  if (count.too_large) reason = "more than " + std::to_string(DiceExpression::kMaxCount) + " dice";
  if (sides.value == 0) reason = "a die with no sides";
  if (sides.too_large) {
    reason = "a die of more than " + std::to_string(DiceExpression::kMaxSides) + " sides";
  }
  if (modifier.too_large) {
    reason = "more than " + std::to_string(DiceExpression::kMaxModifier) + " added";
  }
  if (!reason.empty()) {
    if (error != nullptr && error->empty()) {
      *error = "bad dice '" + std::string(text.substr(at, end - at)) + "': " + reason;
    }
    return none;
  }
  Scanned found;
  found.length = end - at;
  found.dice.count = count.length == 0 ? 1 : static_cast<int>(count.value);
  found.dice.sides = static_cast<int>(sides.value);
  found.dice.modifier = sign * static_cast<int>(modifier.value);
  return found;
}

}  // namespace

std::optional<DiceExpression> parse_dice(std::string_view word, std::string* error) {
  std::string reason;
  Scanned scanned = scan_dice(word, 0, &reason);
  if (scanned.length == word.size() && scanned.length > 0) return scanned.dice;
  if (error != nullptr) *error = reason.empty() ? "'" + std::string(word) + "' is no die such as d20 or 2d6" : reason;
  return std::nullopt;
}


// An expression starts a word with a digit or its d, and holds one d with a
// digit after it, so only the d's of the text are looked for: each is backed
// up over the digits before it to where its expression would start.
std::optional<DiceInText> next_dice_in_text(std::string_view text, size_t from, std::string* error) {
  while (from < text.size()) {
    const void* found = std::memchr(text.data() + from, 'd', text.size() - from);
    if (found == nullptr) return std::nullopt;
    size_t d = static_cast<size_t>(static_cast<const char*>(found) - text.data());
    from = d + 1;
    if (from >= text.size() || !is_digit(text[from])) continue;
    size_t at = d;
    while (at > 0 && is_digit(text[at - 1])) --at;
    if (at > 0 && is_word_character(text[at - 1])) continue;
    Scanned scanned = scan_dice(text, at, error);
    if (scanned.length > 0) return DiceInText{at, scanned.length, scanned.dice};
  }
  return std::nullopt;
}

std::string dice_error_in_text(std::string_view text) {
  std::string error;
  for (auto dice = next_dice_in_text(text, 0, &error); dice;
       dice = next_dice_in_text(text, dice->position + dice->length, &error)) {
  }
  return error;
}

}  // namespace hexwend
