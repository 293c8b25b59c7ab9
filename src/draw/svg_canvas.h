#ifndef HEXWEND_DRAW_SVG_CANVAS_H_
#define HEXWEND_DRAW_SVG_CANVAS_H_

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "draw/map_analysis.h"
#include "run/route.h"
#include "draw/svg_layout.h"
#include "draw/svg_map.h"
#include "draw/svg_writer.h"

namespace hexwend {

// The colours that more than one part of the map drawing uses: a sign in the
// legend has the colour of what it stands for.
inline constexpr const char* kNoRecordColour = "#ff00ff";
// Sea shades by distance from land: beside the coast, near it, open water.
inline constexpr std::array<const char*, 3> kSeaShades = {"#6aa6dc", "#3f7cc0", "#24508c"};
inline constexpr const char* kRouteColour = "#d62b1f";
inline constexpr const char* kTeleportColour = "#7b2fa8";
inline constexpr const char* kLoadColour = "#0d6e8a";
inline constexpr const char* kOtherMeansColour = "#6b6b6b";
inline constexpr const char* kJobColour = "#f5c230";
inline constexpr const char* kEncounterColour = "#e8590c";
// The players' three states: a hex only seen lies under a pale veil, one
// stood in has a dark rim, and the unknown around them is a flat fog.
inline constexpr const char* kSeenVeilColour = "#ffffff";
inline constexpr const char* kSeenVeilOpacity = "0.55";
inline constexpr const char* kStoodRimColour = "#1a1a1a";
inline constexpr const char* kStoodRimWidth = "2.6";
inline constexpr const char* kUnknownColour = "#8a8680";

// A box in the picture's coordinates: left, top, right and bottom.
struct Extent {
  double left = 1e9;
  double top = 1e9;
  double right = -1e9;
  double bottom = -1e9;

  bool empty() const { return left > right; }
  // Widens the box to hold the box given.
  void take(double from_x, double from_y, double to_x, double to_y);
  double width() const { return right - left; }
  double height() const { return bottom - top; }
};

// One map drawing in the making: the world and what is drawn over it, the
// picture written so far, and the counts of what it shows, which the legend
// reads at the end. The parts of the drawing (the base map, the journey, the
// legend) each take it in turn.
struct MapCanvas {
  MapCanvas(const MapAnalysis& analysis, const MapOverlay& overlay);

  // The players' map: only what the party has seen.
  bool players() const { return overlay.explored_only; }
  // Whether the hex is drawn: on the referee's map those in its window, on
  // the players' map those seen.
  bool shown(HexPosition hex) const;

  // A line of text at (x, y), anchored "start", "middle" or "end".
  void text(double x, double y, const char* anchor, const std::string& content);
  // The same, turned by `angle` degrees about (x, y).
  void rotated_text(double x, double y, const char* anchor, int angle, const std::string& content);

  const MapAnalysis& analysis;
  const MapOverlay& overlay;
  std::vector<HexPosition> route;          // the days of the log, else of the transcript
  std::set<HexPosition> explored;          // each hex seen
  // The players' map tells three states apart: the hexes the party stood
  // in, those only seen from there, and the unknown ring around them.
  std::set<HexPosition> stood;
  std::set<HexPosition> unknown;
  // The part of the map the referee's map shows.
  MapWindow window;
  SvgWriter out;

  // What was drawn, counted for the legend.
  std::map<size_t, int> class_count;  // hexes of each terrain class
  int landings = 0;
  int rivers = 0;  // river reaches
  int marked_places = 0;
  int special_places = 0;
  bool zone_lines = false;  // any stretch of a latitude zone's edge
  std::optional<HexPosition> party;  // where the party was drawn
  // The size of the labels, marks and route on the map against the
  // referee's map: an enlarged players' map enlarges them less than its
  // hexes, so that a name stays a name beside the hexes and not a banner
  // across them, and a mark leaves the day numbers beside it to be read.
  double sign_scale = 1;
  // How far the hexes, marks and labels of the map reach: the players' map
  // is framed to it.
  Extent drawn;
  struct {
    int stays = 0;       // hexes where the party stayed a day
    int jobs = 0;        // hexes with a job offer
    int encounters = 0;  // hexes with encounters
    int teleports = 0;
    int loads = 0;
    int other_means = 0;  // the players' map: teleports and loads alike
  } marks;
};

// A coordinate as the picture writes it, in the short name the drawing code
// reads best with.
inline std::string n(double value) { return svg_number(value); }

// The centre of a hex in the picture.
double x_of(HexPosition hex);
double y_of(HexPosition hex);

// The box the hexes of the window fill in the picture.
Extent extent_of(const MapWindow& window);

}  // namespace hexwend

#endif  // HEXWEND_DRAW_SVG_CANVAS_H_
