#include "rules/movement/position_entry.h"

#include <cctype>
#include <string>

#include "console/capitals.h"
#include "console/numbers.h"
#include "world/coordinates.h"
#include "world/hex_map.h"

namespace hexwend {

namespace {


void reject(Game& game) {
  game.console.beep();
  game.console.print("You went off map, try again", Ending::kEndOfLine);
}

// The column of a typed label such as D4, or 0 when the label is refused
// before its column is known.
int typed_column(const std::string& answer) {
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

// Asks for the map diagonal until it names a hex of the column.
void ask_diagonal(Game& game) {
  GameState& s = game.state;
  while (true) {
    const float typed = static_cast<float>(int_floor(game.console.ask_single("DIAGONAL ")));
    // The typed map diagonal is left as the day's heading, as the game has
    // always done: the first day after a position typed by hand is no stay.
    s.direction = Heading::from_code(typed);
    if (typed < 1 || typed > kHighestMapDiagonal) {
      reject(game);
      continue;
    }
    s.position.diagonal = static_cast<float>(typed - int_floor(s.position.column / 2));
    if (is_off_map(s.position)) {
      reject(game);
      continue;
    }
    return;
  }
}

}  // namespace

void make_column_label(GameState& state) {
  state.column_label = column_label_for(state.position.column);
}

void enter_position(Game& game) {
  GameState& s = game.state;
  while (true) {
    game.console.print(game.world.example_line(), Ending::kEndOfLine);
    int column = 0;
    while (column == 0) {
      std::string answer = game.console.ask_text("COLUMN ");
      if (answer.empty()) continue;
      column = typed_column(capitals(answer));
      if (column == 0) reject(game);
    }
    s.position.column = static_cast<float>(column);
    if (column > kMapColumns) {
      reject(game);
      continue;
    }
    ask_diagonal(game);
    s.saved_position = s.position;
    return;
  }
}

}  // namespace hexwend
