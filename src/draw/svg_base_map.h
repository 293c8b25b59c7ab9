#ifndef HEXWEND_DRAW_SVG_BASE_MAP_H_
#define HEXWEND_DRAW_SVG_BASE_MAP_H_

#include "draw/svg_canvas.h"

namespace hexwend {

// The world itself, under any journey drawn over it: the terrain hexes, the
// reading guides, rivers, landings and places, and the labels along the
// edges. Each part counts what it drew into the canvas, for the legend.

// One hex per map cell, grouped by colour, each answering a hover with its
// name and terrain.
void draw_hexes(MapCanvas& canvas);
// The latitude zones; on the referee's map also every tenth diagonal and the
// cycles of column letters.
void draw_grid_lines(MapCanvas& canvas);
void draw_rivers(MapCanvas& canvas);
void draw_landings(MapCanvas& canvas);
// A circle on each place: special ones (job offers) in gold on the referee's
// map, and dashed where only a continuation record links on.
void draw_place_markers(MapCanvas& canvas);
void draw_place_labels(MapCanvas& canvas);
// Column labels, diagonal numbers and zone names around the window of the
// map drawn, naming only the columns and diagonals it shows.
void draw_edges(MapCanvas& canvas);

}  // namespace hexwend

#endif  // HEXWEND_DRAW_SVG_BASE_MAP_H_
