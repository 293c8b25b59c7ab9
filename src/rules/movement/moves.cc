#include "rules/movement/moves.h"

#include <cctype>
#include <string>

#include "console/capitals.h"
#include "console/numbers.h"
#include "rules/movement/hex_lookup.h"
#include "world/neighbours.h"
#include "rules/movement/position_entry.h"

namespace hexwend {

namespace {

constexpr double kHexMiles = 30;

bool is_direction_answer(const std::string& answer) {
  return answer == "H" || direction_for_answer(answer) != nullptr;
}

// Moves the position one hex. Returns false when direction names no move.
bool move_position(GameState& s) {
  const Direction* direction = direction_for_code(s.direction);
  if (direction == nullptr) return false;
  Position next = neighbour_of({s.column, s.diagonal}, *direction);
  s.column = static_cast<float>(next.column);
  s.diagonal = static_cast<float>(next.diagonal);
  return true;
}

void step(Game& game, bool may_step_back) {
  GameState& s = game.state;
  if (!move_position(s)) {
    lookup_hex(game);
    return;
  }
  if (is_off_map(s.column, s.diagonal) && may_step_back) {
    game.console.beep();
    game.console.print("You went off map, try again", Ending::kEndOfLine);
    // The next day's report clears the screen, so it says so again.
    s.turned_back = true;
    step_back(game);
    return;
  }
  // The way back from a position that was itself off the map (a hand-edited
  // game) ends where it started; it never bounces again.
  lookup_hex(game);
}

}  // namespace

void record_progress(Game& game) {
  GameState& s = game.state;
  s.daily_miles = static_cast<float>(int_floor(s.daily_miles * 10.0) / 10.0);
  s.advance = 0;
  s.hex_miles = store_int16(static_cast<double>(s.hex_miles) + s.daily_miles);
  if (s.hex_miles + static_cast<double>(s.daily_miles) > kHexMiles) {
    s.advance = 1;
    s.hex_miles = 0;
  }
}

bool ask_direction(Game& game) {
  GameState& s = game.state;
  while (true) {
    game.console.print("N,S,NW,NE,SE,SW,H(TO STAY) OR '?'", Ending::kEndOfLine);
    s.direction_answer = capitals(game.console.ask_text("DIRECTION "));
    game.transcript.print("Direction: " + s.direction_answer, Ending::kEndOfLine);
    if (is_direction_answer(s.direction_answer)) return false;
    if (s.direction_answer == "?") return true;
  }
}

void take_direction(Game& game) {
  GameState& s = game.state;
  const Direction* direction = direction_for_answer(s.direction_answer);
  s.direction = direction == nullptr ? 0.0f : static_cast<float>(direction->code);
  if (s.advance != 0) {
    step(game);
  } else {
    lookup_hex(game);
  }
}

void step(Game& game) { step(game, true); }

void step_back(Game& game) {
  GameState& s = game.state;
  if (const Direction* direction = direction_for_code(s.direction)) {
    s.direction = static_cast<float>(direction->opposite);
  }
  step(game, false);
  make_column_label(s);
}

}  // namespace hexwend
