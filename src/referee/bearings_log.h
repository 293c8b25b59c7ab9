#ifndef HEXWEND_REFEREE_BEARINGS_LOG_H_
#define HEXWEND_REFEREE_BEARINGS_LOG_H_

#include <string_view>

#include "run/game.h"

namespace hexwend {

// The game's forms of the rules of getting lost: each runs the rule on the
// game's state and die, and writes a "bearings" line to the journey log when
// the party found its bearings.
void check_whether_lost(Game& game);
void find_bearings(Game& game, std::string_view how);

}  // namespace hexwend

#endif  // HEXWEND_REFEREE_BEARINGS_LOG_H_
