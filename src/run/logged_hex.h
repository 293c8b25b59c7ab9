#ifndef HEXWEND_MAP_LOGGED_HEX_H_
#define HEXWEND_MAP_LOGGED_HEX_H_

#include "run/journey_log.h"

namespace hexwend {

// A hex as the journey log writes it, in both kinds of coordinates: the
// referee's map column ("B4") and map diagonal, and the column and diagonal
// the game counts in.
JourneyLine hex_fields(double column, double diagonal);
// The same four fields added to a line being built.
void add_hex_fields(JourneyLine& line, double column, double diagonal);
void add_hex_fields(JourneyText& line, double column, double diagonal);

}  // namespace hexwend

#endif  // HEXWEND_MAP_LOGGED_HEX_H_
