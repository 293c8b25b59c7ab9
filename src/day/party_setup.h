#ifndef HEXWEND_DAY_PARTY_SETUP_H_
#define HEXWEND_DAY_PARTY_SETUP_H_

#include "run/game.h"

namespace hexwend {

// The questions below the title: transcript, help menu, mounts, and where the
// party enters the map. Ends with the party's hex looked up, ready for the
// first day. A game loaded from the help menu skips the rest and starts at
// the loaded position.
void run_party_setup(Game& game);

}  // namespace hexwend

#endif  // HEXWEND_DAY_PARTY_SETUP_H_
