#ifndef HEXWEND_RUN_LOGGED_HEX_H_
#define HEXWEND_RUN_LOGGED_HEX_H_

#include "run/journey_log.h"
#include "world/hex_position.h"

namespace hexwend {

// A hex as the journey log writes it, in both kinds of coordinates: the
// referee's map column ("B4") and map diagonal, and the column and diagonal
// the game counts in.
JourneyLine hex_fields(PartyPosition position);
// The same four fields added to a line being built.
void add_hex_fields(JourneyLine& line, PartyPosition position);
void add_hex_fields(JourneyText& line, PartyPosition position);

}  // namespace hexwend

#endif  // HEXWEND_RUN_LOGGED_HEX_H_
