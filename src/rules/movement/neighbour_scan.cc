#include "rules/movement/neighbour_scan.h"

#include "rules/movement/hex_lookup.h"
#include "world/neighbours.h"

namespace hexwend {

void scan_neighbours(GameState& s, World world, TerrainRecord& record_buffer,
                     std::array<HexSight, 6>& neighbours) {
  s.saved_column = s.column;
  s.saved_diagonal = s.diagonal;
  s.neighbour_lookup = 1;
  // The record each lookup would have left in the buffer; only the last
  // one stays there.
  const TerrainRecord* last_read = nullptr;
  for (size_t i = 0; i < kReportOrder.size(); ++i) {
    const Direction& direction = *direction_for_code(kReportOrder[i]);
    Position next = neighbour_of({s.column, s.diagonal}, direction);
    HexSight& sight = neighbours[i];
    sight.record = terrain_record_at({static_cast<int>(next.column), static_cast<int>(next.diagonal)},
                                     world);
    sight.continuation = nullptr;
    s.off_map = sight.off_map() ? 1 : 0;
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
