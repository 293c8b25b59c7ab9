#ifndef HEXWEND_WORLD_DICE_EXPRESSION_H_
#define HEXWEND_WORLD_DICE_EXPRESSION_H_

#include <optional>
#include <string>
#include <string_view>

namespace hexwend {

// Dice as printed tables write them: "2d6", "d20", "1d4+1", "3d6-2". The
// bounds keep every total small enough to print in fewer characters than the
// expression it replaces.
struct DiceExpression {
  static constexpr int kMaxCount = 100;
  static constexpr int kMaxSides = 1000;
  static constexpr int kMaxModifier = 1000;

  int count = 1;
  int sides = 6;
  int modifier = 0;

  int lowest() const { return count + modifier; }
  int highest() const { return count * sides + modifier; }
};

// A whole word such as "2d6"; nothing when it is no dice expression, or one
// out of bounds, with the reason in *error.
std::optional<DiceExpression> parse_dice(std::string_view word, std::string* error);

// A dice expression standing in a text, with no letter or digit touching it.
struct DiceInText {
  size_t position = 0;
  size_t length = 0;
  DiceExpression dice;
};

// The first dice expression of the text that starts at or after `from`, for
// a walk through the text that continues after each one found; an expression
// out of bounds is passed over, its reason put in *error unless one is there.
std::optional<DiceInText> next_dice_in_text(std::string_view text, size_t from, std::string* error);

// The reason the first expression of the text out of bounds is refused, as
// a walk with next_dice_in_text gives it; empty when every expression is good.
std::string dice_error_in_text(std::string_view text);

}  // namespace hexwend

#endif  // HEXWEND_WORLD_DICE_EXPRESSION_H_
