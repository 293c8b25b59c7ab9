#include "tools/svg_map.h"

#include <array>
#include <deque>
#include <map>

#include "map/coordinates.h"
#include "tools/svg_layout.h"
#include "tools/terrain_classes.h"
#include "tools/terrain_keywords.h"

namespace {

constexpr double kRightMargin = 50;
constexpr double kBottomMargin = 46;
constexpr double kLegendWidth = 250;

constexpr const char* kNoRecordColour = "#ff00ff";
// Sea shades by distance from land: beside the coast, near it, open water.
constexpr std::array<const char*, 3> kSeaShades = {"#6aa6dc", "#3f7cc0", "#24508c"};
constexpr std::array<const char*, 3> kSeaShadeNames = {"Sea beside the coast", "Sea 2-3 hexes out",
                                                       "Open sea, 4 hexes or more out"};
constexpr std::array<int, 2> kLandingCodes = {64, 87};

std::string referee_name(int column, int diagonal) {
  return referee_coordinates(column, diagonal, " / ");
}

// The name of a place for its label: the description up to its first comma
// or colon, when that is short enough to stand beside a hex.
std::string place_name(const std::string& description) {
  size_t end = description.find_first_of(",:");
  if (end == std::string::npos || end == 0 || end > 24) return "";
  return description.substr(0, end);
}

std::vector<HexPosition> map_hexes() {
  std::vector<HexPosition> hexes;
  for (int column = kMapColumns; column >= 1; --column) {
    for (int diagonal = 1; diagonal <= kMapDiagonals; ++diagonal) {
      if (!is_off_map(column, diagonal)) hexes.push_back({column, diagonal});
    }
  }
  return hexes;
}

class MapDrawing {
 public:
  MapDrawing(const HexMap& map, const std::vector<TerrainRecord>& records)
      : map_(map), records_(records), hexes_(map_hexes()) {
    for (const TerrainRecord& record : records_) {
      code_class_.push_back(classify_terrain(record.description));
      code_river_.push_back(has_keyword(record.description, "RIVE"));
    }
    classify();
    measure_sea();
  }

  std::string svg(const MapOverlay& overlay, const std::string& title) {
    double map_right = centre_x(1) + kHexRadius;
    double map_bottom = kMapTop + kMapDiagonals * kHexHeight;
    double width = map_right + kRightMargin + kLegendWidth;
    double height = map_bottom + kBottomMargin;
    out_.reserve(hexes_.size() * 160);
    out_ += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out_ +=
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
        "width=\"" +
        svg_number(width) + "\" height=\"" + svg_number(height) + "\" viewBox=\"0 0 " +
        svg_number(width) + " " + svg_number(height) +
        "\" font-family=\"Helvetica, Arial, sans-serif\">\n";
    out_ += "<title>" + xml_escape(title) + "</title>\n";
    out_ += "<defs><path id=\"hex\" d=\"" + hex_path(kHexRadius) + "\"/></defs>\n";
    out_ += "<rect width=\"100%\" height=\"100%\" fill=\"#fbf8f1\"/>\n";
    draw_hexes();
    draw_grid_lines();
    draw_rivers();
    draw_landings();
    draw_places();
    draw_route(overlay);
    draw_edges(map_right, map_bottom);
    draw_legend(map_right + kRightMargin, title, overlay);
    out_ += "</svg>\n";
    return std::move(out_);
  }

 private:
  static std::string hex_path(double radius) {
    double half = radius / 2;
    double rise = std::sqrt(3.0) * radius / 2;
    return "M" + svg_number(-radius) + ",0L" + svg_number(-half) + "," + svg_number(-rise) + "L" +
           svg_number(half) + "," + svg_number(-rise) + "L" + svg_number(radius) + ",0L" +
           svg_number(half) + "," + svg_number(rise) + "L" + svg_number(-half) + "," +
           svg_number(rise) + "Z";
  }

  const TerrainRecord* record_of(HexPosition hex) const {
    int code = map_.cell(hex.column, hex.diagonal);
    if (code < 1 || code > static_cast<int>(records_.size())) return nullptr;
    return &records_[code - 1];
  }

  static size_t cell_index(HexPosition hex) {
    return static_cast<size_t>(hex.column) * (kMapDiagonals + 1) +
           static_cast<size_t>(hex.diagonal);
  }

