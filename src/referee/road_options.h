#ifndef HEXWEND_REFEREE_ROAD_OPTIONS_H_
#define HEXWEND_REFEREE_ROAD_OPTIONS_H_

#include <string>

#include "game/game.h"
#include "game/journey_log.h"

// The help menu's options of the road. Each returns the line the next
// showing of the menu tells the referee, or nothing when the menu's own
// line shows the change.

// Asks for the pace (SLOW, NORMAL, FAST or FORCED, in any case or by a
// prefix no other pace shares) until one is named; it holds until changed.
std::string choose_pace(Game& game);

// Asks the navigation bonus (points off the chance of getting lost) and the
// foraging bonus (points added to the chance of foraging), 0 to 100 each.
std::string set_party_skills(Game& game);

// A lost party finds its bearings where it truly is.
std::string find_bearings_by_menu(Game& game);

// The menu's values of the pace and of the skills.
std::string pace_value(const GameState& state);
std::string skills_value(const GameState& state);

// The road's fields an option changed, for the journey log's menu line, as
// {"old": ..., "new": ...}: pace, navigation_bonus, foraging_bonus, lost.
void add_road_changes(JourneyLine& changes, const RoadState& before, const RoadState& after);

#endif  // HEXWEND_REFEREE_ROAD_OPTIONS_H_
