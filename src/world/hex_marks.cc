/*
 * Tests terrain codes, and follows a record's link by one step at most to tell a special place.
 */
#include "world/hex_marks.h"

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
  // An unmarked record's link is 0 or below, so here only a negative one counts.
  if (!is_marked(record)) return makes_special_place(record);
  return continuation != nullptr && makes_special_place(*continuation);
}

}  // namespace hexwend
