#ifndef HEXWEND_RULES_MOVEMENT_HEX_LOOKUP_H_
#define HEXWEND_RULES_MOVEMENT_HEX_LOOKUP_H_

#include <array>
#include <cstdint>

#include "run/day_record.h"
#include "run/game_state.h"
#include "world/hex_position.h"
#include "world/world_view.h"
#include "world/terrain_record.h"

namespace hexwend {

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

// What lies at (column, diagonal): sets off_map and terrain_code and reads
// the hex's record into the record buffer. Off the map the buffer keeps the
// record read before; only the party's own hex (neighbour_lookup 0) beeps and
// says so, and only there do the landing codes 64 and 87 put the party back
// on dry land (underwater and water_craft cleared).
//
// The rule itself prints nothing: it returns true when the party's own hex
// is off the map, which the game's day tells with a beep and a line.
bool lookup_hex(GameState& state, World world, TerrainRecord& record_buffer);

// What lies at a hex, looked up without moving the party or touching the
// buffer: the terrain file's record of the hex, or null off the map. A
// position between hexes (from a hand-edited saved game) is found as the
// party's own lookup finds it.
const TerrainRecord* terrain_record_at(PartyPosition where, World world);

// The party's hex, just looked up, as the report shows it: the record in the
// buffer, and for a marked hex its continuation, which is then read into the
// buffer (so that the special-hex rule and the job offer read it).
void take_party_sight(TerrainFile& terrain, TerrainRecord& record_buffer, DayReport& report);

// Reads the record named by the buffer's next_record into the buffer.
void read_continuation(TerrainFile& terrain, TerrainRecord& record_buffer);

// A marked hex whose continuation itself links on is a special place: it
// makes water sure to be found; for the party's own hex it raises the
// encounter die to 20, and when the party stayed ("H") it becomes a place to
// rest and take work: die 6, a full hex of miles, no advance.
void apply_special_hex_rule(GameState& state, const TerrainRecord& record_buffer);

}  // namespace hexwend

#endif  // HEXWEND_RULES_MOVEMENT_HEX_LOOKUP_H_
