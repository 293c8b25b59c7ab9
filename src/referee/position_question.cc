#include "referee/position_question.h"

#include <string>

#include "console/capitals.h"
#include "rules/movement/hex_lookup.h"
#include "rules/movement/position_entry.h"
#include "world/hex_map.h"

namespace hexwend {

namespace {

void reject(Game& game) {
  game.console.beep();
  game.console.print("You went off map, try again", Ending::kEndOfLine);
}

// Asks for the map diagonal until it names a hex of the column.
void ask_diagonal(Game& game) {
  while (!take_typed_diagonal(game.state, game.console.ask_single("DIAGONAL "))) reject(game);
}

// Asks for a column label until one names a column (of the map or past it).
int ask_column(Game& game) {
  while (true) {
    std::string answer = game.console.ask_text("COLUMN ");
    // An empty answer is asked again silently.
    if (answer.empty()) continue;
    int column = column_for_label(capitals(answer));
    if (column != 0) return column;
    reject(game);
  }
}

}  // namespace

void enter_position(Game& game) {
  GameState& s = game.state;
  while (true) {
    game.console.print(game.world.example_line(), Ending::kEndOfLine);
    int column = ask_column(game);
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

void look_up_party_hex(Game& game) {
  if (lookup_hex(game.state, World{game.map, *game.terrain, game.world}, game.record_buffer)) {
    reject(game);
  }
}

}  // namespace hexwend
