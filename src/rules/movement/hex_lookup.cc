/*
 * Finds the terrain code under a position, reads the record it names into a shared buffer, and
 * judges by the buffered record's link whether the hex is special. Order matters: the lookup fills
 * the buffer, a marked hex then has its continuation read over it, and only after that can the
 * special-hex rule test the right link.
 */
#include "rules/movement/hex_lookup.h"

#include "world/hex_map.h"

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
  // A link below 0 leaves the hex unmarked yet still makes it special: -5 is judged on the record
  // itself, without a continuation.
  if (!is_marked(record)) return makes_special_place(record);
  return continuation != nullptr && makes_special_place(*continuation);
}

bool lookup_hex(GameState& s, World world, TerrainRecord& record_buffer) {
  s.off_map = false;
  bool off = is_off_map(s.position);
  bool party_off_map = !s.neighbour_lookup && off;
  // The cell is read before the off-map exit, so a landing code stored at an off-map position
  // still clears both flags before terrain_code becomes 0.
  s.terrain_code = world.map.cell(s.position);
  if (!s.neighbour_lookup && is_landing_code(s.terrain_code)) {
    s.underwater = false;
    s.water_craft = false;
  }
  if (off) {
    s.terrain_code = 0;
    s.off_map = true;
    return party_off_map;
  }
  record_buffer = world.terrain.read(s.terrain_code);
  return party_off_map;
}

const TerrainRecord* terrain_record_at(PartyPosition where, World world) {
  if (is_off_map(where)) return nullptr;
  return &world.terrain.read(world.map.cell(where));
}

void take_party_sight(TerrainFile& terrain, TerrainRecord& record_buffer, DayReport& report) {
  report.party_record = record_buffer;
  report.party_continuation = nullptr;
  if (!is_marked(record_buffer)) return;
  report.party_continuation = &terrain.read(record_buffer.next_record);
  // Overwrites the link just followed, so this copy has to come after the read.
  record_buffer = *report.party_continuation;
}

void read_continuation(TerrainFile& terrain, TerrainRecord& record_buffer) {
  record_buffer = terrain.read(record_buffer.next_record);
}

void apply_special_hex_rule(GameState& s, const TerrainRecord& record_buffer) {
  if (!makes_special_place(record_buffer)) return;
  s.water_chance = 100;
  if (s.neighbour_lookup) return;
  s.encounter_die = 20;
  if (s.direction_answer != "H") return;
  s.encounter_die = 6;
  s.hex_miles = 30;
  s.advance = false;
}

}  // namespace hexwend
