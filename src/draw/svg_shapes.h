#ifndef HEXWEND_DRAW_SVG_SHAPES_H_
#define HEXWEND_DRAW_SVG_SHAPES_H_

#include <string>
#include <utility>

#include "run/route.h"

namespace hexwend {

// The outlines the map drawing is made of, as SVG path data.

// A flat-topped hex about the origin, `radius` from its centre to a corner.
std::string hex_path(double radius);
// Signs centred on (x, y), `size` from the centre to a point.
std::string diamond_path(double x, double y, double size);
std::string star_path(double x, double y, double size);
std::string triangle_path(double x, double y, double size);

// A curve from one hex to another, bowed to one side, so that a jump across
// the map does not run straight through the places between.
std::string arc_path(HexPosition from, HexPosition to);
// The point halfway along that curve, the farthest it bows out.
std::pair<double, double> arc_middle(HexPosition from, HexPosition to);

}  // namespace hexwend

#endif  // HEXWEND_DRAW_SVG_SHAPES_H_
