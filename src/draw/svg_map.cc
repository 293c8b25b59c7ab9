#include "draw/svg_map.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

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
// The sea kept around the land on the referee's map, in hexes, and the room
// kept around anything drawn past the edge labels' margins.
constexpr int kSeaMargin = 2;
constexpr double kDrawnPadding = 4;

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

// The map as it is drawn, set aside in a scratch file until the picture's
// frame, which depends on what was drawn, has been written before it.
class SetAside : public OutputChannel {
 public:
  explicit SetAside(ScratchFile& file) : file_(file) {}
  FileStatus write(std::string_view text) override {
    if (text.empty()) return succeeded();
    FileResult<uint64_t> at = file_.append(text);
    if (!at) return at.problem();
    if (size_ == 0) start_ = at.value();
    size_ += text.size();
    return succeeded();
  }
  FileStatus flush() override { return succeeded(); }
  FileStatus close() override { return succeeded(); }
  // Writes what was set aside on after what `out` holds, a block at a time.
  void copy_to(SvgWriter& out) {
    constexpr size_t kBlock = size_t{1} << 16;
    std::string block;
    for (uint64_t done = 0; done < size_; done += block.size()) {
      // Only the world tool draws into a file, and a failure ends its command.
      file_.read_at(start_ + done, static_cast<size_t>(std::min<uint64_t>(kBlock, size_ - done)),
                    &block)
          .or_end_run();
      if (block.empty()) throw FileError(kDeviceIoError, "a scratch file", "it ended early");
      out.append(block);
    }
  }

 private:
  ScratchFile& file_;
  uint64_t start_ = 0;
  uint64_t size_ = 0;
};

// Where a picture written to a sink keeps its map until the frame is out.
std::optional<SetAside> set_aside_for(MapCanvas& canvas, ScratchFile* scratch) {
  std::optional<SetAside> aside;
  if (scratch == nullptr) return aside;
  aside.emplace(*scratch);
  canvas.out = SvgWriter(&*aside);
  return aside;
}

// The referee's map is framed to what matters on it: every hex of land,
// every place (a wreck out at sea among them) and everything the overlay
// draws, with this many hexes of sea around, so that the coast reads. A
// world of nothing but sea is drawn whole.
MapWindow framed_window(const MapCanvas& canvas) {
  if (canvas.overlay.whole_map) return {};
  MapWindow window{kMapColumns + 1, 0, kMapDiagonals + 1, 0};
  auto take = [&](HexPosition hex) {
    int column = std::clamp(hex.column, 1, kMapColumns);
    int diagonal = std::clamp(hex.diagonal, 1, kMapDiagonals);
    window.east_column = std::min(window.east_column, column);
    window.west_column = std::max(window.west_column, column);
    window.north_diagonal = std::min(window.north_diagonal, diagonal);
    window.south_diagonal = std::max(window.south_diagonal, diagonal);
  };
  const MapAnalysis& analysis = canvas.analysis;
  for (HexPosition hex : analysis.hexes()) {
    if (!analysis.is_sea(hex)) take(hex);
  }
  for (const MapAnalysis::Place& place : analysis.places()) take(place.hex);
  for (HexPosition hex : canvas.route) take(hex);
  if (canvas.overlay.party) take(*canvas.overlay.party);
  if (canvas.overlay.journey != nullptr) {
    for (const LoggedJump& jump : canvas.overlay.journey->jumps) {
      take(jump.to);
      if (jump.from) take(*jump.from);
    }
  }
  if (window.east_column > window.west_column) return {};
  window.east_column = std::max(1, window.east_column - kSeaMargin);
  window.west_column = std::min(kMapColumns, window.west_column + kSeaMargin);
  window.north_diagonal = std::max(1, window.north_diagonal - kSeaMargin);
  window.south_diagonal = std::min(kMapDiagonals, window.south_diagonal + kSeaMargin);
  return window;
}

struct PictureSize {
  double width;
  double height;
};

