#ifndef HEXWEND_DRAW_SVG_LEGEND_H_
#define HEXWEND_DRAW_SVG_LEGEND_H_

#include <string>

#include "draw/svg_canvas.h"

namespace hexwend {

// The legend beside the map: the title, a swatch for each kind of terrain
// drawn, the signs of rivers, landings, places and the journey with how many
// of each were drawn, and notes on reading the coordinates. It reads the
// counts the other parts left in the canvas, so it is drawn last.

// The legend needs this much height, whatever the map's.
inline constexpr double kLegendHeight = 560;

// How wide the legend is drawn with this title.
double legend_width(const std::string& title);

// The legend with its top left corner at (x, y); gives how far down it
// reaches.
double draw_legend(MapCanvas& canvas, double x, double y, const std::string& title);

}  // namespace hexwend

#endif  // HEXWEND_DRAW_SVG_LEGEND_H_
