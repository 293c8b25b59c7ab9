#include "rules/movement/neighbour_scan.h"

#include "rules/movement/hex_lookup.h"
#include "world/neighbours.h"

namespace hexwend {

void scan_neighbours(GameState& s, World world, TerrainRecord& record_buffer,
                     std::array<HexSight, 6>& neighbours) {
  s.saved_position = s.position;
  s.neighbour_lookup = true;
  // The record each lookup would have left in the buffer; only the last
  // one stays there.
  const TerrainRecord* last_read = nullptr;
  // The directions in the report's order, found once.
  static const std::array<const Direction*, 6> kDirectionsInOrder = [] {
    std::array<const Direction*, 6> directions{};
    for (size_t i = 0; i < kReportOrder.size(); ++i) {
      directions[i] = direction_for_code(kReportOrder[i]);
    }
    return directions;
  }();
  for (size_t i = 0; i < kReportOrder.size(); ++i) {
    const Direction& direction = *kDirectionsInOrder[i];
    HexSight& sight = neighbours[i];
    sight.record = terrain_record_at(neighbour_of(s.position, direction), world);
    sight.continuation = nullptr;
    s.off_map = sight.off_map();
    if (sight.off_map()) continue;
    last_read = sight.record;
    if (is_marked(*sight.record)) {
      sight.continuation = &world.terrain.read(sight.record->next_record);
      last_read = sight.continuation;
    }
    apply_special_hex_rule(s, *last_read);
  }
  if (last_read != nullptr) record_buffer = *last_read;
}

}  // namespace hexwend