  // The class of every hex; the index past the last class stands for a code
  // without a record.
  void classify() {
    size_t no_record = terrain_classes().size();
    class_of_.assign(cell_index({kMapColumns + 1, 0}), no_record);
    for (HexPosition hex : hexes_) {
      int code = map_.cell(hex.column, hex.diagonal);
      if (code >= 1 && code <= static_cast<int>(records_.size())) {
        class_of_[cell_index(hex)] = code_class_[code - 1];
      }
    }
  }

  size_t class_of(HexPosition hex) const { return class_of_[cell_index(hex)]; }

  bool is_sea(HexPosition hex) const { return is_sea_class(class_of(hex)); }

  bool is_water(HexPosition hex) const {
    size_t kind = class_of(hex);
    return is_sea_class(kind) || (kind < terrain_classes().size() &&
                                  std::string_view(terrain_classes()[kind].name) == "Lake");
  }

  // Steps from the nearest hex that is not sea, for every sea hex.
  void measure_sea() {
    sea_distance_.assign(class_of_.size(), -1);
    std::deque<HexPosition> queue;
    for (HexPosition hex : hexes_) {
      if (!is_sea(hex)) {
        sea_distance_[cell_index(hex)] = 0;
        queue.push_back(hex);
      }
    }
    while (!queue.empty()) {
      HexPosition hex = queue.front();
      queue.pop_front();
      int distance = sea_distance_[cell_index(hex)];
      for (HexPosition next : neighbours_of(hex)) {
        if (is_off_map(next.column, next.diagonal) || sea_distance_[cell_index(next)] >= 0)
          continue;
        sea_distance_[cell_index(next)] = distance + 1;
        queue.push_back(next);
      }
    }
  }

  size_t sea_shade(HexPosition hex) const {
    int distance = sea_distance_[cell_index(hex)];
    if (distance < 0) distance = 99;  // a map that is all sea
    return distance <= 1 ? 0 : distance <= 3 ? 1 : 2;
  }

  std::string fill_of(HexPosition hex) {
    size_t kind = class_of(hex);
    if (kind >= terrain_classes().size()) return kNoRecordColour;
    if (is_sea_class(kind)) return kSeaShades[sea_shade(hex)];
    return terrain_classes()[kind].colour;
  }

  void draw_hexes() {
    std::map<std::string, std::string> by_fill;
    for (HexPosition hex : hexes_) {
      std::string& group = by_fill[fill_of(hex)];
      group += "<use xlink:href=\"#hex\" x=\"" + svg_number(centre_x(hex.column)) + "\" y=\"" +
               svg_number(centre_y(hex.column, hex.diagonal)) + "\"><title>" + hex_title(hex) +
               "</title></use>\n";
      ++class_count_[class_of(hex)];
    }
    out_ += "<g id=\"hexes\" stroke=\"#000\" stroke-opacity=\"0.15\" stroke-width=\"0.5\">\n";
    for (const auto& [fill, uses] : by_fill) {
      out_ += "<g fill=\"" + fill + "\">\n" + uses + "</g>\n";
    }
    out_ += "</g>\n";
  }

  std::string hex_title(HexPosition hex) const {
    int code = map_.cell(hex.column, hex.diagonal);
    std::string title = referee_name(hex.column, hex.diagonal) + " (column " +
                        std::to_string(hex.column) + ", diagonal " + std::to_string(hex.diagonal) +
                        "), code " + std::to_string(code) + ": ";
    const TerrainRecord* record = record_of(hex);
    return xml_escape(title +
                      (record ? trim_right(record->description) : std::string("no record")));
  }

