/*
 * Turns sizes and map positions into SVG path text. The closed shapes are worked out from a centre
 * and a size; y grows downward in SVG, so subtracting from it moves up the page. Both arc
 * functions take their control point from arc_control, which keeps the middle point on the drawn
 * curve.
 */
#include "draw/svg_shapes.h"

#include <cmath>

#include "draw/svg_canvas.h"

namespace hexwend {

std::string hex_path(double radius) {
  double half = radius / 2;
  // Half and rise are the radius times the cosine and sine of 60 degrees: a radius of 10 gives 5
  // and about 8.66.
  double rise = std::sqrt(3.0) * radius / 2;
  return "M" + n(-radius) + ",0L" + n(-half) + "," + n(-rise) + "L" + n(half) + "," + n(-rise) +
         "L" + n(radius) + ",0L" + n(half) + "," + n(rise) + "L" + n(-half) + "," + n(rise) + "Z";
}

std::string diamond_path(double x, double y, double size) {
  return "M" + n(x) + "," + n(y - size) + "l" + n(size) + "," + n(size) + "l" + n(-size) + "," +
         n(size) + "l" + n(-size) + "," + n(-size) + "Z";
}

std::string star_path(double x, double y, double size) {
  std::string path;
  for (int point = 0; point < 10; ++point) {
    // Starts straight up and turns 36 degrees a step, so even points are tips and odd ones
    // notches.
    double angle = M_PI / 2 + point * M_PI / 5;
    double radius = point % 2 == 0 ? size : size * 0.45;
    path += (point == 0 ? "M" : "L") + n(x + radius * std::cos(angle)) + "," +
            n(y - radius * std::sin(angle));
  }
  return path + "Z";
}

std::string triangle_path(double x, double y, double size) {
  return "M" + n(x) + "," + n(y - size) + "L" + n(x + size) + "," + n(y + size * 0.8) + "L" +
         n(x - size) + "," + n(y + size * 0.8) + "Z";
}

namespace {

// The control point of a jump's curve stands this far to the side of the
// middle, for each unit of the jump's length.
constexpr double kBow = 0.25;

std::pair<double, double> arc_control(HexPosition from, HexPosition to) {
  double x1 = x_of(from), y1 = y_of(from), x2 = x_of(to), y2 = y_of(to);
  // The offset is the jump turned by a quarter, so swapping the ends bows the curve the other way.
  return {(x1 + x2) / 2 - (y2 - y1) * kBow, (y1 + y2) / 2 + (x2 - x1) * kBow};
}

}  // namespace

std::pair<double, double> arc_middle(HexPosition from, HexPosition to) {
  auto [cx, cy] = arc_control(from, to);
  // A quadratic curve at its half: from (0, 0) to (100, 0) the control point is (50, 25) and the
  // middle (50, 12.5).
  return {(x_of(from) + 2 * cx + x_of(to)) / 4, (y_of(from) + 2 * cy + y_of(to)) / 4};
}

std::string arc_path(HexPosition from, HexPosition to) {
  auto [cx, cy] = arc_control(from, to);
  return "M" + n(x_of(from)) + "," + n(y_of(from)) + "Q" + n(cx) + "," + n(cy) + " " + n(x_of(to)) +
         "," + n(y_of(to));
}

}  // namespace hexwend
