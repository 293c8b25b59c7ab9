#include "rules/movement/hex_lookup.h"

#include "console/print_cursor.h"

namespace hexwend {

bool is_landing_code(int code) {
  for (int16_t landing : kLandingCodes) {
    if (code == landing) return true;
  }
  return false;
}

bool is_marked(const TerrainRecord& record) { return record.next_record > 0; }

bool makes_special_place(const TerrainRecord& record_in_buffer) {
  return record_in_buffer.next_record != 0;
}

bool is_special_place(const TerrainRecord& record, const TerrainRecord* continuation) {
  if (!is_marked(record)) return makes_special_place(record);
  return continuation != nullptr && makes_special_place(*continuation);
}

void lookup_hex(Game& game) {
  GameState& s = game.state;
  s.off_map = 0;
  bool off = is_off_map(s.column, s.diagonal);
  if (s.neighbour_lookup != 1 && off) {
    s.terrain_code = 0;
    s.off_map = 1;
    game.console.beep();
    game.console.print("You went off map, try again", Ending::kEndOfLine);
  }
  s.terrain_code = game.map.cell(s.column, s.diagonal);
  if (s.neighbour_lookup == 0 && is_landing_code(s.terrain_code)) {
    s.underwater = 0;
    s.water_craft = 0;
  }
  if (off) {
    s.terrain_code = 0;
    s.off_map = 1;
    return;
  }
  game.record_buffer = game.terrain->read(s.terrain_code);
}

void read_continuation(Game& game) {
  game.record_buffer = game.terrain->read(game.record_buffer.next_record);
}

void apply_special_hex_rule(Game& game) {
  GameState& s = game.state;
  if (!makes_special_place(game.record_buffer)) return;
  s.water_chance = 100;
  if (s.neighbour_lookup == 1) return;
  s.encounter_die = 20;
  if (s.direction_answer != "H") return;
  s.encounter_die = 6;
  s.hex_miles = 30;
  s.advance = 0;
}

}  // namespace hexwend
