#include "rules/movement/position_entry.h"

#include "console/numbers.h"
#include "world/coordinates.h"
#include "world/hex_map.h"

namespace hexwend {

namespace {

constexpr int kHighestMapDiagonal = 170;

}  // namespace

void make_column_label(GameState& state) {
  state.column_label = column_label_for(state.column);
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
  s.direction = static_cast<float>(typed);
  s.direction = static_cast<float>(int_floor(s.direction));
  if (s.direction < 1 || s.direction > kHighestMapDiagonal) return false;
  s.diagonal = static_cast<float>(s.direction - int_floor(s.column / 2));
  return !is_off_map(s.column, s.diagonal);
}

}  // namespace hexwend
