#ifndef HEXWEND_REFEREE_HELP_MENU_H_
#define HEXWEND_REFEREE_HELP_MENU_H_

#include "game/game.h"

// The referee's control screen: change the day, year, water and food,
// teleport, force the next hex, save and load games, switch the travel modes,
// return or quit. Opened from the set-up dialogue and from "?" at the
// direction prompt.
//
// Returns only through choice 14, with direction 0, water_days a whole number
// and food_days as the last menu cycle found it. Choice 15 clears the screen
// and throws QuitGame. A save or load that fails leaves the game unchanged and
// names the failure on the next showing of the menu; one that succeeds, a
// teleport and the answer to choice 7 are told there in the same way.
void run_help_menu(Game& game);

// The highest choice the menu takes: its last option.
int last_menu_choice();

#endif  // HEXWEND_REFEREE_HELP_MENU_H_
