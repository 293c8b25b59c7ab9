#include "rules/movement/position_entry.h"

#include "console/numbers.h"
#include "world/coordinates.h"
#include "world/hex_map.h"

namespace hexwend {

void make_column_label(GameState& state) {
  // Assigned into the label's own string, which keeps its room from day to day.
  state.column_label.assign(column_label_text(state.position.column).view());
}

int column_for_label(const std::string& answer) {
  if (answer.empty()) return 0;
  char last = answer.back();
  // A cycle digit above 6 names no column.
  if (last == '7' || last == '8' || last == '9') return 0;
  if (answer.size() > 2) return 0;
  if (answer[0] < 'A' || answer[0] > 'Z') return 0;
  int column = static_cast<int>(kColumnAlphabet.find(answer[0])) + 1;
  // Only a cycle digit from 1 to 6 moves the column on; anything else after
  // the letter leaves it in the first cycle.
  if (answer.size() == 2 && answer[1] >= '1' && answer[1] <= '6') column += 26 * (answer[1] - '1');
  return column;
}

bool take_typed_diagonal(GameState& s, double typed) {
  const float whole = static_cast<float>(int_floor(static_cast<float>(typed)));
  // The typed map diagonal is left as the day's heading, as the game has
  // always done: the first day after a position typed by hand is no stay.
  s.direction = Heading::from_code(whole);
  if (whole < 1 || whole > kHighestMapDiagonal) return false;
  s.position.diagonal = static_cast<float>(whole - int_floor(s.position.column / 2));
  return !is_off_map(s.position);
}

}  // namespace hexwend
