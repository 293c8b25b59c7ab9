#include "day/random_entry.h"

#include <vector>

#include "world/hex_position.h"
#include "world/terrain_record.h"
#include "world/world_description.h"

namespace hexwend {

namespace {

// Random entries keep off the two southernmost diagonals.
constexpr int kEntryColumns = 147;
constexpr int kEntryDiagonals = 96;

// Whether a party set down on a hex of this code would stand on water; a
// code with no record is no place to start either.
bool is_water_code(Game& game, int16_t code) {
  if (code < 1 || code > game.terrain->record_count()) return true;
  return describes_water(trim_right(game.terrain->read(code).description));
}

// Every hex a random entry can reach that is not water, column by column.
// Each code is judged once, whatever the number of its hexes.
std::vector<HexPosition> land_hexes(Game& game) {
  std::vector<signed char> water_by_code(static_cast<size_t>(game.terrain->record_count()) + 1, -1);
  std::vector<HexPosition> land;
  for (int column = 1; column <= kEntryColumns; ++column) {
    for (int diagonal = 1; diagonal <= kEntryDiagonals; ++diagonal) {
      if (is_off_map(column, diagonal)) continue;
      int16_t code = game.map.cell(column, diagonal);
      bool water;
      if (code >= 0 && static_cast<size_t>(code) < water_by_code.size()) {
        signed char& known = water_by_code[static_cast<size_t>(code)];
        if (known < 0) known = is_water_code(game, code) ? 1 : 0;
        water = known == 1;
      } else {
        water = true;
      }
      if (!water) land.push_back({column, diagonal});
    }
  }
  return land;
}

}  // namespace

void draw_random_entry(Game& game) {
  GameState& s = game.state;
  s.position.column = game.dice.roll(kEntryColumns);
  s.position.diagonal = game.dice.roll(kEntryDiagonals);
  if (game.world.random_entry_on_land && is_water_code(game, game.map.cell(s.position))) {
    // Drawing again until land comes up picks each land hex as often as one
    // draw among them all does, and one draw always ends.
    std::vector<HexPosition> land = land_hexes(game);
    if (!land.empty()) {
      float pick = game.dice.roll_aside(static_cast<float>(land.size()));
      const HexPosition& hex = land[static_cast<size_t>(pick) - 1];
      s.position = party_position(hex);
    }
  }
  s.saved_position = s.position;
}

}  // namespace hexwend