  // Faint guides for reading coordinates: every tenth map diagonal, and the
  // boundaries between the cycles of column letters.
  void draw_grid_lines() {
    out_ += "<g stroke=\"#1f4e9a\" stroke-opacity=\"0.35\" stroke-width=\"0.7\" fill=\"none\">\n";
    for (int k = 10; k <= 170; k += 10) {
      auto [north_west, south_east] = diagonal_ends(k);
      out_ += "<line x1=\"" + svg_number(centre_x(north_west.column)) + "\" y1=\"" +
              svg_number(centre_y(north_west.column, north_west.diagonal)) + "\" x2=\"" +
              svg_number(centre_x(south_east.column)) + "\" y2=\"" +
              svg_number(centre_y(south_east.column, south_east.diagonal)) +
              "\" stroke-dasharray=\"2 3\"/>\n";
    }
    for (int column = 26; column < kMapColumns; column += 26) {
      double x = centre_x(column) - kColumnStep / 2;
      out_ += "<line x1=\"" + svg_number(x) + "\" y1=\"" + svg_number(kMapTop) + "\" x2=\"" +
              svg_number(x) + "\" y2=\"" + svg_number(kMapTop + kMapDiagonals * kHexHeight) +
              "\"/>\n";
    }
    out_ += "</g>\n";
    // The latitude zones change between diagonals 23 and 24 and between 74
    // and 75; the line follows the hex edges.
    out_ +=
        "<g stroke=\"#222\" stroke-opacity=\"0.7\" stroke-width=\"1.3\" stroke-dasharray=\"6 4\" "
        "fill=\"none\">\n";
    for (int last_of_zone : {23, 74}) {
      out_ += "<polyline points=\"";
      for (int column = kMapColumns; column >= 1; --column) {
        double x = centre_x(column);
        double y = centre_y(column, last_of_zone) + kHexHeight / 2;
        out_ += svg_number(x - kHexRadius / 2) + "," + svg_number(y) + " " +
                svg_number(x + kHexRadius / 2) + "," + svg_number(y) + " ";
      }
      out_ += "\"/>\n";
    }
    out_ += "</g>\n";
  }

  bool is_river(HexPosition hex) const {
    int code = map_.cell(hex.column, hex.diagonal);
    return code >= 1 && code <= static_cast<int>(records_.size()) && code_river_[code - 1];
  }

  // A river runs through the centres of neighbouring river hexes; where it
  // ends beside a sea or lake it runs on into the water.
  void draw_rivers() {
    out_ +=
        "<g stroke=\"#2766ad\" stroke-width=\"2.2\" stroke-linecap=\"round\" fill=\"#2766ad\">\n";
    for (HexPosition hex : hexes_) {
      if (!is_river(hex)) continue;
      int joined = 0;
      for (HexPosition next : neighbours_of(hex)) {
        if (is_off_map(next.column, next.diagonal) || !is_river(next)) continue;
        ++joined;
        if (std::make_pair(next.column, next.diagonal) > std::make_pair(hex.column, hex.diagonal)) {
          river_line(hex, next, 1.0);
        }
      }
      if (joined > 1) continue;
      bool reached_water = false;
      for (HexPosition next : neighbours_of(hex)) {
        if (is_off_map(next.column, next.diagonal) || !is_water(next)) continue;
        river_line(hex, next, 0.6);
        reached_water = true;
        break;
      }
      if (!reached_water && joined == 0) {
        out_ += "<circle cx=\"" + svg_number(centre_x(hex.column)) + "\" cy=\"" +
                svg_number(centre_y(hex.column, hex.diagonal)) + "\" r=\"2\"/>\n";
      }
    }
    out_ += "</g>\n";
  }

  // A line from the centre of one hex towards another, the share of the way.
  void river_line(HexPosition from, HexPosition to, double share) {
    double x1 = centre_x(from.column);
    double y1 = centre_y(from.column, from.diagonal);
    double x2 = x1 + (centre_x(to.column) - x1) * share;
    double y2 = y1 + (centre_y(to.column, to.diagonal) - y1) * share;
    out_ += "<line x1=\"" + svg_number(x1) + "\" y1=\"" + svg_number(y1) + "\" x2=\"" +
            svg_number(x2) + "\" y2=\"" + svg_number(y2) + "\"/>\n";
  }

  void draw_landings() {
    out_ += "<g id=\"landings\" fill=\"#1b2f57\">\n";
    for (HexPosition hex : hexes_) {
      int code = map_.cell(hex.column, hex.diagonal);
      if (code != kLandingCodes[0] && code != kLandingCodes[1]) continue;
      ++landings_;
      double x = centre_x(hex.column);
      double y = centre_y(hex.column, hex.diagonal);
      out_ += "<path d=\"M" + svg_number(x) + "," + svg_number(y - 3.2) +
              "l3.2,3.2l-3.2,3.2l-3.2,-3.2Z\"/>\n";
    }
    out_ += "</g>\n";
  }

