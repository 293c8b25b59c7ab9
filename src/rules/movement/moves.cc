#include "rules/movement/moves.h"

#include <string>

#include "console/numbers.h"
#include "rules/movement/hex_lookup.h"
#include "world/neighbours.h"
#include "rules/movement/position_entry.h"

namespace hexwend {

namespace {

constexpr double kHexMiles = 30;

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

bool is_direction_answer(const std::string& answer) {
  return answer == "H" || direction_for_answer(answer) != nullptr;
}

int take_direction(GameState& s, World world, TerrainRecord& record_buffer) {
  const Direction* direction = direction_for_answer(s.direction_answer);
  s.direction = direction == nullptr ? Heading::stay() : Heading::toward(*direction);
  if (s.advance) return step(s, world, record_buffer);
  return lookup_hex(s, world, record_buffer) ? 1 : 0;
}

int step(GameState& s, World world, TerrainRecord& record_buffer) {
  return step(s, world, record_buffer, true);
}

int step_back(GameState& s, World world, TerrainRecord& record_buffer) {
  return step_back_counted(s, world, record_buffer);
}

}  // namespace hexwend
