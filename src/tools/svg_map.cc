#include "tools/svg_map.h"

#include <algorithm>

#include "tools/map_analysis.h"
#include "tools/svg_base_map.h"
#include "tools/svg_canvas.h"
#include "tools/svg_journey_overlay.h"
#include "tools/svg_layout.h"
#include "tools/svg_legend.h"
#include "tools/svg_shapes.h"

namespace {

constexpr double kRightMargin = 50;
constexpr double kBottomMargin = 46;
// How far the players' map reaches past what they have seen.
constexpr double kFrameMargin = 48;

// The part of the picture shown: left, top, right and bottom.
struct Frame {
  double left;
  double top;
  double right;
  double bottom;
};

// Around every hex the party saw, and the bows of its jumps.
Frame explored_frame(const MapCanvas& canvas) {
  Frame frame{1e9, 1e9, -1e9, -1e9};
  auto take = [&frame](double x, double y) {
    frame.left = std::min(frame.left, x - kFrameMargin);
    frame.top = std::min(frame.top, y - kFrameMargin);
    frame.right = std::max(frame.right, x + kFrameMargin);
    frame.bottom = std::max(frame.bottom, y + kFrameMargin);
  };
  for (const auto& [column, diagonal] : canvas.explored) {
    take(centre_x(column), centre_y(column, diagonal));
  }
  if (canvas.overlay.journey != nullptr) {
    for (const LoggedJump& jump : canvas.overlay.journey->jumps) {
      if (!jump.from) continue;
      auto [x, y] = arc_middle(*jump.from, jump.to);
      take(x, y);
    }
  }
  if (frame.left > frame.right) return {0, 0, 2 * kFrameMargin, 2 * kFrameMargin};
  return frame;
}

// The picture: the base map, the journey over it, and the legend beside.
// The order of the parts is the order they cover each other in.
std::string draw(MapCanvas& canvas, const std::string& title) {
  SvgWriter& out = canvas.out;
  double map_right = centre_x(1) + kHexRadius;
  double map_bottom = kMapTop + kMapDiagonals * kHexHeight;
  Frame frame = canvas.players()
                    ? explored_frame(canvas)
                    : Frame{0, 0, map_right + kRightMargin, map_bottom + kBottomMargin};
  double legend_left = frame.right;
  double legend_wide = legend_width(title);
  double width = frame.right - frame.left + legend_wide;
  double height = std::max(frame.bottom - frame.top, kLegendHeight);
  std::string view = n(frame.left) + " " + n(frame.top) + " " + n(width) + " " + n(height);
  out.reserve(canvas.analysis.hexes().size() * 160);
  out.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  out.open("svg", {{"xmlns", "http://www.w3.org/2000/svg"},
                   {"xmlns:xlink", "http://www.w3.org/1999/xlink"},
                   {"width", n(width)},
                   {"height", n(height)},
                   {"viewBox", view},
                   {"font-family", "Helvetica, Arial, sans-serif"}});
  out.element("title", {}, title);
  out.open("defs");
  out.element("path", {{"id", "hex"}, {"d", hex_path(kHexRadius)}});
  out.close();
  out.element("rect", {{"x", n(frame.left)},
                       {"y", n(frame.top)},
                       {"width", n(width)},
                       {"height", n(height)},
                       {"fill", kPageColour}});
  draw_hexes(canvas);
  draw_grid_lines(canvas);
  draw_rivers(canvas);
  draw_landings(canvas);
  draw_route(canvas);
  draw_place_markers(canvas);
  draw_day_marks(canvas);
  draw_place_labels(canvas);
  draw_party(canvas);
  draw_day_titles(canvas);
  // The players' map is framed to what they have seen, away from the edges.
  if (!canvas.players()) draw_edges(canvas, map_right, map_bottom);
  out.element("rect", {{"x", n(legend_left)},
                       {"y", n(frame.top)},
                       {"width", n(legend_wide)},
                       {"height", n(height)},
                       {"fill", kPageColour}});
  draw_legend(canvas, legend_left + 8, frame.top + kMapTop + 4, title);
  return out.finish();
}

}  // namespace

std::string draw_map_svg(const HexMap& map, const std::vector<TerrainRecord>& records,
                         const MapOverlay& overlay, const std::string& title) {
  MapAnalysis analysis(map, records);
  MapCanvas canvas(analysis, overlay);
  return draw(canvas, title);
}