  // The record the special-hex rule reads for a hex: the continuation when
  // the report shows one, else the hex's own.
  bool is_special(const TerrainRecord& record) const {
    if (record.next_record > 0 && record.next_record <= static_cast<int>(records_.size())) {
      return records_[record.next_record - 1].next_record != 0;
    }
    return record.next_record != 0;
  }

  void draw_places() {
    std::string markers;
    std::string labels;
    for (HexPosition hex : hexes_) {
      const TerrainRecord* record = record_of(hex);
      if (record == nullptr || record->next_record == 0) continue;
      bool special = is_special(*record);
      bool marked = record->next_record > 0;
      (special ? special_places_ : marked_places_)++;
      double x = centre_x(hex.column);
      double y = centre_y(hex.column, hex.diagonal);
      std::string description = trim_right(record->description);
      markers += "<circle cx=\"" + svg_number(x) + "\" cy=\"" + svg_number(y) +
                 "\" r=\"4.6\" fill=\"" + (special ? "#f5c230" : "#ffffff") + "\"" +
                 (marked ? "" : " stroke-dasharray=\"2 1.5\"") + "><title>" +
                 xml_escape(referee_name(hex.column, hex.diagonal) + ": " + description) +
                 "</title></circle>\n";
      std::string name = place_name(description);
      if (!name.empty()) {
        labels += "<text x=\"" + svg_number(x + 6.5) + "\" y=\"" + svg_number(y + 3.2) + "\">" +
                  xml_escape(name) + "</text>\n";
      }
    }
    out_ += "<g id=\"places\" stroke=\"#1a1a1a\" stroke-width=\"1.3\">\n" + markers + "</g>\n";
    out_ +=
        "<g font-size=\"9.5\" font-weight=\"bold\" fill=\"#1a1a1a\" stroke=\"#fbf8f1\" "
        "stroke-width=\"2.6\" paint-order=\"stroke\" stroke-linejoin=\"round\">\n" +
        labels + "</g>\n";
  }

  void draw_route(const MapOverlay& overlay) {
    if (!overlay.route.empty()) {
      out_ +=
          "<g id=\"route\" fill=\"none\" stroke=\"#d62b1f\" stroke-width=\"2.6\" "
          "stroke-linejoin=\"round\" "
          "stroke-linecap=\"round\">\n";
      // A jump that is no step between neighbours (a teleport, or days left
      // out of the transcript) is drawn dashed.
      std::string points;
      for (size_t i = 0; i < overlay.route.size(); ++i) {
        HexPosition hex = overlay.route[i];
        std::string point =
            svg_number(centre_x(hex.column)) + "," + svg_number(centre_y(hex.column, hex.diagonal));
        if (i > 0) {
          HexPosition before = overlay.route[i - 1];
          if (!(before == hex) && !are_neighbours(before, hex)) {
            out_ += "<polyline points=\"" + points + "\"/>\n";
            out_ += "<line x1=\"" + svg_number(centre_x(before.column)) + "\" y1=\"" +
                    svg_number(centre_y(before.column, before.diagonal)) + "\" x2=\"" +
                    svg_number(centre_x(hex.column)) + "\" y2=\"" +
                    svg_number(centre_y(hex.column, hex.diagonal)) +
                    "\" stroke-dasharray=\"5 4\" stroke-width=\"1.6\"/>\n";
            points.clear();
          }
        }
        points += point + " ";
      }
      out_ += "<polyline points=\"" + points + "\"/>\n";
      HexPosition start = overlay.route.front();
      out_ += "<circle cx=\"" + svg_number(centre_x(start.column)) + "\" cy=\"" +
              svg_number(centre_y(start.column, start.diagonal)) +
              "\" r=\"3.5\" fill=\"#ffffff\"/>\n";
      out_ += "</g>\n";
    }
    if (overlay.party) {
      HexPosition hex = *overlay.party;
      double x = centre_x(hex.column);
      double y = centre_y(hex.column, hex.diagonal);
      out_ +=
          "<g id=\"party\"><circle cx=\"" + svg_number(x) + "\" cy=\"" + svg_number(y) +
          "\" r=\"6.5\" fill=\"#d62b1f\" stroke=\"#ffffff\" stroke-width=\"2\"><title>Party at " +
          xml_escape(referee_name(hex.column, hex.diagonal)) + "</title></circle></g>\n";
    }
  }

