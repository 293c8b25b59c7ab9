/*
 * Settles which hexes a map drawing shows and supplies the text elements and hex geometry used to
 * draw it. The constructor builds one route from the journey's days, or else from the overlay's
 * own route. For the players' map it then derives the explored, stood and unknown sets from that
 * route, and shown() reads the first of them; on the referee's map they stay empty and shown()
 * asks the window.
 */
#include "draw/svg_canvas.h"

#include <algorithm>

#include "world/hex_map.h"
#include "run/journey_record.h"
#include "draw/svg_layout.h"

namespace hexwend {


// Both arguments are kept by reference, so they must outlive the canvas.
MapCanvas::MapCanvas(const MapAnalysis& analysis, const MapOverlay& overlay)
    : analysis(analysis), overlay(overlay) {
  if (overlay.journey != nullptr) {
    // The players' map follows the route as the party believed it.
    route.reserve(overlay.journey->days.size());
    for (const KeptDay& day : overlay.journey->days) {
      route.push_back(overlay.explored_only ? day.players_hex() : day.hex());
    }
  } else {
    route = overlay.route;
  }
  if (!overlay.explored_only) return;
  explored = explored_hexes(route);
  stood.insert(route.begin(), route.end());
  for (HexPosition hex : explored) {
    for (HexPosition next : neighbours_of(hex)) {
      if (is_off_map(next)) continue;
      if (explored.count(next) == 0) unknown.insert(next);
    }
  }
}

bool MapCanvas::shown(HexPosition hex) const {
  if (overlay.explored_only) return explored.count(hex) != 0;
  return window.holds(hex);
}

void MapCanvas::text(double x, double y, const char* anchor, const std::string& content) {
  out.element("text", {{"x", n(x)}, {"y", n(y)}, {"text-anchor", anchor}}, content);
}

void MapCanvas::rotated_text(double x, double y, const char* anchor, int angle,
                             const std::string& content) {
  // SVG's rotate() turns about the origin unless given a centre, which would swing the text away
  // from (x, y).
  out.element("text",
              {{"x", n(x)},
               {"y", n(y)},
               {"text-anchor", anchor},
               {"transform", "rotate(" + std::to_string(angle) + " " + n(x) + " " + n(y) + ")"}},
              content);
}

// A fresh Extent is inside out, so the first box taken sets all four sides.
void Extent::take(double from_x, double from_y, double to_x, double to_y) {
  left = std::min(left, from_x);
  top = std::min(top, from_y);
  right = std::max(right, to_x);
  bottom = std::max(bottom, to_y);
}

double x_of(HexPosition hex) { return centre_x(hex.column); }
double y_of(HexPosition hex) { return centre_y(hex.column, hex.diagonal); }

Extent extent_of(const MapWindow& window) {
  Extent box;
  // The top and bottom hex of each column bound it: odd and even columns
  // stand half a hex apart.
  for (int column = window.east_column; column <= window.west_column; ++column) {
    for (int diagonal : {window.north_diagonal, window.south_diagonal}) {
      HexPosition hex{column, diagonal};
      if (!window.holds(hex)) hex.diagonal = diagonal - 1;  // an even column ends a row higher
      if (!window.holds(hex)) continue;
      box.take(x_of(hex) - kHexRadius, y_of(hex) - kHexHeight / 2, x_of(hex) + kHexRadius,
               y_of(hex) + kHexHeight / 2);
    }
  }
  // A window holding no hex returns the box untouched, with empty() true and a negative width().
  return box;
}

}  // namespace hexwend
