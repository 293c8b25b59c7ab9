#ifndef HEXWEND_WORLD_HEX_MARKS_H_
#define HEXWEND_WORLD_HEX_MARKS_H_

#include <array>
#include <cstdint>

#include "world/terrain_record.h"

namespace hexwend {

// What a hex's terrain code and record make of it, read from the world's
// files alone: the game's hex lookup and the world tools ask the same.

// The landing codes: a party whose own hex holds one is back on dry land, its
// boat and its underwater travel cleared.
inline constexpr std::array<int16_t, 2> kLandingCodes = {64, 87};
bool is_landing_code(int code);

// A marked hex is one whose record links on (a link above 0): its report
// reads the continuation into the record buffer.
bool is_marked(const TerrainRecord& record);

// What the special-hex rule looks at: the link of the record left in the
// buffer after the hex's report. A link other than 0 makes a special place.
bool makes_special_place(const TerrainRecord& record_in_buffer);

// Whether a hex whose record is `record` is a special place: for a marked hex
// the rule reads its continuation (`continuation`, or null when the file holds
// no such record), for any other the record itself.
bool is_special_place(const TerrainRecord& record, const TerrainRecord* continuation);

}  // namespace hexwend

#endif  // HEXWEND_WORLD_HEX_MARKS_H_
