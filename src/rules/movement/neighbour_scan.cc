#include "rules/movement/neighbour_scan.h"

#include "rules/movement/hex_lookup.h"
#include "world/neighbours.h"

namespace hexwend {

void scan_neighbours(GameState& s, World world, TerrainRecord& record_buffer,
                     std::array<HexSight, 6>& neighbours) {
  s.saved_column = s.column;
  s.saved_diagonal = s.diagonal;
  s.neighbour_lookup = 1;
  for (size_t i = 0; i < kReportOrder.size(); ++i) {
    const Direction& direction = *direction_for_code(kReportOrder[i]);
    Position next = neighbour_of({s.column, s.diagonal}, direction);
    HexPosition where{static_cast<int>(next.column), static_cast<int>(next.diagonal)};
    HexSight& sight = neighbours[i];
    sight.off_map = !look_up_hex_at(where, world, record_buffer);
    s.off_map = sight.off_map ? 1 : 0;
    if (sight.off_map) {
      sight.has_continuation = false;
      continue;
    }
    take_sight(world.terrain, record_buffer, sight);
    apply_special_hex_rule(s, record_buffer);
  }
}

}  // namespace hexwend
