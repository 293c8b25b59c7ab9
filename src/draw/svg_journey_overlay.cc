#include "draw/svg_journey_overlay.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <utility>

#include "world/coordinates.h"
#include "world/hex_map.h"
#include "run/journey_record.h"
#include "draw/svg_layout.h"
#include "draw/svg_shapes.h"

namespace hexwend {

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

namespace {

std::string day_summary(const LoggedDay& day, bool for_players) {
  std::string text = "Day " + std::to_string(day.number) + ", " + day.date + ": " + day.weather +
                     ", " + short_number(day.miles) + " miles";
  if (day.stay) text += ", stayed";
  if (day.encounters > 0) {
    text +=
        ", " + short_number(day.encounters) + (day.encounters == 1 ? " encounter" : " encounters");
  }
  if (!day.met.empty()) text += ", met " + day.met;
  if (day.job_offer) text += "; job offer: " + *day.job_offer;
  if (!day.dated_events.empty()) text += "; " + day.dated_events;
  std::string notes = day_notes_text(day, for_players);
  if (!notes.empty()) text += "; note: " + notes;
  return text;
}

const LoggedJump* jump_after(const MapCanvas& canvas, int day) {
  if (canvas.overlay.journey == nullptr) return nullptr;
  const LoggedJump* found = nullptr;
  for (const LoggedJump& jump : canvas.overlay.journey->jumps) {
    if (jump.after_day == day) found = &jump;
  }
  return found;
}

// A teleport and a load are the referee's means: the players' map shows
// both alike, as travel by other means.
const char* jump_colour(const MapCanvas& canvas, const LoggedJump& jump) {
  if (canvas.players()) return kOtherMeansColour;
  return jump.kind == LoggedJump::Kind::kLoad ? kLoadColour : kTeleportColour;
}

// The days by hex, in the order the party first came there: each hex's
// run of day indices in one list, four bytes a day.
struct DaysByHex {
  struct Group {
    HexPosition hex;
    uint32_t begin = 0;  // of its days in `days`
    uint32_t end = 0;
  };
  std::vector<Group> groups;
  std::vector<uint32_t> days;