// The picture around a drawn map: the map placed by `placing`, from where it
// was set aside or from its text, then the legend beside it.
std::string finish_picture(SvgWriter& out, PictureSize size, const std::string& title,
                           const std::string& placing, std::optional<SetAside>& aside,
                           const std::string& map, const std::string& legend) {
  open_picture(out, size.width, size.height, title);
  out.open("g", {{"id", "map"}, {"transform", placing}});
  if (aside) {
    aside->copy_to(out);
  } else {
    out.append(map);
  }
  out.close();
  out.append(legend);
  return out.finish();
}

// The referee's map: the world framed to its land and the journey, with
// its edge labels, the legend beside it. The map is drawn first, since its
// frame takes in whatever it drew past the hexes (a long name by the east
// edge).
std::string draw_full(MapCanvas& canvas, const std::string& title, OutputChannel* sink,
                      ScratchFile* scratch) {
  canvas.window = framed_window(canvas);
  std::optional<SetAside> aside = set_aside_for(canvas, scratch);
  canvas.out.reserve(canvas.analysis.hexes().size() * 160);
  draw_map_layers(canvas);
  draw_edges(canvas);
  std::string map = canvas.out.finish();
  Extent hexes = extent_of(canvas.window);
  Extent frame;
  frame.take(hexes.left - kMapLeft, hexes.top - kMapTop, hexes.right + kRightMargin,
             hexes.bottom + kBottomMargin);
  if (!canvas.drawn.empty()) {
    frame.take(canvas.drawn.left - kDrawnPadding, canvas.drawn.top - kDrawnPadding,
               canvas.drawn.right + kDrawnPadding, canvas.drawn.bottom + kDrawnPadding);
  }
  double legend_left = frame.width();
  double width = legend_left + legend_width(title);
  double height = std::max(frame.height(), kLegendHeight);
  canvas.out = SvgWriter();
  draw_legend(canvas, legend_left + 8, kMapTop + 4, title);
  std::string legend = canvas.out.finish();
  // The picture goes to the sink as it is made, where there is one.
  SvgWriter out(sink);
  if (sink == nullptr) out.reserve(map.size() + legend.size() + 1024);
  // The window's corner is moved to the picture's, the room for the labels
  // kept before it.
  const std::string placing = "translate(" + n(0 - frame.left) + " " + n(0 - frame.top) + ")";
  return finish_picture(out, {width, height}, title, placing, aside, map, legend);
}

// The players' map: only what the party has seen, framed to it and
// enlarged, with the legend beside it as long as its lines need. The map is
// drawn first, since its frame is what it reached.
std::string draw_explored(MapCanvas& canvas, const std::string& title, OutputChannel* sink,
                          ScratchFile* scratch) {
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
  std::optional<SetAside> aside = set_aside_for(canvas, scratch);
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
  return finish_picture(out, {width, height}, title, placing, aside, map, legend);
}

}  // namespace

namespace {

std::string draw_map(const HexMap& map, const std::vector<TerrainRecord>& records,
                     const MapOverlay& overlay, const std::string& title, OutputChannel* sink,
                     ScratchFile* scratch) {
  MapAnalysis analysis(map, records);
  MapCanvas canvas(analysis, overlay);
  return canvas.players() ? draw_explored(canvas, title, sink, scratch)
                          : draw_full(canvas, title, sink, scratch);
}

}  // namespace

std::string draw_map_svg(const HexMap& map, const std::vector<TerrainRecord>& records,
                         const MapOverlay& overlay, const std::string& title) {
  return draw_map(map, records, overlay, title, nullptr, nullptr);
}

void draw_map_svg(const HexMap& map, const std::vector<TerrainRecord>& records,
                  const MapOverlay& overlay, const std::string& title, OutputChannel& out,
                  ScratchFile& scratch) {
  draw_map(map, records, overlay, title, &out, &scratch);
}

}  // namespace hexwend
