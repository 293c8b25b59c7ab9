#ifndef HEXWEND_REFEREE_ROAD_SAVE_H_
#define HEXWEND_REFEREE_ROAD_SAVE_H_

#include <string>

#include "console/file_result.h"
#include "console/items.h"
#include "run/road_state.h"

namespace hexwend {

// The road's state in a saved game: a second record line after the game's
// own line of 14 items, which stays exactly as it was, so that a program
// that reads only those items reads the file as before. The line begins
// with the text "ROAD" and holds the pace, the fatigue, the navigation and
// foraging bonuses, whether the party is lost (0 or 1), its veer (-1 left,
// 1 right, 0 none) and the column and diagonal it believes it is at:
//
//   "ROAD","FORCED",2,10,0,1,-1,81,7
//
// A journey at normal pace, rested, with no skills and not lost writes no
// such line, and a file without one (a game saved before, the first
// version's short layout) loads at normal pace, rested and not lost.
inline constexpr const char* kRoadLineMark = "ROAD";

// The line with its line end, or the empty text for a journey that needs none.
std::string road_line(const RoadState& road);

// Reads what follows the game's own items: the road line when the next item
// is its mark, else the state of a new journey. A road line that ends early
// or holds a value its field cannot take is the problem given back, naming
// `file`.
FileResult<RoadState> read_road_line(ItemReader& items, const std::string& file);

}  // namespace hexwend

#endif  // HEXWEND_REFEREE_ROAD_SAVE_H_
