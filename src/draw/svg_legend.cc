/*
 * Draws the legend as a column of lines, each a small sign with words to its right. One y position
 * is passed by reference through the helpers, and each moves it down past what it drew, so the
 * order of the calls is the order on the page and a skipped line leaves no gap. Whether the canvas
 * is for the players or the referee decides which lines appear and how they are worded. The map
 * layers must have been drawn into the same canvas first, because the counts and the choice of
 * lines come from what they recorded there.
 */
#include "draw/svg_legend.h"

#include <algorithm>
#include <array>
#include <vector>

#include "world/coordinates.h"
#include "console/counted.h"
#include "draw/players_text.h"
#include "draw/svg_shapes.h"
#include "draw/terrain_classes.h"

namespace hexwend {


namespace {

// The least width, which the fixed lines are expected to fit in; only the title is measured and
// can widen the legend.
constexpr double kLegendWidth = 250;
constexpr double kTitleSize = 16;
// The terrain under the signs of the players' three states: a middle tone
// that the veil, the rim and the fog each stand out on.
constexpr const char* kForestSwatch = "#4d8c3f";
// Matched by index with kSeaShades, whose size bounds the loop that reads both, so a shade added
// there needs a name here.
constexpr std::array<const char*, 3> kSeaShadeNames = {"Sea beside the coast", "Sea 2-3 hexes out",
                                                       "Open sea, 4 hexes or more out"};

// One line of the legend: its sign drawn at (x, y) by `sign`, then its words.
template <typename Sign>
void legend_line(MapCanvas& canvas, double x, double& y, const std::string& words, Sign sign,
                 double step = 18) {
  // The sign gets y as the middle of the line, while the words need a baseline, so they go 3.5
  // lower. They start 22 across, clear of signs that are about 16 wide. y moves on last, so both
  // parts use the same position.
  sign(x, y);
  canvas.text(x + 22, y + 3.5, "start", words);
  y += step;
}

// A line whose sign is a filled hex. It refers to the shape with id "hex", which the finished
// picture must define ahead of the legend.
void swatch(MapCanvas& canvas, double x, double& y, const std::string& fill,
            const std::string& label) {
  legend_line(
      canvas, x, y, label,
      [&](double sx, double sy) {
        // The shape is placed by its centre, and its radius is 8, so adding 8 puts its western tip
        // at the line's left edge. It is about 13.9 high, which leaves some 3 units between
        // swatches at a step of 17.
        canvas.out.element("use", {{"xlink:href", "#hex"},
                                   {"x", n(sx + 8)},
                                   {"y", n(sy)},
                                   {"fill", fill},
                                   {"stroke", "#000"},
                                   {"stroke-opacity", "0.3"},
                                   {"stroke-width", "0.6"}});
      },
      17);
}

void draw_terrain_legend(MapCanvas& canvas, double x, double& y) {
  const std::vector<TerrainClass>& classes = terrain_classes();
  // Runs one past the last class on purpose: that extra key counts the hexes with no terrain
  // record. It is tested before anything indexes `classes`, so the order of the branches matters.
  for (size_t kind = 0; kind <= classes.size(); ++kind) {
    auto count = canvas.class_count.find(kind);
    // A kind with no entry was not drawn and gets no line.
    if (count == canvas.class_count.end()) continue;
    std::string hexes = " (" + std::to_string(count->second) + ")";
    if (kind == classes.size()) {
      swatch(canvas, x, y, kNoRecordColour, "No terrain record" + hexes);
    } else if (is_sea_class(kind) && !canvas.players()) {
      // The referee's sea is keyed by its distance from the coast, one line for each shade. The
      // count covers the class as a whole, so it is left out here.
      for (size_t shade = 0; shade < kSeaShades.size(); ++shade) {
        swatch(canvas, x, y, kSeaShades[shade], kSeaShadeNames[shade]);
      }
    } else if (is_sea_class(kind)) {
      // The players get a single sea line in the middle shade, with the full count, and so no hint
      // of how far off a coast lies.
      swatch(canvas, x, y, kSeaShades[1], "Sea" + hexes);
    } else {
      swatch(canvas, x, y, classes[kind].colour, classes[kind].name + hexes);
    }
  }
}

void draw_journey_legend(MapCanvas& canvas, double x, double& y) {
  auto line_sign = [&](const char* colour, const char* dashes) {
    // The returned sign outlives this call, so it copies the two pointers and holds only the
    // canvas by reference; capturing everything by reference would leave it with dead parameters.
    return [&canvas, colour, dashes](double sx, double sy) {
      canvas.out.element("line", {{"x1", n(sx)},
                                  {"y1", n(sy)},
                                  {"x2", n(sx + 16)},
                                  {"y2", n(sy)},
                                  {"stroke", colour},
                                  {"stroke-width", "2.6"},
                                  {"stroke-dasharray", dashes}});
    };
  };
  // Stands apart from the journey log: a route can be present without one, and then this is the
  // only line drawn here.
  if (!canvas.route.empty()) {
    legend_line(canvas, x, y, "Route, " + std::to_string(canvas.route.size()) + " days",
                line_sign(kRouteColour, "none"));
  }
  // Everything below describes marks from a journey log, so without one there is nothing more to
  // key.
  if (canvas.overlay.journey == nullptr) return;
  legend_line(canvas, x, y, "Day numbers (red) beside each hex", [&](double sx, double sy) {
    canvas.out.element("text",
                       {{"x", n(sx + 8)},
                        {"y", n(sy + 3.5)},
                        {"text-anchor", "middle"},
                        {"font-weight", "bold"},
                        {"fill", kRouteColour}},
                       "3");
  });
  // A mark the journey never made has no line: the legend tells what is on
  // this map.
  if (canvas.marks.stays > 0) {
    legend_line(canvas, x, y, "Stayed a day (" + counted(canvas.marks.stays, "hex", "hexes") + ")",
                [&](double sx, double sy) {
                  // Half of 5.2 is 2.6, so starting at 5.4 centres the square on 8, in line with
                  // the other signs.
                  canvas.out.element("rect", {{"x", n(sx + 5.4)},
                                              {"y", n(sy - 2.6)},
                                              {"width", "5.2"},
                                              {"height", "5.2"},
                                              {"fill", "#1a1a1a"}});
                });
  }
  if (canvas.marks.jobs > 0) {
    legend_line(canvas, x, y, "Job offer (" + counted(canvas.marks.jobs, "hex", "hexes") + ")",
                [&](double sx, double sy) {
                  canvas.out.element("path", {{"d", star_path(sx + 8, sy, 5)},
                                              {"fill", kJobColour},
                                              {"stroke", "#1a1a1a"},
                                              {"stroke-width", "0.8"}});
                });
  }
  if (canvas.marks.encounters > 0) {
    legend_line(canvas, x, y,
                "Encounters (" + counted(canvas.marks.encounters, "hex", "hexes") + ")",
                [&](double sx, double sy) {
                  canvas.out.element("path", {{"d", triangle_path(sx + 8, sy, 4)},
                                              {"fill", kEncounterColour},
                                              {"stroke", "#1a1a1a"},
                                              {"stroke-width", "0.8"}});
                });
  }
  if (canvas.marks.teleports > 0) {
    // With dashes of 6 and gaps of 3, the 16-unit sample shows two full dashes, enough to tell it
    // from the solid route line.
    legend_line(canvas, x, y, "Teleport (" + std::to_string(canvas.marks.teleports) + ")",
                line_sign(kTeleportColour, "6 3"));
  }
  if (canvas.marks.other_means > 0) {
    legend_line(canvas, x, y,
                sentence_case(kOtherMeans) + " (" + std::to_string(canvas.marks.other_means) + ")",
                line_sign(kOtherMeansColour, "6 3"));
  }
  if (canvas.marks.loads > 0) {
    legend_line(canvas, x, y, "Saved game loaded (" + std::to_string(canvas.marks.loads) + ")",
                line_sign(kLoadColour, "6 3"));
  }
  // The empty sign keeps the words aligned with the lines above, though there is nothing to show
  // beside them.
  legend_line(canvas, x, y, "Hover over a day's hex for its days", [](double, double) {});
}

// The three states of the players' map, each with a sign drawn as the map
// draws it.
void draw_players_states_legend(MapCanvas& canvas, double x, double& y) {
  // Draws the same forest hex for each state, then lets `over` lay that state's own sign on it.
  // `over` receives the hex's centre, not the line's left edge, so its shapes need no offset of
  // their own.
  auto state = [&](const std::string& words, auto over) {
    legend_line(canvas, x, y, words, [&](double sx, double sy) {
      canvas.out.element("use", {{"xlink:href", "#hex"},
                                 {"x", n(sx + 8)},
                                 {"y", n(sy)},
                                 {"fill", kForestSwatch},
                                 {"stroke", "#000"},
                                 {"stroke-opacity", "0.3"},
                                 {"stroke-width", "0.6"}});
      over(sx + 8, sy);
    }, 17);
  };
  state("Stood in (" + counted(static_cast<int>(canvas.stood.size()), "hex", "hexes") + ")",
        [&](double cx, double cy) {
          canvas.out.element("use", {{"xlink:href", "#hex"}, {"x", n(cx)}, {"y", n(cy)},
                                     {"fill", "none"}, {"stroke", kStoodRimColour},
                                     {"stroke-width", kStoodRimWidth}});
        });
  // The subtraction is right only while every hex in `stood` is also in `explored`. With 20
  // explored and 5 stood in, 15 were merely seen.
  int seen = static_cast<int>(canvas.explored.size() - canvas.stood.size());
  state("Seen from there (" + counted(seen, "hex", "hexes") + ")", [&](double cx, double cy) {
    canvas.out.element("use", {{"xlink:href", "#hex"}, {"x", n(cx)}, {"y", n(cy)},
                               {"fill", kSeenVeilColour}, {"fill-opacity", kSeenVeilOpacity}});
  });
  state("Unknown", [&](double cx, double cy) {
    canvas.out.element("use", {{"xlink:href", "#hex"}, {"x", n(cx)}, {"y", n(cy)},
                               {"fill", kUnknownColour}});
  });
}

}  // namespace

double legend_width(const std::string& title) {
  // Measured at the size the title is drawn in, with 24 units to spare. A title reckoned at 300
  // gives 324; one at 200 stays at 250.
  return std::max(kLegendWidth, text_width(title, kTitleSize) + 24);
}

namespace {

// The signs drawn over the terrain: rivers, landings and places. The
// referee's map keys every sign of the world; the players' map only those it
// shows.
void draw_signs_legend(MapCanvas& canvas, double x, double& y) {
  // The referee's line appears even when the map has no river, the players' only when one was
  // drawn.
  if (!canvas.players() || canvas.rivers > 0) {
    const char* river = canvas.players() ? "River" : "River (RIVE in the description)";
    legend_line(canvas, x, y, river, [&](double sx, double sy) {
      canvas.out.element("line", {{"x1", n(sx)},
                                  {"y1", n(sy)},
                                  {"x2", n(sx + 16)},
                                  {"y2", n(sy)},
                                  {"stroke", "#2766ad"},
                                  {"stroke-width", "2.2"}});
    });
  }
  if (!canvas.players() || canvas.landings > 0) {
    // Terrain codes are the referee's; the players' legend names the sign.
    std::string landing = canvas.players() ? "Landing (" : "Landing, codes 64 and 87 (";
    legend_line(
        canvas, x, y, landing + std::to_string(canvas.landings) + ")",
        [&](double sx, double sy) {
          canvas.out.element("path", {{"d", diamond_path(sx + 8, sy, 3.2)}, {"fill", "#1b2f57"}});
        });
  }
  auto place_sign = [&](const char* fill) {
    // `fill` is copied, since the sign is called after place_sign has returned.
    return [&canvas, fill](double sx, double sy) {
      canvas.out.element("circle", {{"cx", n(sx + 8)},
                                    {"cy", n(sy)},
                                    {"r", "4.6"},
                                    {"fill", fill},
                                    {"stroke", "#1a1a1a"},
                                    {"stroke-width", "1.3"}});
    };
  };
  if (canvas.players()) {
    if (canvas.marked_places > 0) {
      legend_line(canvas, x, y, "Place (" + std::to_string(canvas.marked_places) + ")",
                  place_sign("#ffffff"));
    }
  } else {
    // Both lines are drawn for the referee even at a count of 0. The players' branch mentions no
    // special places, so their legend does not give those away.
    legend_line(canvas, x, y, "Marked place (" + std::to_string(canvas.marked_places) + ")",
                place_sign("#ffffff"));
    legend_line(canvas, x, y,
                "Special place, job offers (" + std::to_string(canvas.special_places) + ")",
                place_sign("#f5c230"));
  }
}

void draw_party_legend(MapCanvas& canvas, double x, double& y) {
  // The position is optional, and the line below reads it without a further check.
  if (!canvas.party) return;
  legend_line(canvas, x, y,
              "Party at " + typed_coordinates(*canvas.party),
              [&](double sx, double sy) {
                canvas.out.element("circle", {{"cx", n(sx + 8)},
                                              {"cy", n(sy)},
                                              {"r", "6"},
                                              {"fill", kRouteColour},
                                              {"stroke", "#ffffff"},
                                              {"stroke-width", "2"}});
              });
}

// How to read the coordinates (the referee's) or the hexes (the players').
void draw_legend_notes(MapCanvas& canvas, double x, double& y) {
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
  if (canvas.players()) {
    canvas.text(x, y, "start", "Hover over a hex for its name and map coordinates.");
    y += 13;
    // The dashed lines are explained only where the canvas says they were drawn.
    if (canvas.zone_lines) {
      canvas.text(x, y, "start", "Dashed: where one latitude zone meets the next.");
      y += 13;
    }
  } else {
    // Here y is the baseline itself, with 13 units to a line, so the nine lines take 117.
    for (const char* note : notes) {
      canvas.text(x, y, "start", note);
      y += 13;
    }
  }
}

}  // namespace

// y is taken by value, so the caller's copy stays as it was and the end position comes back as the
// result. The players' map sizes its picture by that result, so a part added here must also
// advance y.
double draw_legend(MapCanvas& canvas, double x, double y, const std::string& title) {
  // The size and colour set on the group are inherited by the text inside, apart from elements
  // that set their own, such as the title.
  canvas.out.open("g", {{"id", "legend"}, {"font-size", "10"}, {"fill", "#222"}});
  canvas.out.element(
      "text", {{"x", n(x)}, {"y", n(y)}, {"font-size", n(kTitleSize)}, {"font-weight", "bold"}},
      title);
  y += 16;
  canvas.text(x, y, "start", "North at the top; column 1 on the east edge");
  y += 22;
  draw_terrain_legend(canvas, x, y);
  y += 6;
  draw_signs_legend(canvas, x, y);
  if (canvas.players()) draw_players_states_legend(canvas, x, y);
  draw_journey_legend(canvas, x, y);
  draw_party_legend(canvas, x, y);
  y += 10;
  draw_legend_notes(canvas, x, y);
  canvas.out.close();
  // This is one step below the last line drawn, so it already includes a little room.
  return y;
}

}  // namespace hexwend
