#include "draw/svg_map.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "draw/map_analysis.h"
#include "draw/svg_base_map.h"
#include "draw/svg_canvas.h"
#include "draw/svg_journey_overlay.h"
#include "draw/svg_layout.h"
#include "draw/svg_legend.h"
#include "draw/svg_shapes.h"

namespace hexwend {

namespace {

constexpr double kRightMargin = 50;
constexpr double kBottomMargin = 46;
// The players' map: the room around what they have seen, and the size a
// small journey is enlarged to, in the picture's units. A journey is drawn
// at least at the referee map's scale and at most this many times larger,
// so that one of a few days is read at a glance and a long one stays a
// sensible size.
constexpr double kPlayersPadding = 16;
constexpr double kPlayersWide = 560;
constexpr double kPlayersHigh = 500;
constexpr double kPlayersMostScale = 4;
// Room between the map and the legend beside it.
constexpr double kLegendGap = 8;

// The scale the players' map is drawn at: as large as fits the size wanted,
// within the bounds.
double players_scale(const Extent& drawn) {
  double scale = std::min(kPlayersWide / std::max(drawn.width(), 1.0),
                          kPlayersHigh / std::max(drawn.height(), 1.0));
  // In hundredths, as the picture writes it.
  return std::round(std::clamp(scale, 1.0, kPlayersMostScale) * 100) / 100;
}

// The layers of the map, in the order they cover each other in.
void draw_map_layers(MapCanvas& canvas) {
  draw_hexes(canvas);
  draw_grid_lines(canvas);
  draw_rivers(canvas);
  draw_landings(canvas);
  draw_route(canvas);
  draw_place_markers(canvas);
  // The party lies under the day numbers, so its own hex's days still read.
  draw_party(canvas);
  draw_day_marks(canvas);
  draw_place_labels(canvas);
  draw_day_titles(canvas);
}

// The picture's opening: its size, title and the hex shape, on a page of its
// colour.
void open_picture(SvgWriter& out, double width, double height, const std::string& title) {
  std::string view = "0.0 0.0 " + n(width) + " " + n(height);
  out.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  out.open("svg", {{"xmlns", "http://www.w3.org/2000/svg"},
                   {"xmlns:xlink", "http://www.w3.org/1999/xlink"},
                   // Scaled to the window it is shown in, the whole picture in view.
                   {"width", "100%"},
                   {"height", "100%"},
                   {"viewBox", view},
                   {"font-family", "Helvetica, Arial, sans-serif"}});
  out.element("title", {}, title);
  out.open("defs");
  out.element("path", {{"id", "hex"}, {"d", hex_path(kHexRadius)}});
  out.close();
  out.element("rect", {{"x", n(0)},
                       {"y", n(0)},
                       {"width", n(width)},
                       {"height", n(height)},
                       {"fill", kPageColour}});
}

// The referee's map: the whole world with its edge labels, the legend
// beside it.
std::string draw_full(MapCanvas& canvas, const std::string& title, OutputChannel* sink) {
  if (sink != nullptr) canvas.out = SvgWriter(sink);
  SvgWriter& out = canvas.out;
  double map_right = centre_x(1) + kHexRadius;
  double map_bottom = kMapTop + kMapDiagonals * kHexHeight;
  double legend_left = map_right + kRightMargin;
  double legend_wide = legend_width(title);
  double width = legend_left + legend_wide;
  double height = std::max(map_bottom + kBottomMargin, kLegendHeight);
  out.reserve(canvas.analysis.hexes().size() * 160);
  open_picture(out, width, height, title);
  draw_map_layers(canvas);
  draw_edges(canvas, map_right, map_bottom);
  out.element("rect", {{"x", n(legend_left)},
                       {"y", n(0)},
                       {"width", n(legend_wide)},
                       {"height", n(height)},
                       {"fill", kPageColour}});
  draw_legend(canvas, legend_left + 8, kMapTop + 4, title);
  return out.finish();
}

// The players' map: only what the party has seen, framed to it and
// enlarged, with the legend beside it as long as its lines need. The map is
// drawn first, since its frame is what it reached.
std::string draw_explored(MapCanvas& canvas, const std::string& title, OutputChannel* sink) {
  // The scale is chosen by the hexes seen; the frame then takes in the
  // labels too, which are drawn at their size for that scale.
  Extent seen;
  for (const auto& [column, diagonal] : canvas.explored) {
    double x = centre_x(column);
    double y = centre_y(column, diagonal);
    seen.take(x - kHexRadius, y - kHexHeight / 2, x + kHexRadius, y + kHexHeight / 2);
  }
  double scale = seen.empty() ? 1 : players_scale(seen);
  canvas.sign_scale = 1 / std::sqrt(scale);
  draw_map_layers(canvas);
  std::string map = canvas.out.finish();
  Extent drawn = canvas.drawn;
  if (drawn.empty()) drawn = {0, 0, 0, 0};
  char scale_text[16];
  std::snprintf(scale_text, sizeof scale_text, "%.2f", scale);
  double map_wide = 2 * kPlayersPadding + scale * drawn.width();
  double map_high = 2 * kPlayersPadding + scale * drawn.height();
  // Enlarged about the frame's corner, which lands inside the padding.
  std::string placing = "translate(" + n(kPlayersPadding - scale * drawn.left) + " " +
                        n(kPlayersPadding - scale * drawn.top) + ") scale(" +
                        scale_text + ")";
  canvas.out = SvgWriter();
  double legend_bottom = draw_legend(canvas, map_wide + kLegendGap, kPlayersPadding + 16, title);
  std::string legend = canvas.out.finish();
  double width = map_wide + kLegendGap + legend_width(title);
  double height = std::max(map_high, legend_bottom + kPlayersPadding);
  SvgWriter out(sink);
  open_picture(out, width, height, title);
  out.open("g", {{"id", "map"}, {"transform", placing}});
  out.append(map);
  out.close();
  out.append(legend);
  return out.finish();
}

}  // namespace

namespace {

std::string draw_map(const HexMap& map, const std::vector<TerrainRecord>& records,
                     const MapOverlay& overlay, const std::string& title, OutputChannel* sink) {
  MapAnalysis analysis(map, records);
  MapCanvas canvas(analysis, overlay);
  return canvas.players() ? draw_explored(canvas, title, sink) : draw_full(canvas, title, sink);
}

}  // namespace

std::string draw_map_svg(const HexMap& map, const std::vector<TerrainRecord>& records,
                         const MapOverlay& overlay, const std::string& title) {
  return draw_map(map, records, overlay, title, nullptr);
}

void draw_map_svg(const HexMap& map, const std::vector<TerrainRecord>& records,
                  const MapOverlay& overlay, const std::string& title, OutputChannel& out) {
  draw_map(map, records, overlay, title, &out);
}

}  // namespace hexwend