  std::span<const uint32_t> of(const Group& group) const {
    return std::span<const uint32_t>(days).subspan(group.begin, group.end - group.begin);
  }
};

DaysByHex days_by_hex(const MapCanvas& canvas) {
  DaysByHex by_hex;
  const auto& days = canvas.overlay.journey->days;
  auto hex_of = [&](const KeptDay& day) { return canvas.players() ? day.players_hex() : day.hex(); };
  // A slot for every hex of the map: the group it leads to, or none.
  std::vector<int32_t> group_of((kMapColumns + 1) * (kMapDiagonals + 1), -1);
  auto slot = [&](HexPosition hex) -> int32_t& {
    return group_of[static_cast<size_t>(hex.column * (kMapDiagonals + 1) + hex.diagonal)];
  };
  // Counted first, then each day put in its hex's place.
  for (const KeptDay& day : days) {
    HexPosition hex = hex_of(day);
    int32_t& group = slot(hex);
    if (group < 0) {
      group = static_cast<int32_t>(by_hex.groups.size());
      by_hex.groups.push_back({hex, 0, 0});
    }
    ++by_hex.groups[static_cast<size_t>(group)].end;
  }
  uint32_t next = 0;
  for (DaysByHex::Group& group : by_hex.groups) {
    uint32_t count = group.end;
    group.begin = group.end = next;
    next += count;
  }
  by_hex.days.resize(days.size());
  for (size_t i = 0; i < days.size(); ++i) {
    DaysByHex::Group& group = by_hex.groups[static_cast<size_t>(slot(hex_of(days[i])))];
    by_hex.days[group.end++] = static_cast<uint32_t>(i);
  }
  return by_hex;
}

// The day numbers stand left of the hex's centre, on its own row, where they
// cover least of the hexes around; they are drawn over the marks, their
// halo keeping them legible where a neighbour's mark reaches under them.
void open_day_numbers(SvgWriter& numbers, const MapCanvas& canvas) {
  numbers.open("g", {{"id", "day-numbers"},
                     {"font-size", short_number(7 * canvas.sign_scale)},
                     {"font-weight", "bold"},
                     {"fill", kRouteColour},
                     {"stroke", kPageColour},
                     {"stroke-width", short_number(2.4 * canvas.sign_scale)},
                     {"paint-order", "stroke"},
                     {"stroke-linejoin", "round"},
                     {"text-anchor", "end"}});
}

// What the days at one hex did, as its marks show it.
struct HexMarks {
  bool stay = false;
  bool job = false;
  bool encounter = false;
};

HexMarks marks_of(const MapCanvas& canvas, std::span<const uint32_t> days) {
  HexMarks marks;
  for (uint32_t index : days) {
    const KeptDay& day = canvas.overlay.journey->days[index];
    marks.stay = marks.stay || day.has(KeptDay::kStay);
    marks.job = marks.job || day.has(KeptDay::kJobOffer);
    marks.encounter = marks.encounter || day.has(KeptDay::kEncounters);
  }
  return marks;
}

// A stay's square, a job offer's star and an encounter's triangle.
void draw_hex_marks(MapCanvas& canvas, SvgWriter& marks, HexPosition hex, const HexMarks& made) {
  double x = x_of(hex);
  double y = y_of(hex);
  if (made.stay) {
    ++canvas.marks.stays;
    double side = 5.2 * canvas.sign_scale;
    marks.element("rect", {{"x", n(x - side / 2)},
                           {"y", n(y - side / 2)},
                           {"width", short_number(side)},
                           {"height", short_number(side)},
                           {"fill", "#1a1a1a"},
                           {"stroke", "#ffffff"}});
  }
  if (made.job) {
    ++canvas.marks.jobs;
    marks.element("path", {{"d", star_path(x + 2.5, y - 5.2, 4.4 * canvas.sign_scale)}, {"fill", kJobColour}});
  }
  if (made.encounter) {
    ++canvas.marks.encounters;
    marks.element("path",
                  {{"d", triangle_path(x + 2.5, y + 5.2, 3.4 * canvas.sign_scale)}, {"fill", kEncounterColour}});
  }
}

void draw_day_numbers(MapCanvas& canvas, SvgWriter& numbers, HexPosition hex,
                      std::span<const uint32_t> days) {
  double size = 7 * canvas.sign_scale;
  double x = x_of(hex);
  std::vector<int> numbers_here;
  numbers_here.reserve(days.size());
  for (uint32_t index : days) numbers_here.push_back(static_cast<int>(index) + 1);
  std::string label = day_ranges(numbers_here);
  double baseline = y_of(hex) + 2.4 * canvas.sign_scale;
  numbers.element("text", {{"x", n(x - 4.2)}, {"y", n(baseline)}}, label);
  canvas.drawn.take(x - 4.2 - text_width(label, size) - 2, baseline - size, x - 4.2, baseline + 2);
}

// Where each teleport and load landed, ringed; on the players' map they
// are only counted, as travel by other means.
void draw_jump_marks(MapCanvas& canvas, SvgWriter& marks) {
  for (const LoggedJump& jump : canvas.overlay.journey->jumps) {
    bool load = jump.kind == LoggedJump::Kind::kLoad;
    if (canvas.players()) {
      ++canvas.marks.other_means;
      continue;
    }
    (load ? canvas.marks.loads : canvas.marks.teleports)++;
    canvas.drawn.take(x_of(jump.to) - 8, y_of(jump.to) - 8, x_of(jump.to) + 8, y_of(jump.to) + 8);
    marks.element("circle", {{"cx", n(x_of(jump.to))},
                             {"cy", n(y_of(jump.to))},
                             {"r", "7"},
                             {"fill", "none"},
                             {"stroke", load ? kLoadColour : kTeleportColour},
                             {"stroke-width", "1.8"},
                             {"stroke-dasharray", load ? "none" : "3 2"}});
  }
}

}  // namespace

// Steps between neighbours are one line; a jump by the help menu is a
// bowed line in its own colour, and any other gap (days the record does
// not hold) a dashed straight one. All of it lies under the place names.
void draw_route(MapCanvas& canvas) {
  if (canvas.route.empty()) return;
  canvas.out.open("g", {{"id", "route"},
                        {"fill", "none"},
                        {"stroke", kRouteColour},
                        {"stroke-width", short_number(2.6 * canvas.sign_scale)},
                        {"stroke-linejoin", "round"},
                        {"stroke-linecap", "round"}});
  std::string points;
  for (size_t i = 0; i < canvas.route.size(); ++i) {
    HexPosition hex = canvas.route[i];
    if (i > 0) {
      HexPosition before = canvas.route[i - 1];
      if (!(before == hex) && !are_neighbours(before, hex)) {
        canvas.out.element("polyline", {{"points", points}});
        points.clear();
        const LoggedJump* jump = jump_after(canvas, static_cast<int>(i));
        if (jump != nullptr) {
          auto [middle_x, middle_y] = arc_middle(before, hex);
          canvas.drawn.take(middle_x - 2, middle_y - 2, middle_x + 2, middle_y + 2);
          canvas.out.element("path", {{"d", arc_path(before, hex)},
                                      {"stroke", jump_colour(canvas, *jump)},
                                      {"stroke-dasharray", "6 3"},
                                      {"stroke-width", "2"}});
        } else {
          canvas.out.element("line", {{"x1", n(x_of(before))},
                                      {"y1", n(y_of(before))},
                                      {"x2", n(x_of(hex))},
                                      {"y2", n(y_of(hex))},
                                      {"stroke-dasharray", "5 4"},
                                      {"stroke-width", "1.6"}});
        }
      }
    }
    points += n(x_of(hex)) + "," + n(y_of(hex)) + " ";
  }
  canvas.out.element("polyline", {{"points", points}});
  canvas.out.element("circle", {{"cx", n(x_of(canvas.route.front()))},
                                {"cy", n(y_of(canvas.route.front()))},
                                {"r", "3.5"},
                                {"fill", "#ffffff"}});
  canvas.out.close();
}

void draw_day_marks(MapCanvas& canvas) {
  if (canvas.overlay.journey == nullptr) return;
  // The marks are written first and the numbers over them: the numbers are
  // gathered meanwhile, a label a hex.
  SvgWriter numbers;
  open_day_numbers(numbers, canvas);
  canvas.out.open("g", {{"id", "day-marks"},
                        {"stroke", "#1a1a1a"},
                        {"stroke-width", short_number(0.8 * canvas.sign_scale)}});
  DaysByHex by_hex = days_by_hex(canvas);
  for (const DaysByHex::Group& group : by_hex.groups) {
    draw_hex_marks(canvas, canvas.out, group.hex, marks_of(canvas, by_hex.of(group)));
    draw_day_numbers(canvas, numbers, group.hex, by_hex.of(group));
  }
  draw_jump_marks(canvas, canvas.out);
  canvas.out.close();
  canvas.out.append(numbers.finish());
}

// On top of everything, each day's hex answers a hover with its days.
void draw_day_titles(MapCanvas& canvas) {
  if (canvas.overlay.journey == nullptr) return;
  canvas.out.open("g", {{"id", "day-titles"}, {"fill", "#ffffff"}, {"fill-opacity", "0"}});
  const JourneyRecord& journey = *canvas.overlay.journey;
  DaysByHex by_hex = days_by_hex(canvas);
  for (const DaysByHex::Group& group : by_hex.groups) {
    HexPosition hex = group.hex;
    // Each day read back as its line comes in the title.
    canvas.out.start_titled("use",
                            {{"xlink:href", "#hex"}, {"x", n(x_of(hex))}, {"y", n(y_of(hex))}});
    canvas.out.add_to_title(typed_coordinates(hex));
    for (uint32_t index : by_hex.of(group)) {
      canvas.out.add_to_title("\n" + day_summary(journey.day(index), canvas.players()));
    }
    canvas.out.end_titled("use");
  }
  canvas.out.close();
}

void draw_party(MapCanvas& canvas) {
  std::optional<HexPosition> party = canvas.overlay.party;
  if (!party && canvas.overlay.journey != nullptr && !canvas.route.empty())
    party = canvas.route.back();
  if (!party) return;
  canvas.party = party;
  canvas.out.open("g", {{"id", "party"}});
  canvas.out.titled("circle",
                    {{"cx", n(x_of(*party))},
                     {"cy", n(y_of(*party))},
                     {"r", short_number(6.5 * canvas.sign_scale)},
                     {"fill", kRouteColour},
                     {"stroke", "#ffffff"},
                     {"stroke-width", short_number(2 * canvas.sign_scale)}},
                    "Party at " + typed_coordinates(*party));
  canvas.out.close();
}

}  // namespace hexwend