  void text(double x, double y, const std::string& anchor, const std::string& content,
            const std::string& extra = "") {
    out_ += "<text x=\"" + svg_number(x) + "\" y=\"" + svg_number(y) + "\" text-anchor=\"" +
            anchor + "\"" + extra + ">" + xml_escape(content) + "</text>\n";
  }

  void draw_edges(double map_right, double map_bottom) {
    // Column labels above and below the map, read from the bottom up.
    out_ += "<g id=\"column-labels\" font-size=\"7.5\" fill=\"#222\">\n";
    for (int column = 1; column <= kMapColumns; ++column) {
      std::string label = column_label_for(column, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
      double x = centre_x(column) + 2.6;
      text(x, kMapTop - 14, "start", label,
           " transform=\"rotate(-90 " + svg_number(x) + " " + svg_number(kMapTop - 14) + ")\"");
      double y = map_bottom + 14;
      text(x, y, "end", label,
           " transform=\"rotate(-90 " + svg_number(x) + " " + svg_number(y) + ")\"");
    }
    out_ += "</g>\n";
    // Each map diagonal is numbered at both of its ends: the north-west end on
    // the north or west edge, the south-east end on the east or south edge.
    out_ += "<g id=\"diagonal-labels\" font-size=\"6.5\" fill=\"#1f4e9a\">\n";
    for (int k = 1; k <= 171; ++k) {
      auto [north_west, south_east] = diagonal_ends(k);
      std::string label = std::to_string(k);
      double x = centre_x(north_west.column);
      double y = centre_y(north_west.column, north_west.diagonal);
      if (north_west.diagonal == 1) {
        text(x, y - kHexHeight / 2 - 3, "middle", label);
      } else {
        text(x - kHexRadius - 2, y + 2.3, "end", label);
      }
      x = centre_x(south_east.column);
      y = centre_y(south_east.column, south_east.diagonal);
      if (south_east.column == 1) {
        text(x + kHexRadius + 2, y + 2.3, "start", label);
      } else {
        text(x, y + kHexHeight / 2 + 7.5, "middle", label);
      }
    }
    out_ += "</g>\n";
    // The latitude zones, named in the east margin.
    out_ += "<g font-size=\"10\" fill=\"#333\" font-style=\"italic\">\n";
    struct Zone {
      const char* name;
      int first;
      int last;
    };
    for (Zone zone : {Zone{"Northern Zone", 1, 23}, Zone{"Temperate Zone", 24, 74},
                      Zone{"Southern Zone", 75, 98}}) {
      double x = map_right + 34;
      double y = kMapTop + (zone.first - 1 + (zone.last - zone.first + 1) / 2.0) * kHexHeight;
      text(x, y, "middle", zone.name,
           " transform=\"rotate(90 " + svg_number(x) + " " + svg_number(y) + ")\"");
    }
    out_ += "</g>\n";
  }

  void swatch(double x, double y, const std::string& fill, const std::string& label) {
    out_ += "<use xlink:href=\"#hex\" x=\"" + svg_number(x + 8) + "\" y=\"" + svg_number(y) +
            "\" fill=\"" + fill +
            "\" stroke=\"#000\" stroke-opacity=\"0.3\" stroke-width=\"0.6\"/>\n";
    text(x + 22, y + 3.5, "start", label);
  }

  void draw_legend(double left, const std::string& title, const MapOverlay& overlay) {
    double x = left + 8;
    double y = kMapTop + 4;
    out_ += "<g id=\"legend\" font-size=\"10\" fill=\"#222\">\n";
    text(x, y, "start", title, " font-size=\"16\" font-weight=\"bold\"");
    y += 16;
    text(x, y, "start", "North at the top; column 1 on the east edge");
    y += 22;
    const std::vector<TerrainClass>& classes = terrain_classes();
    for (size_t kind = 0; kind <= classes.size(); ++kind) {
      auto count = class_count_.find(kind);
      if (count == class_count_.end()) continue;
      std::string hexes = " (" + std::to_string(count->second) + ")";
      if (kind == classes.size()) {
        swatch(x, y, kNoRecordColour, "No terrain record" + hexes);
        y += 17;
      } else if (is_sea_class(kind)) {
        for (size_t shade = 0; shade < kSeaShades.size(); ++shade) {
          swatch(x, y, kSeaShades[shade], kSeaShadeNames[shade]);
          y += 17;
        }
      } else {
        swatch(x, y, classes[kind].colour, classes[kind].name + hexes);
        y += 17;
      }
    }
    y += 6;
    out_ += "<line x1=\"" + svg_number(x) + "\" y1=\"" + svg_number(y) + "\" x2=\"" +
            svg_number(x + 16) + "\" y2=\"" + svg_number(y) +
            "\" stroke=\"#2766ad\" stroke-width=\"2.2\"/>\n";
    text(x + 22, y + 3.5, "start", "River (RIVE in the description)");
    y += 18;
    out_ += "<path d=\"M" + svg_number(x + 8) + "," + svg_number(y - 3.2) +
            "l3.2,3.2l-3.2,3.2l-3.2,-3.2Z\" fill=\"#1b2f57\"/>\n";
    text(x + 22, y + 3.5, "start", "Landing, codes 64 and 87 (" + std::to_string(landings_) + ")");
    y += 18;
    out_ += "<circle cx=\"" + svg_number(x + 8) + "\" cy=\"" + svg_number(y) +
            "\" r=\"4.6\" fill=\"#ffffff\" stroke=\"#1a1a1a\" stroke-width=\"1.3\"/>\n";
    text(x + 22, y + 3.5, "start", "Marked place (" + std::to_string(marked_places_) + ")");
    y += 18;
    out_ += "<circle cx=\"" + svg_number(x + 8) + "\" cy=\"" + svg_number(y) +
            "\" r=\"4.6\" fill=\"#f5c230\" stroke=\"#1a1a1a\" stroke-width=\"1.3\"/>\n";
    text(x + 22, y + 3.5, "start",
         "Special place, job offers (" + std::to_string(special_places_) + ")");
    y += 18;
    if (!overlay.route.empty()) {
      out_ += "<line x1=\"" + svg_number(x) + "\" y1=\"" + svg_number(y) + "\" x2=\"" +
              svg_number(x + 16) + "\" y2=\"" + svg_number(y) +
              "\" stroke=\"#d62b1f\" stroke-width=\"2.6\"/>\n";
      text(x + 22, y + 3.5, "start", "Route, " + std::to_string(overlay.route.size()) + " days");
      y += 18;
    }
    if (overlay.party) {
      out_ += "<circle cx=\"" + svg_number(x + 8) + "\" cy=\"" + svg_number(y) +
              "\" r=\"6\" fill=\"#d62b1f\" stroke=\"#ffffff\" stroke-width=\"2\"/>\n";
      text(x + 22, y + 3.5, "start",
           "Party, at " + referee_name(overlay.party->column, overlay.party->diagonal));
      y += 18;
    }
    y += 10;
    const char* notes[] = {
        "Coordinates as the referee types them:",
        "column labels (D 4 is column 82) above",
        "and below the map; map diagonals (blue)",
        "at both ends of each diagonal, which runs",
        "from north-west to south-east. Dotted",
        "lines: every tenth diagonal; thin lines:",
        "the cycles of column letters. Dashed:",
        "latitude zones, diagonals 1-23, 24-74",
        "and 75-98.",
    };
    for (const char* note : notes) {
      text(x, y, "start", note);
      y += 13;
    }
    out_ += "</g>\n";
  }

  const HexMap& map_;
  const std::vector<TerrainRecord>& records_;
  std::vector<HexPosition> hexes_;
  std::vector<size_t> code_class_;  // by code - 1
  std::vector<bool> code_river_;    // by code - 1
  std::vector<size_t> class_of_;    // by cell_index
  std::vector<int> sea_distance_;   // by cell_index; -1 not yet reached
  std::map<size_t, int> class_count_;
  int landings_ = 0;
  int marked_places_ = 0;
  int special_places_ = 0;
  std::string out_;
};

}  // namespace

std::string draw_map_svg(const HexMap& map, const std::vector<TerrainRecord>& records,
                         const MapOverlay& overlay, const std::string& title) {
  return MapDrawing(map, records).svg(overlay, title);
}
