#include "tools/svg_map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

#include "map/coordinates.h"
#include "tools/map_analysis.h"
#include "tools/svg_layout.h"
#include "tools/svg_writer.h"
#include "tools/terrain_classes.h"

namespace {

constexpr double kRightMargin = 50;
constexpr double kBottomMargin = 46;
constexpr double kLegendWidth = 250;
constexpr double kTitleSize = 16;
constexpr const char* kPage = kPageColour;

constexpr const char* kNoRecordColour = "#ff00ff";
// Sea shades by distance from land: beside the coast, near it, open water.
constexpr std::array<const char*, 3> kSeaShades = {"#6aa6dc", "#3f7cc0", "#24508c"};
constexpr std::array<const char*, 3> kSeaShadeNames = {"Sea beside the coast", "Sea 2-3 hexes out",
                                                       "Open sea, 4 hexes or more out"};
constexpr const char* kRouteColour = "#d62b1f";
constexpr const char* kTeleportColour = "#7b2fa8";
constexpr const char* kLoadColour = "#0d6e8a";
constexpr const char* kJobColour = "#f5c230";
constexpr const char* kEncounterColour = "#e8590c";

std::string n(double value) { return svg_number(value); }

double x_of(HexPosition hex) { return centre_x(hex.column); }
double y_of(HexPosition hex) { return centre_y(hex.column, hex.diagonal); }

// About how wide a line of bold sans-serif text is: the picture must be wide
// enough for its title, since nothing clips it but the picture's edge.
double text_width(const std::string& text, double font_size) {
  return static_cast<double>(text.size()) * font_size * 0.62;
}

std::string hex_path(double radius) {
  double half = radius / 2;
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

// A curve from one hex to another, bowed to one side, so that a jump across
// the map does not run straight through the places between.
constexpr double kBow = 0.25;

std::pair<double, double> arc_control(HexPosition from, HexPosition to) {
  double x1 = x_of(from), y1 = y_of(from), x2 = x_of(to), y2 = y_of(to);
  return {(x1 + x2) / 2 - (y2 - y1) * kBow, (y1 + y2) / 2 + (x2 - x1) * kBow};
}

// The point halfway along the curve, the farthest it bows out.
std::pair<double, double> arc_middle(HexPosition from, HexPosition to) {
  auto [cx, cy] = arc_control(from, to);
  return {(x_of(from) + 2 * cx + x_of(to)) / 4, (y_of(from) + 2 * cy + y_of(to)) / 4};
}

std::string arc_path(HexPosition from, HexPosition to) {
  auto [cx, cy] = arc_control(from, to);
  return "M" + n(x_of(from)) + "," + n(y_of(from)) + "Q" + n(cx) + "," + n(cy) + " " +
         n(x_of(to)) + "," + n(y_of(to));
}

// Day numbers as a short list: 1-3, 7.
std::string day_ranges(const std::vector<int>& days) {
  std::string text;
  for (size_t i = 0; i < days.size();) {
    size_t j = i;
    while (j + 1 < days.size() && days[j + 1] == days[j] + 1) ++j;
    if (!text.empty()) text += ", ";
    text += std::to_string(days[i]);
    if (j > i) text += "-" + std::to_string(days[j]);
    i = j + 1;
  }
  return text;
}

std::string day_summary(const LoggedDay& day) {
  std::string text = "Day " + std::to_string(day.number) + ", " + day.date + ": " + day.weather +
                     ", " + short_number(day.miles) + " miles";
  if (day.stay) text += ", stayed";
  if (day.encounters > 0) {
    text += ", " + short_number(day.encounters) +
            (day.encounters == 1 ? " encounter" : " encounters");
  }
  if (!day.met.empty()) text += ", met " + day.met;
  if (day.job_offer) text += "; job offer: " + *day.job_offer;
  return text;
}

// The part of the picture shown: left, top, right and bottom.
struct Frame {
  double left;
  double top;
  double right;
  double bottom;
};

constexpr double kLegendHeight = 560;
constexpr double kFrameMargin = 48;

class MapDrawing {
 public:
  MapDrawing(const MapAnalysis& analysis, const MapOverlay& overlay)
      : analysis_(analysis), overlay_(overlay) {
    if (overlay.journey != nullptr) {
      for (const LoggedDay& day : overlay.journey->days) route_.push_back(day.hex);
    } else {
      route_ = overlay.route;
    }
    if (overlay.explored_only) explored_ = explored_hexes(route_);
  }

  std::string svg(const std::string& title) {
    double map_right = centre_x(1) + kHexRadius;
    double map_bottom = kMapTop + kMapDiagonals * kHexHeight;
    Frame frame = players() ? explored_frame() : Frame{0, 0, map_right + kRightMargin, map_bottom + kBottomMargin};
    double legend_left = frame.right;
    double legend_width = std::max(kLegendWidth, text_width(title, kTitleSize) + 24);
    double width = frame.right - frame.left + legend_width;
    double height = std::max(frame.bottom - frame.top, kLegendHeight);
    std::string view = n(frame.left) + " " + n(frame.top) + " " + n(width) + " " + n(height);
    out_.reserve(analysis_.hexes().size() * 160);
    out_.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    out_.open("svg", {{"xmlns", "http://www.w3.org/2000/svg"},
                      {"xmlns:xlink", "http://www.w3.org/1999/xlink"},
                      {"width", n(width)},
                      {"height", n(height)},
                      {"viewBox", view},
                      {"font-family", "Helvetica, Arial, sans-serif"}});
    out_.element("title", {}, title);
    out_.open("defs");
    out_.element("path", {{"id", "hex"}, {"d", hex_path(kHexRadius)}});
    out_.close();
    out_.element("rect", {{"x", n(frame.left)}, {"y", n(frame.top)}, {"width", n(width)},
                          {"height", n(height)}, {"fill", kPage}});
    draw_hexes();
    draw_grid_lines();
    draw_rivers();
    draw_landings();
    draw_route();
    draw_place_markers();
    draw_day_marks();
    draw_place_labels();
    draw_party();
    draw_day_titles();
    // The players' map is framed to what they have seen, away from the edges.
    if (!players()) draw_edges(map_right, map_bottom);
    out_.element("rect", {{"x", n(legend_left)}, {"y", n(frame.top)}, {"width", n(legend_width)},
                          {"height", n(height)}, {"fill", kPage}});
    draw_legend(legend_left + 8, frame.top + kMapTop + 4, title);
    return out_.finish();
  }

 private:
  bool shown(HexPosition hex) const {
    return !overlay_.explored_only || explored_.count({hex.column, hex.diagonal}) != 0;
  }
  bool players() const { return overlay_.explored_only; }

  // Around every hex the party saw, and the bows of its jumps.
  Frame explored_frame() const {
    Frame frame{1e9, 1e9, -1e9, -1e9};
    auto take = [&frame](double x, double y) {
      frame.left = std::min(frame.left, x - kFrameMargin);
      frame.top = std::min(frame.top, y - kFrameMargin);
      frame.right = std::max(frame.right, x + kFrameMargin);
      frame.bottom = std::max(frame.bottom, y + kFrameMargin);
    };
    for (const auto& [column, diagonal] : explored_) take(centre_x(column), centre_y(column, diagonal));
    if (overlay_.journey != nullptr) {
      for (const LoggedJump& jump : overlay_.journey->jumps) {
        if (!jump.from) continue;
        auto [x, y] = arc_middle(*jump.from, jump.to);
        take(x, y);
      }
    }
    if (frame.left > frame.right) return {0, 0, 2 * kFrameMargin, 2 * kFrameMargin};
    return frame;
  }

  std::string fill_of(HexPosition hex) const {
    size_t kind = analysis_.class_of(hex);
    if (kind >= terrain_classes().size()) return kNoRecordColour;
    // The players' map does not shade the sea by land they have not seen.
    if (is_sea_class(kind)) return kSeaShades[players() ? 1 : analysis_.sea_shade(hex)];
    return terrain_classes()[kind].colour;
  }

  std::string hex_title(HexPosition hex) const {
    const TerrainRecord* record = analysis_.record_of(hex);
    std::string description = record ? trim_right(record->description) : "no record";
    std::string name = typed_coordinates(hex.column, hex.diagonal);
    if (players()) return name + ": " + description;
    return name + " (column " + std::to_string(hex.column) + ", diagonal " +
           std::to_string(hex.diagonal) + "), code " + std::to_string(analysis_.code_of(hex)) +
           ": " + description;
  }

  void draw_hexes() {
    std::map<std::string, SvgWriter> by_fill;
    for (HexPosition hex : analysis_.hexes()) {
      if (!shown(hex)) continue;
      by_fill[fill_of(hex)].titled("use", {{"xlink:href", "#hex"}, {"x", n(x_of(hex))},
                                           {"y", n(y_of(hex))}},
                                   hex_title(hex));
      ++class_count_[analysis_.class_of(hex)];
    }
    out_.open("g", {{"id", "hexes"}, {"stroke", "#000"}, {"stroke-opacity", "0.15"},
                    {"stroke-width", "0.5"}});
    for (auto& [fill, uses] : by_fill) {
      out_.open("g", {{"fill", fill}});
      out_.append(uses.finish());
      out_.close();
    }
    out_.close();
  }

  // Faint guides for reading coordinates: every tenth map diagonal, and the
  // boundaries between the cycles of column letters.
  void draw_grid_lines() {
    if (players()) return draw_zone_lines();
    out_.open("g", {{"stroke", "#1f4e9a"}, {"stroke-opacity", "0.35"}, {"stroke-width", "0.7"},
                    {"fill", "none"}});
    for (int k = 10; k <= 170; k += 10) {
      auto [north_west, south_east] = diagonal_ends(k);
      out_.element("line", {{"x1", n(x_of(north_west))}, {"y1", n(y_of(north_west))},
                            {"x2", n(x_of(south_east))}, {"y2", n(y_of(south_east))},
                            {"stroke-dasharray", "2 3"}});
    }
    for (int column = 26; column < kMapColumns; column += 26) {
      std::string x = n(centre_x(column) - kColumnStep / 2);
      out_.element("line", {{"x1", x}, {"y1", n(kMapTop)}, {"x2", x},
                            {"y2", n(kMapTop + kMapDiagonals * kHexHeight)}});
    }
    out_.close();
    draw_zone_lines();
  }

  // The latitude zones change between diagonals 23 and 24 and between 74
  // and 75; the line follows the hex edges.
  void draw_zone_lines() {
    out_.open("g", {{"stroke", "#222"}, {"stroke-opacity", "0.7"}, {"stroke-width", "1.3"},
                    {"stroke-dasharray", "6 4"}, {"fill", "none"}});
    for (int last_of_zone : {23, 74}) {
      std::string points;
      for (int column = kMapColumns; column >= 1; --column) {
        double x = centre_x(column);
        double y = centre_y(column, last_of_zone) + kHexHeight / 2;
        points += n(x - kHexRadius / 2) + "," + n(y) + " " + n(x + kHexRadius / 2) + "," + n(y) + " ";
      }
      out_.element("polyline", {{"points", points}});
    }
    out_.close();
  }

  void draw_rivers() {
    out_.open("g", {{"stroke", "#2766ad"}, {"stroke-width", "2.2"}, {"stroke-linecap", "round"},
                    {"fill", "#2766ad"}});
    for (const MapAnalysis::RiverReach& reach : analysis_.river_reaches()) {
      if (!shown(reach.from) || !shown(reach.to)) continue;
      ++rivers_;
      double x1 = x_of(reach.from);
      double y1 = y_of(reach.from);
      if (reach.from == reach.to) {
        out_.element("circle", {{"cx", n(x1)}, {"cy", n(y1)}, {"r", "2"}});
        continue;
      }
      out_.element("line", {{"x1", n(x1)}, {"y1", n(y1)},
                            {"x2", n(x1 + (x_of(reach.to) - x1) * reach.share)},
                            {"y2", n(y1 + (y_of(reach.to) - y1) * reach.share)}});
    }
    out_.close();
  }

  void draw_landings() {
    out_.open("g", {{"id", "landings"}, {"fill", "#1b2f57"}});
    for (HexPosition hex : analysis_.hexes()) {
      if (!analysis_.is_landing(hex) || !shown(hex)) continue;
      ++landings_;
      out_.element("path", {{"d", diamond_path(x_of(hex), y_of(hex), 3.2)}});
    }
    out_.close();
  }

  const LoggedJump* jump_after(int day) const {
    if (overlay_.journey == nullptr) return nullptr;
    const LoggedJump* found = nullptr;
    for (const LoggedJump& jump : overlay_.journey->jumps) {
      if (jump.after_day == day) found = &jump;
    }
    return found;
  }

  // Steps between neighbours are one line; a jump by the help menu is a
  // bowed line in its own colour, and any other gap (days the record does
  // not hold) a dashed straight one. All of it lies under the place names.
  void draw_route() {
    if (route_.empty()) return;
    out_.open("g", {{"id", "route"}, {"fill", "none"}, {"stroke", kRouteColour},
                    {"stroke-width", "2.6"}, {"stroke-linejoin", "round"},
                    {"stroke-linecap", "round"}});
    std::string points;
    for (size_t i = 0; i < route_.size(); ++i) {
      HexPosition hex = route_[i];
      if (i > 0) {
        HexPosition before = route_[i - 1];
        if (!(before == hex) && !are_neighbours(before, hex)) {
          out_.element("polyline", {{"points", points}});
          points.clear();
          const LoggedJump* jump = jump_after(static_cast<int>(i));
          if (jump != nullptr) {
            bool load = jump->kind == LoggedJump::Kind::kLoad;
            out_.element("path", {{"d", arc_path(before, hex)},
                                  {"stroke", load ? kLoadColour : kTeleportColour},
                                  {"stroke-dasharray", "6 3"},
                                  {"stroke-width", "2"}});
          } else {
            out_.element("line", {{"x1", n(x_of(before))}, {"y1", n(y_of(before))},
                                  {"x2", n(x_of(hex))}, {"y2", n(y_of(hex))},
                                  {"stroke-dasharray", "5 4"}, {"stroke-width", "1.6"}});
          }
        }
      }
      points += n(x_of(hex)) + "," + n(y_of(hex)) + " ";
    }
    out_.element("polyline", {{"points", points}});
    out_.element("circle", {{"cx", n(x_of(route_.front()))}, {"cy", n(y_of(route_.front()))},
                            {"r", "3.5"}, {"fill", "#ffffff"}});
    out_.close();
  }

  void draw_place_markers() {
    out_.open("g", {{"id", "places"}, {"stroke", "#1a1a1a"}, {"stroke-width", "1.3"}});
    for (const MapAnalysis::Place& place : analysis_.places()) {
      if (!shown(place.hex)) continue;
      // Which places offer work is the referee's to know.
      bool special = place.special && !players();
      (special ? special_places_ : marked_places_)++;
      std::string title = typed_coordinates(place.hex.column, place.hex.diagonal) + ": " +
                          place.description;
      if (place.marked || players()) {
        out_.titled("circle", {{"cx", n(x_of(place.hex))}, {"cy", n(y_of(place.hex))},
                               {"r", "4.6"}, {"fill", special ? "#f5c230" : "#ffffff"}},
                    title);
      } else {
        out_.titled("circle", {{"cx", n(x_of(place.hex))}, {"cy", n(y_of(place.hex))},
                               {"r", "4.6"}, {"fill", special ? "#f5c230" : "#ffffff"},
                               {"stroke-dasharray", "2 1.5"}},
                    title);
      }
    }
    out_.close();
  }

  void draw_place_labels() {
    out_.open("g", {{"font-size", "9.5"}, {"font-weight", "bold"}, {"fill", "#1a1a1a"},
                    {"stroke", kPage}, {"stroke-width", "2.6"}, {"paint-order", "stroke"},
                    {"stroke-linejoin", "round"}});
    for (const MapAnalysis::Place& place : analysis_.places()) {
      if (place.name.empty() || !shown(place.hex)) continue;
      out_.element("text", {{"x", n(x_of(place.hex) + 6.5)}, {"y", n(y_of(place.hex) + 3.2)}},
                   place.name);
    }
    out_.close();
  }

  // The days by hex, in the order the party first came there.
  std::vector<std::pair<HexPosition, std::vector<const LoggedDay*>>> days_by_hex() const {
    std::vector<std::pair<HexPosition, std::vector<const LoggedDay*>>> groups;
    std::map<std::pair<int, int>, size_t> index;
    for (const LoggedDay& day : overlay_.journey->days) {
      auto key = std::make_pair(day.hex.column, day.hex.diagonal);
      auto [at, fresh] = index.try_emplace(key, groups.size());
      if (fresh) groups.push_back({day.hex, {}});
      groups[at->second].second.push_back(&day);
    }
    return groups;
  }

  void draw_day_marks() {
    if (overlay_.journey == nullptr) return;
    // The numbers stand left of the hex's centre, on its own row, where they
    // cover least of the hexes around; the marks are drawn over them.
    SvgWriter numbers;
    numbers.open("g", {{"id", "day-numbers"}, {"font-size", "7"}, {"font-weight", "bold"},
                       {"fill", kRouteColour}, {"stroke", kPage}, {"stroke-width", "2.4"},
                       {"paint-order", "stroke"}, {"stroke-linejoin", "round"},
                       {"text-anchor", "end"}});
    SvgWriter marks;
    marks.open("g", {{"id", "day-marks"}, {"stroke", "#1a1a1a"}, {"stroke-width", "0.8"}});
    for (const auto& [hex, days] : days_by_hex()) {
      double x = x_of(hex);
      double y = y_of(hex);
      std::vector<int> numbers_here;
      bool stay = false, job = false, encounter = false;
      for (const LoggedDay* day : days) {
        numbers_here.push_back(day->number);
        stay = stay || day->stay;
        job = job || day->job_offer.has_value();
        encounter = encounter || day->encounters > 0;
      }
      if (stay) {
        ++marks_.stays;
        marks.element("rect", {{"x", n(x - 2.6)}, {"y", n(y - 2.6)}, {"width", "5.2"},
                              {"height", "5.2"}, {"fill", "#1a1a1a"}, {"stroke", "#ffffff"}});
      }
      if (job) {
        ++marks_.jobs;
        marks.element("path", {{"d", star_path(x + 5.5, y - 5, 4.4)}, {"fill", kJobColour}});
      }
      if (encounter) {
        ++marks_.encounters;
        marks.element("path", {{"d", triangle_path(x + 5.5, y + 5, 3.4)}, {"fill", kEncounterColour}});
      }
      numbers.element("text", {{"x", n(x - 4.2)}, {"y", n(y + 2.4)}}, day_ranges(numbers_here));
    }
    for (const LoggedJump& jump : overlay_.journey->jumps) {
      bool load = jump.kind == LoggedJump::Kind::kLoad;
      (load ? marks_.loads : marks_.teleports)++;
      marks.element("circle", {{"cx", n(x_of(jump.to))}, {"cy", n(y_of(jump.to))}, {"r", "7"},
                              {"fill", "none"}, {"stroke", load ? kLoadColour : kTeleportColour},
                              {"stroke-width", "1.8"},
                              {"stroke-dasharray", load ? "none" : "3 2"}});
    }
    out_.append(numbers.finish());
    out_.append(marks.finish());
  }

  // On top of everything, each day's hex answers a hover with its days.
  void draw_day_titles() {
    if (overlay_.journey == nullptr) return;
    out_.open("g", {{"id", "day-titles"}, {"fill", "#ffffff"}, {"fill-opacity", "0"}});
    for (const auto& [hex, days] : days_by_hex()) {
      std::string title = typed_coordinates(hex.column, hex.diagonal);
      for (const LoggedDay* day : days) title += "\n" + day_summary(*day);
      out_.titled("use", {{"xlink:href", "#hex"}, {"x", n(x_of(hex))}, {"y", n(y_of(hex))}}, title);
    }
    out_.close();
  }

  void draw_party() {
    std::optional<HexPosition> party = overlay_.party;
    if (!party && overlay_.journey != nullptr && !route_.empty()) party = route_.back();
    if (!party) return;
    party_ = party;
    out_.open("g", {{"id", "party"}});
    out_.titled("circle", {{"cx", n(x_of(*party))}, {"cy", n(y_of(*party))}, {"r", "6.5"},
                           {"fill", kRouteColour}, {"stroke", "#ffffff"}, {"stroke-width", "2"}},
                "Party at " + typed_coordinates(party->column, party->diagonal));
    out_.close();
  }

  void text(double x, double y, const char* anchor, const std::string& content) {
    out_.element("text", {{"x", n(x)}, {"y", n(y)}, {"text-anchor", anchor}}, content);
  }
  void rotated_text(double x, double y, const char* anchor, int angle, const std::string& content) {
    out_.element("text",
                 {{"x", n(x)}, {"y", n(y)}, {"text-anchor", anchor},
                  {"transform", "rotate(" + std::to_string(angle) + " " + n(x) + " " + n(y) + ")"}},
                 content);
  }

  void draw_edges(double map_right, double map_bottom) {
    // Column labels above and below the map, read from the bottom up, as the
    // referee types them (D4).
    out_.open("g", {{"id", "column-labels"}, {"font-size", "10"}, {"fill", "#222"}});
    for (int column = 1; column <= kMapColumns; ++column) {
      std::string label = typed_coordinates(column, 1);
      label = label.substr(0, label.find(' '));
      double x = centre_x(column) + 3.4;
      rotated_text(x, kMapTop - 14, "start", -90, label);
      rotated_text(x, map_bottom + 14, "end", -90, label);
    }
    out_.close();
    // Each map diagonal is numbered at both of its ends: the north-west end on
    // the north or west edge, the south-east end on the east or south edge.
    out_.open("g", {{"id", "diagonal-labels"}, {"font-size", "9"}, {"fill", "#1f4e9a"}});
    for (int k = 1; k <= 171; ++k) {
      auto [north_west, south_east] = diagonal_ends(k);
      std::string label = std::to_string(k);
      if (north_west.diagonal == 1) {
        text(x_of(north_west), y_of(north_west) - kHexHeight / 2 - 3, "middle", label);
      } else {
        text(x_of(north_west) - kHexRadius - 2, y_of(north_west) + 3.2, "end", label);
      }
      if (south_east.column == 1) {
        text(x_of(south_east) + kHexRadius + 2, y_of(south_east) + 3.2, "start", label);
      } else {
        text(x_of(south_east), y_of(south_east) + kHexHeight / 2 + 10, "middle", label);
      }
    }
    out_.close();
    // The latitude zones, named in the east margin.
    out_.open("g", {{"font-size", "10"}, {"fill", "#333"}, {"font-style", "italic"}});
    struct Zone {
      const char* name;
      int first;
      int last;
    };
    for (Zone zone : {Zone{"Northern Zone", 1, 23}, Zone{"Temperate Zone", 24, 74},
                      Zone{"Southern Zone", 75, 98}}) {
      double y = kMapTop + (zone.first - 1 + (zone.last - zone.first + 1) / 2.0) * kHexHeight;
      rotated_text(map_right + 36, y, "middle", 90, zone.name);
    }
    out_.close();
  }

  // One line of the legend: its sign drawn at (x, y) by `sign`, then its words.
  template <typename Sign>
  void legend_line(double x, double& y, const std::string& words, Sign sign, double step = 18) {
    sign(x, y);
    text(x + 22, y + 3.5, "start", words);
    y += step;
  }

  void swatch(double x, double& y, const std::string& fill, const std::string& label) {
    legend_line(
        x, y, label,
        [&](double sx, double sy) {
          out_.element("use", {{"xlink:href", "#hex"}, {"x", n(sx + 8)}, {"y", n(sy)},
                               {"fill", fill}, {"stroke", "#000"}, {"stroke-opacity", "0.3"},
                               {"stroke-width", "0.6"}});
        },
        17);
  }

  void draw_terrain_legend(double x, double& y) {
    const std::vector<TerrainClass>& classes = terrain_classes();
    for (size_t kind = 0; kind <= classes.size(); ++kind) {
      auto count = class_count_.find(kind);
      if (count == class_count_.end()) continue;
      std::string hexes = " (" + std::to_string(count->second) + ")";
      if (kind == classes.size()) {
        swatch(x, y, kNoRecordColour, "No terrain record" + hexes);
      } else if (is_sea_class(kind) && !players()) {
        for (size_t shade = 0; shade < kSeaShades.size(); ++shade) {
          swatch(x, y, kSeaShades[shade], kSeaShadeNames[shade]);
        }
      } else if (is_sea_class(kind)) {
        swatch(x, y, kSeaShades[1], "Sea" + hexes);
      } else {
        swatch(x, y, classes[kind].colour, classes[kind].name + hexes);
      }
    }
  }

  void draw_journey_legend(double x, double& y) {
    auto line_sign = [&](const char* colour, const char* dashes) {
      return [this, colour, dashes](double sx, double sy) {
        out_.element("line", {{"x1", n(sx)}, {"y1", n(sy)}, {"x2", n(sx + 16)}, {"y2", n(sy)},
                              {"stroke", colour}, {"stroke-width", "2.6"},
                              {"stroke-dasharray", dashes}});
      };
    };
    if (!route_.empty()) {
      legend_line(x, y, "Route, " + std::to_string(route_.size()) + " days",
                  line_sign(kRouteColour, "none"));
    }
    if (overlay_.journey == nullptr) return;
    legend_line(x, y, "Day numbers (red) beside each hex", [&](double sx, double sy) {
      out_.element("text", {{"x", n(sx + 8)}, {"y", n(sy + 3.5)}, {"text-anchor", "middle"},
                            {"font-weight", "bold"}, {"fill", kRouteColour}},
                   "3");
    });
    legend_line(x, y, "Stayed a day (" + std::to_string(marks_.stays) + " hexes)",
                [&](double sx, double sy) {
                  out_.element("rect", {{"x", n(sx + 5.4)}, {"y", n(sy - 2.6)}, {"width", "5.2"},
                                        {"height", "5.2"}, {"fill", "#1a1a1a"}});
                });
    legend_line(x, y, "Job offer (" + std::to_string(marks_.jobs) + " hexes)",
                [&](double sx, double sy) {
                  out_.element("path", {{"d", star_path(sx + 8, sy, 5)}, {"fill", kJobColour},
                                        {"stroke", "#1a1a1a"}, {"stroke-width", "0.8"}});
                });
    legend_line(x, y, "Encounters (" + std::to_string(marks_.encounters) + " hexes)",
                [&](double sx, double sy) {
                  out_.element("path", {{"d", triangle_path(sx + 8, sy, 4)},
                                        {"fill", kEncounterColour}, {"stroke", "#1a1a1a"},
                                        {"stroke-width", "0.8"}});
                });
    legend_line(x, y, "Teleport (" + std::to_string(marks_.teleports) + ")",
                line_sign(kTeleportColour, "6 3"));
    legend_line(x, y, "Saved game loaded (" + std::to_string(marks_.loads) + ")",
                line_sign(kLoadColour, "6 3"));
    legend_line(x, y, "Hover over a day's hex for its days", [](double, double) {});
  }

  void draw_legend(double x, double y, const std::string& title) {
    out_.open("g", {{"id", "legend"}, {"font-size", "10"}, {"fill", "#222"}});
    out_.element("text", {{"x", n(x)}, {"y", n(y)}, {"font-size", n(kTitleSize)},
                          {"font-weight", "bold"}},
                 title);
    y += 16;
    text(x, y, "start", "North at the top; column 1 on the east edge");
    y += 22;
    draw_terrain_legend(x, y);
    y += 6;
    if (!players() || rivers_ > 0) {
      legend_line(x, y, "River (RIVE in the description)", [&](double sx, double sy) {
        out_.element("line", {{"x1", n(sx)}, {"y1", n(sy)}, {"x2", n(sx + 16)}, {"y2", n(sy)},
                              {"stroke", "#2766ad"}, {"stroke-width", "2.2"}});
      });
    }
    legend_line(x, y, "Landing, codes 64 and 87 (" + std::to_string(landings_) + ")",
                [&](double sx, double sy) {
                  out_.element("path", {{"d", diamond_path(sx + 8, sy, 3.2)}, {"fill", "#1b2f57"}});
                });
    auto place_sign = [&](const char* fill) {
      return [this, fill](double sx, double sy) {
        out_.element("circle", {{"cx", n(sx + 8)}, {"cy", n(sy)}, {"r", "4.6"}, {"fill", fill},
                                {"stroke", "#1a1a1a"}, {"stroke-width", "1.3"}});
      };
    };
    if (players()) {
      legend_line(x, y, "Place (" + std::to_string(marked_places_) + ")", place_sign("#ffffff"));
    } else {
      legend_line(x, y, "Marked place (" + std::to_string(marked_places_) + ")",
                  place_sign("#ffffff"));
      legend_line(x, y, "Special place, job offers (" + std::to_string(special_places_) + ")",
                  place_sign("#f5c230"));
    }
    draw_journey_legend(x, y);
    if (party_) {
      legend_line(x, y, "Party at " + typed_coordinates(party_->column, party_->diagonal),
                  [&](double sx, double sy) {
                    out_.element("circle", {{"cx", n(sx + 8)}, {"cy", n(sy)}, {"r", "6"},
                                            {"fill", kRouteColour}, {"stroke", "#ffffff"},
                                            {"stroke-width", "2"}});
                  });
    }
    y += 10;
    const char* notes[] = {
        "Coordinates as the referee types them:",
        "column labels (D4 is column 82) above",
        "and below the map; map diagonals (blue)",
        "at both ends of each diagonal, which runs",
        "from north-west to south-east. Dotted",
        "lines: every tenth diagonal; thin lines:",
        "the cycles of column letters. Dashed:",
        "latitude zones, diagonals 1-23, 24-74",
        "and 75-98.",
    };
    if (players()) {
      text(x, y, "start", "Only what the party has seen is drawn.");
      text(x, y + 13, "start", "Hover over a hex for its name and map coordinates.");
    } else {
      for (const char* note : notes) {
        text(x, y, "start", note);
        y += 13;
      }
    }
    out_.close();
  }

  const MapAnalysis& analysis_;
  const MapOverlay& overlay_;
  std::vector<HexPosition> route_;
  std::set<std::pair<int, int>> explored_;
  std::optional<HexPosition> party_;
  SvgWriter out_;
  std::map<size_t, int> class_count_;
  int landings_ = 0;
  int rivers_ = 0;
  int marked_places_ = 0;
  int special_places_ = 0;
  struct {
    int stays = 0;
    int jobs = 0;
    int encounters = 0;
    int teleports = 0;
    int loads = 0;
  } marks_;
};

}  // namespace

std::string draw_map_svg(const HexMap& map, const std::vector<TerrainRecord>& records,
                         const MapOverlay& overlay, const std::string& title) {
  MapAnalysis analysis(map, records);
  return MapDrawing(analysis, overlay).svg(title);
}
