#ifndef HEXWEND_DRAW_SVG_JOURNEY_OVERLAY_H_
#define HEXWEND_DRAW_SVG_JOURNEY_OVERLAY_H_

#include <string>
#include <vector>

#include "draw/svg_canvas.h"

namespace hexwend {

// The party's journey drawn over the map: its route, the marks of what its
// days met (stays, job offers, encounters, teleports and loaded games), the
// party itself, and the days each hex answers a hover with. Each part counts
// what it drew into the canvas, for the legend.

// Steps between neighbours are one line; a jump by the help menu is a bowed
// line in its own colour, and any other gap a dashed straight one.
void draw_route(MapCanvas& canvas);
// The day numbers beside each hex of a journey log, and its marks.
void draw_day_marks(MapCanvas& canvas);
// Where the party stands: as a saved game has it, else the last day logged.
void draw_party(MapCanvas& canvas);
// Over everything, a hover target on each day's hex that lists its days.
void draw_day_titles(MapCanvas& canvas);

// Day numbers as a short list: 1-3, 7.
std::string day_ranges(const std::vector<int>& days);

}  // namespace hexwend

#endif  // HEXWEND_DRAW_SVG_JOURNEY_OVERLAY_H_
