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
  const Direction* direction = s.direction.direction();
  if (direction == nullptr) return false;
  s.position = neighbour_of(s.position, *direction);
  return true;
}

int step_back_counted(GameState& s, World world, TerrainRecord& record_buffer);

// Returns how many times the party's position was found off the map: once
// for a step that bounced back, and once for each lookup of the party's own
// hex off the map (only a hand-edited game puts it there).
int step(GameState& s, World world, TerrainRecord& record_buffer, bool may_step_back) {
  if (!move_position(s)) return lookup_hex(s, world, record_buffer) ? 1 : 0;
  if (is_off_map(s.position) && may_step_back) {
    // The next day's report clears the screen, so it says so again.
    s.turned_back = true;
    return 1 + step_back_counted(s, world, record_buffer);
  }
  // The way back from a position that was itself off the map (a hand-edited
  // game) ends where it started; it never bounces again.
  return lookup_hex(s, world, record_buffer) ? 1 : 0;
}

int step_back_counted(GameState& s, World world, TerrainRecord& record_buffer) {
  if (const Direction* direction = s.direction.direction()) {
    s.direction = Heading::toward(*direction_for_code(direction->opposite));
  }
  int told = step(s, world, record_buffer, false);
  make_column_label(s);
  return told;
}

World world_of(Game& game) { return World{game.map, *game.terrain, game.world}; }

void tell_off_map(Game& game, int times) {
  for (int i = 0; i < times; ++i) {
    game.console.beep();
    game.console.print("You went off map, try again", Ending::kEndOfLine);
  }
}

}  // namespace

void record_progress(GameState& s) {
  s.daily_miles = static_cast<float>(int_floor(s.daily_miles * 10.0) / 10.0);
  s.advance = false;
  s.hex_miles = store_int16(static_cast<double>(s.hex_miles) + s.daily_miles);
  if (s.hex_miles + static_cast<double>(s.daily_miles) > kHexMiles) {
    s.advance = true;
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

int take_direction(GameState& s, World world, TerrainRecord& record_buffer) {
  const Direction* direction = direction_for_answer(s.direction_answer);
  s.direction = direction == nullptr ? Heading::stay() : Heading::toward(*direction);
  if (s.advance) return step(s, world, record_buffer);
  return lookup_hex(s, world, record_buffer) ? 1 : 0;
}

void take_direction(Game& game) {
  tell_off_map(game, take_direction(game.state, world_of(game), game.record_buffer));
}

int step(GameState& s, World world, TerrainRecord& record_buffer) {
  return step(s, world, record_buffer, true);
}

void step(Game& game) { tell_off_map(game, step(game.state, world_of(game), game.record_buffer)); }

int step_back(GameState& s, World world, TerrainRecord& record_buffer) {
  return step_back_counted(s, world, record_buffer);
}

void step_back(Game& game) {
  tell_off_map(game, step_back(game.state, world_of(game), game.record_buffer));
}

}  // namespace hexwend
