#include "draw/svg_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "console/files.h"
#include "world/coordinates.h"
#include "world/terrain_file.h"

#include "testing/logged_days.h"

namespace hexwend {

namespace {

// Centre of every hex drawn, by the text of its title.
std::map<std::string, std::pair<double, double>> hex_centres(const std::string& svg) {
  std::map<std::string, std::pair<double, double>> centres;
  std::regex use(
      R"re(<use xlink:href="#hex" x="([0-9.]+)" y="([0-9.]+)"><title>([^<]*)</title>)re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), use); it != std::sregex_iterator();
       ++it) {
    centres[(*it)[3]] = {std::stod((*it)[1]), std::stod((*it)[2])};
  }
  return centres;
}

// A map of plains with a sea in column 1, a special town, a ruin, a landing
// and a river running across three hexes.
class SvgMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int c = 1; c <= kMapColumns; ++c) {
      for (int d = 1; d <= kMapDiagonals; ++d) map.set(c, d, c == 1 ? 2 : 1);
    }
    map.set(10, 10, 3);
    map.set(20, 20, 5);
    map.set(2, 30, 64);
    for (int c : {40, 41, 42}) map.set(c, 50, 7);
    records.resize(64);
    records[0] = TerrainRecord::make("Grass PLAIns");
    records[1] = TerrainRecord::make("Open SEA, forty FATHoms");
    records[2] = TerrainRecord::make("Quillgate, a walled town", "", 4);
    records[3] = TerrainRecord::make("Guild hall", "", 7);
    records[4] = TerrainRecord::make("Ruins of <Sarn> & more", "", 6);
    records[5] = TerrainRecord::make("Empty halls");
    records[6] = TerrainRecord::make("PLAIns along a RIVEr");
    records[63] = TerrainRecord::make("Landing beach");
  }

  HexMap map;
  std::vector<TerrainRecord> records;
};

TEST_F(SvgMapTest, DrawsOneHexPerMapCell) {
  std::string svg = draw_map_svg(map, records, {}, "Test world");
  auto centres = hex_centres(svg);
  EXPECT_EQ(centres.size(), 74u * 98 + 73 * 97);
  std::set<std::pair<double, double>> places;
  for (const auto& [title, centre] : centres) places.insert(centre);
  EXPECT_EQ(places.size(), centres.size());
}

TEST_F(SvgMapTest, ColumnsRunFromEastToWestAndOddColumnsSitHigher) {
  auto centres = hex_centres(draw_map_svg(map, records, {}, "Test world"));
  auto at = [&](const std::string& prefix) {
    for (const auto& [title, centre] : centres) {
      if (title.rfind(prefix, 0) == 0) return centre;
    }
    ADD_FAILURE() << "no hex titled " << prefix;
    return std::make_pair(0.0, 0.0);
  };
  auto column1 = at("A1 1 (column 1, diagonal 1)");
  auto column2 = at("B1 2 (column 2, diagonal 1)");
  auto column3 = at("C1 2 (column 3, diagonal 1)");
  auto below = at("A1 2 (column 1, diagonal 2)");
  EXPECT_GT(column1.first, column2.first);    // column 1 is the east edge
  EXPECT_LT(column1.second, column2.second);  // odd columns half a hex further north
  EXPECT_DOUBLE_EQ(column1.second, column3.second);
  EXPECT_NEAR(below.second - column1.second, 2 * (column2.second - column1.second), 0.11);
}

TEST_F(SvgMapTest, PicksOutPlacesRiversAndLandings) {
  std::string svg = draw_map_svg(map, records, {}, "Test world");
  EXPECT_NE(svg.find("fill=\"#f5c230\"><title>J1 15: Quillgate, a walled town</title>"),
            std::string::npos);
  EXPECT_NE(svg.find("fill=\"#ffffff\"><title>T1 30: Ruins of &lt;Sarn&gt; &amp; more</title>"),
            std::string::npos);
  EXPECT_NE(svg.find(">Quillgate</text>"), std::string::npos);
  EXPECT_NE(svg.find("Landing, codes 64 and 87 (1)"), std::string::npos);
  std::string rivers = svg.substr(svg.find("<g stroke=\"#2766ad\""));
  rivers = rivers.substr(0, rivers.find("</g>"));
  EXPECT_EQ(std::count(rivers.begin(), rivers.end(), '\n') - 1, 2);  // two reaches join three hexes
  EXPECT_NE(svg.find("Special place, job offers (1)"), std::string::npos);
  EXPECT_NE(svg.find("Marked place (1)"), std::string::npos);
}

TEST_F(SvgMapTest, LabelsTheEdgesWithTheRefereesCoordinates) {
  std::string svg = draw_map_svg(map, records, {}, "Test world");
  std::string columns = svg.substr(svg.find("<g id=\"column-labels\""));
  columns = columns.substr(0, columns.find("</g>"));
  EXPECT_EQ(std::count(columns.begin(), columns.end(), '\n') - 1, 2 * kMapColumns);
  EXPECT_NE(columns.find(">D4</text>"), std::string::npos);
  EXPECT_NE(columns.find(">Q6</text>"), std::string::npos);
  std::string diagonals = svg.substr(svg.find("<g id=\"diagonal-labels\""));
  diagonals = diagonals.substr(0, diagonals.find("</g>"));
  EXPECT_EQ(std::count(diagonals.begin(), diagonals.end(), '\n') - 1, 2 * 171);
  EXPECT_NE(diagonals.find(">171</text>"), std::string::npos);
  EXPECT_NE(svg.find("Temperate Zone"), std::string::npos);
}

TEST_F(SvgMapTest, DrawsTheRouteAndTheParty) {
  MapOverlay overlay;
  overlay.route = {{82, 45}, {81, 45}, {81, 45}, {80, 45}, {10, 10}, {10, 11}};
  overlay.party = HexPosition{10, 11};
  std::string svg = draw_map_svg(map, records, overlay, "Test world");
  std::string route = svg.substr(svg.find("<g id=\"route\""));
  route = route.substr(0, route.find("</g>"));
  EXPECT_EQ(std::count(route.begin(), route.end(), '\n') - 1,
            4);  // two stretches, a jump, the start
  EXPECT_NE(route.find("stroke-dasharray"), std::string::npos);
  EXPECT_NE(svg.find("<title>Party at J1 16</title>"), std::string::npos);
  EXPECT_NE(svg.find("Route, 6 days"), std::string::npos);
}

TEST_F(SvgMapTest, ACodeWithoutARecordHasItsOwnColour) {
  map.set(100, 40, 300);
  std::string svg = draw_map_svg(map, records, {}, "Test world");
  EXPECT_NE(svg.find("code 300: no record"), std::string::npos);
  EXPECT_NE(svg.find("No terrain record (1)"), std::string::npos);
}

}  // namespace

namespace {

// The text of the group with the id given, the groups within it included.
std::string group(const std::string& svg, const std::string& id) {
  size_t start = svg.find("<g id=\"" + id + "\"");
  if (start == std::string::npos) return "";
  int depth = 0;
  for (size_t at = start; at < svg.size(); ++at) {
    if (svg.compare(at, 3, "<g ") == 0 || svg.compare(at, 3, "<g>") == 0) ++depth;
    if (svg.compare(at, 4, "</g>") == 0 && --depth == 0) return svg.substr(start, at - start);
  }
  return svg.substr(start);
}

size_t count_of(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// A journey on the fixture map: three days in the town of Quillgate at
// column 10, diagonal 10 (a stay with a job offer, then an encounter), a
// teleport, two days by the ruin at column 20, diagonal 20, and a load.
JourneyRecord fixture_journey() {
  std::vector<LoggedDay> days;
  std::vector<LoggedJump> jumps;
  auto day = [&](HexPosition hex, bool stay, double encounters, std::optional<std::string> job) {
    LoggedDay logged;
    logged.number = static_cast<int>(days.size()) + 1;
    logged.hex = hex;
    logged.date = std::to_string(logged.number) + " Kindlemoot 585";
    logged.weather = "Rain by day, Clear by night";
    logged.miles = 12.5;
    logged.stay = stay;
    logged.encounters = encounters;
    logged.met = encounters > 0 ? "a pack of wolves" : "";
    logged.job_offer = job;
    days.push_back(logged);
  };
  day({10, 9}, false, 0, std::nullopt);
  day({10, 10}, true, 0, "Guard the salt wagons");
  day({10, 10}, false, 1, std::nullopt);
  jumps.push_back({LoggedJump::Kind::kTeleport, 3, HexPosition{10, 10}, {21, 20}, ""});
  day({21, 20}, true, 0, std::nullopt);
  day({21, 21}, false, 0, std::nullopt);
  jumps.push_back({LoggedJump::Kind::kLoad, 5, HexPosition{21, 21}, {60, 60}, "camp.GAM"});
  day({60, 60}, false, 0, std::nullopt);
  JourneyRecord journey = record_of_days(days);
  journey.jumps = jumps;
  return journey;
}

TEST_F(SvgMapTest, DrawsTheJourneyWithItsDaysMarksAndJumps) {
  records[0].notes = TerrainRecord::make("", "The referee's secret").notes;
  JourneyRecord journey = fixture_journey();
  MapOverlay overlay;
  overlay.journey = &journey;
  std::string svg = draw_map_svg(map, records, overlay, "Test world");
  std::string numbers = group(svg, "day-numbers");
  for (const char* label : {">1</text>", ">2-3</text>", ">4</text>", ">5</text>", ">6</text>"}) {
    EXPECT_NE(numbers.find(label), std::string::npos) << label;
  }
  std::string marks = group(svg, "day-marks");
  EXPECT_EQ(count_of(marks, "<rect"), 2u) << "two hexes with a stay";
  EXPECT_EQ(count_of(marks, "fill=\"#f5c230\""), 1u) << "one job offer";
  EXPECT_EQ(count_of(marks, "fill=\"#e8590c\""), 1u) << "one hex with encounters";
  EXPECT_EQ(count_of(marks, "<circle"), 2u) << "a ring where each jump landed";
  std::string route = group(svg, "route");
  EXPECT_EQ(count_of(route, "<path"), 2u) << "the teleport and the load are bowed lines";
  EXPECT_EQ(count_of(route, "<polyline"), 3u);
  // Hovering over a day's hex tells its days.
  std::string titles = group(svg, "day-titles");
  EXPECT_EQ(count_of(titles, "<use"), 5u);
  EXPECT_NE(titles.find("<title>J1 15&#10;Day 2, 2 Kindlemoot 585: Rain by day, Clear by night, "
                        "12.5 miles, stayed; job offer: Guard the salt wagons&#10;Day 3, 3 "
                        "Kindlemoot 585: Rain by day, Clear by night, 12.5 miles, 1 encounter, "
                        "met a pack of wolves</title>"),
            std::string::npos)
      << titles.substr(0, 600);
  EXPECT_NE(svg.find("<title>Party at H3 90</title>"), std::string::npos) << "the last day's hex";
  EXPECT_NE(svg.find("Teleport (1)"), std::string::npos);
  EXPECT_NE(svg.find("Saved game loaded (1)"), std::string::npos);
  for (const char* legend : {"Stayed a day (2 hexes)", "Job offer (1 hex)", "Encounters (1 hex)"}) {
    EXPECT_NE(svg.find(legend), std::string::npos) << legend;
  }
  // The names of places stand above the route, so no line strikes through them.
  EXPECT_LT(svg.find("<g id=\"route\""), svg.find(">Quillgate</text>"));
  EXPECT_EQ(svg.find("secret"), std::string::npos) << "notes are never drawn";
}

TEST_F(SvgMapTest, TheExploredMapDrawsOnlyWhatThePartySaw) {
  JourneyRecord journey = fixture_journey();
  MapOverlay overlay;
  overlay.journey = &journey;
  overlay.explored_only = true;
  std::string svg = draw_map_svg(map, records, overlay, "Explored");
  std::vector<HexPosition> stood;
  for (const KeptDay& day : journey.days) stood.push_back(day.hex());
  auto seen = explored_hexes(stood);
  auto centres = hex_centres(group(svg, "hexes"));
  EXPECT_EQ(centres.size(), seen.size());
  auto drawn = [&](const std::string& title) {
    for (const auto& [hex_title, centre] : centres) {
      if (hex_title.rfind(title, 0) == 0) return true;
    }
    return false;
  };
  EXPECT_TRUE(drawn("J1 15: ")) << "stood in";
  EXPECT_TRUE(drawn("K1 15: ")) << "seen beside it";
  EXPECT_FALSE(drawn("L1 16: ")) << "two hexes away";
  EXPECT_TRUE(drawn("H3 90: ")) << "where the load put the party";
  for (const auto& [title, centre] : centres) {
    EXPECT_EQ(title.find("code"), std::string::npos) << "no terrain codes for the players: " << title;
  }
  // The town was visited and the ruin seen; the river and the landing never were.
  EXPECT_NE(svg.find(">Quillgate</text>"), std::string::npos);
  EXPECT_EQ(svg.find("#f5c230\"><title>"), std::string::npos) << "no place marked as offering work";
  EXPECT_NE(svg.find("Ruins of &lt;Sarn&gt;"), std::string::npos);
  EXPECT_EQ(svg.find("Landing beach"), std::string::npos);
  EXPECT_EQ(svg.find("RIVEr"), std::string::npos);
  EXPECT_EQ(svg.find("Special place"), std::string::npos);
  EXPECT_NE(svg.find("Place (2)"), std::string::npos);
  EXPECT_NE(svg.find("Plains ("), std::string::npos);
}

TEST_F(SvgMapTest, UnseenPlacesAreNotNamed) {
  map.set(30, 30, 3);  // a second town the party never comes near
  records[2] = TerrainRecord::make("Quillgate, a walled town", "", 4);
  LoggedDay day;
  day.number = 1;
  day.hex = {10, 12};
  std::vector<LoggedDay> days = {day};
  JourneyRecord journey = record_of_days(days);
  MapOverlay overlay;
  overlay.journey = &journey;
  overlay.explored_only = true;
  std::string svg = draw_map_svg(map, records, overlay, "Explored");
  EXPECT_EQ(svg.find("Quillgate"), std::string::npos) << "two hexes away is not seen";
  day.number = 2;
  day.hex = {10, 11};
  days.push_back(day);
  journey = record_of_days(days);
  svg = draw_map_svg(map, records, overlay, "Explored");
  EXPECT_EQ(count_of(svg, ">Quillgate</text>"), 1u) << "seen as a neighbour, named; the other not";
}

// The players' map as the page shows it: how it is enlarged and placed, and
// the page's width and height.
struct Placing {
  double shift_x = 0;
  double shift_y = 0;
  double scale = 0;
  double width = 0;
  double height = 0;
  double legend_left = 0;
};

Placing placing_of(const std::string& svg) {
  Placing placing;
  std::smatch found;
  std::regex transform(R"re(<g id="map" transform="translate\(([-0-9.]+) ([-0-9.]+)\) scale\(([0-9.]+)\)">)re");
  if (std::regex_search(svg, found, transform)) {
    placing.shift_x = std::stod(found[1]);
    placing.shift_y = std::stod(found[2]);
    placing.scale = std::stod(found[3]);
  }
  // The picture fits the window it is shown in; its own size is its view box.
  std::regex size(R"re(<svg [^>]*width="100%" height="100%" viewBox="0.0 0.0 ([0-9.]+) ([0-9.]+)")re");
  if (std::regex_search(svg, found, size)) {
    placing.width = std::stod(found[1]);
    placing.height = std::stod(found[2]);
  }
  std::regex legend(R"re(<g id="legend"[^>]*>\n<text x="([0-9.]+)")re");
  if (std::regex_search(svg, found, legend)) placing.legend_left = std::stod(found[1]);
  return placing;
}

// A journey walking `days` hexes from the hex given, one step a day in the
// direction of `step`.
std::vector<LoggedDay> walk_days(HexPosition from, HexPosition step, int days) {
  std::vector<LoggedDay> walked;
  for (int i = 0; i < days; ++i) {
    LoggedDay day;
    day.number = i + 1;
    day.hex = {from.column + i * step.column, from.diagonal + i * step.diagonal};
    walked.push_back(day);
  }
  return walked;
}

JourneyRecord walk(HexPosition from, HexPosition step, int days) {
  return record_of_days(walk_days(from, step, days));
}

TEST_F(SvgMapTest, TheExploredMapIsEnlargedToBeReadWithinBounds) {
  const struct {
    const char* journey;
    HexPosition from;
    HexPosition step;
    int days;
    double least_scale;
    double most_scale;
  } cases[] = {
      {"one day in a hex", {50, 40}, {0, 0}, 1, 4, 4},
      {"five days north to south", {50, 40}, {0, 1}, 5, 2, 4},
      {"across most of the map", {5, 40}, {2, 0}, 70, 1, 1},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.journey);
    JourneyRecord journey = walk(test.from, test.step, test.days);
    MapOverlay overlay;
    overlay.journey = &journey;
    overlay.explored_only = true;
    std::string svg = draw_map_svg(map, records, overlay, "Explored");
    Placing placing = placing_of(svg);
    EXPECT_GE(placing.scale, test.least_scale);
    EXPECT_LE(placing.scale, test.most_scale);
    // Every hex drawn lies whole on the page, left of the legend.
    double radius = 8 * placing.scale;
    auto centres = hex_centres(group(svg, "hexes"));
    ASSERT_FALSE(centres.empty());
    for (const auto& [title, centre] : centres) {
      double x = placing.shift_x + placing.scale * centre.first;
      double y = placing.shift_y + placing.scale * centre.second;
      EXPECT_GE(x - radius, 0) << title;
      EXPECT_LE(x + radius, placing.legend_left) << title;
      EXPECT_GE(y - radius, 0) << title;
      EXPECT_LE(y + radius, placing.height) << title;
    }
    EXPECT_GT(placing.width, placing.legend_left);
    // The day numbers grow on the page, but less than the hexes.
    std::smatch size;
    std::string numbers = group(svg, "day-numbers");
    ASSERT_TRUE(std::regex_search(numbers, size, std::regex(R"re(font-size="([0-9.]+)")re")));
    double on_page = std::stod(size[1]) * placing.scale;
    EXPECT_GE(on_page, 7 - 0.1);
    if (placing.scale > 1) {
      EXPECT_LT(on_page, 7 * placing.scale - 0.1);
    }
  }
}

TEST_F(SvgMapTest, TheExploredMapsZoneLinesStayWithinTheHexesSeen) {
  const struct {
    const char* journey;
    HexPosition from;
    int lines;
  } cases[] = {
      {"along the northern zone's edge", {60, 23}, 1},
      {"along the southern zone's edge", {60, 75}, 1},
      {"in the middle of the temperate zone", {60, 50}, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.journey);
    JourneyRecord journey = walk(test.from, {1, 0}, 4);  // westward, on the one diagonal
    MapOverlay overlay;
    overlay.journey = &journey;
    overlay.explored_only = true;
    std::string svg = draw_map_svg(map, records, overlay, "Explored");
    double least = 1e9, most = -1e9;
    for (const auto& [title, centre] : hex_centres(group(svg, "hexes"))) {
      least = std::min(least, centre.first - 8);
      most = std::max(most, centre.first + 8);
    }
    size_t zones = svg.find("<g stroke=\"#222\" stroke-opacity=\"0.7\"");
    ASSERT_NE(zones, std::string::npos);
    std::string lines = svg.substr(zones, svg.find("</g>", zones) - zones);
    EXPECT_EQ(count_of(lines, "<polyline"), static_cast<size_t>(test.lines));
    // The legend tells what the dashes are only where the map has some.
    EXPECT_EQ(svg.find("latitude zone meets") != std::string::npos, test.lines > 0);
    std::regex point(R"re(([0-9.]+),[0-9.]+)re");
    for (auto it = std::sregex_iterator(lines.begin(), lines.end(), point);
         it != std::sregex_iterator(); ++it) {
      double x = std::stod((*it)[1]);
      EXPECT_GE(x, least - 0.1);
      EXPECT_LE(x, most + 0.1);
    }
  }
}

TEST_F(SvgMapTest, TheLegendLeavesOutWhatThisMapDoesNotShow) {
  // Two days on open plains: no stay, no job, no encounter, no jump, and no
  // place, river or landing in sight.
  JourneyRecord journey = walk({70, 70}, {0, 1}, 2);
  MapOverlay overlay;
  overlay.journey = &journey;
  overlay.explored_only = true;
  std::string players = draw_map_svg(map, records, overlay, "Explored");
  overlay.explored_only = false;
  std::string referee = draw_map_svg(map, records, overlay, "World");
  for (const char* mark : {"Stayed a day", "Job offer", "Encounters", "Teleport", "Saved game"}) {
    EXPECT_EQ(players.find(mark), std::string::npos) << mark;
    EXPECT_EQ(referee.find(mark), std::string::npos) << mark;
  }
  for (const char* sign : {"Place (", "Landing", "River"}) {
    EXPECT_EQ(players.find(sign), std::string::npos) << sign;
  }
  // The referee's map keys every sign of the world, seen or not.
  EXPECT_NE(referee.find("Landing, codes 64 and 87 (1)"), std::string::npos);
  EXPECT_NE(referee.find("Marked place (1)"), std::string::npos);
  EXPECT_NE(players.find("Route, 2 days"), std::string::npos);
  EXPECT_NE(players.find("Plains ("), std::string::npos);
}

TEST_F(SvgMapTest, ThePlayersLegendNamesNoTerrainCodes) {
  JourneyRecord journey = walk({3, 30}, {0, 0}, 1);  // beside the landing, on a river-less coast
  MapOverlay overlay;
  overlay.journey = &journey;
  overlay.explored_only = true;
  std::string svg = draw_map_svg(map, records, overlay, "Explored");
  EXPECT_NE(svg.find(">Landing (1)</text>"), std::string::npos);
  EXPECT_EQ(svg.find("codes 64"), std::string::npos);
  journey = walk({41, 50}, {0, 0}, 1);
  svg = draw_map_svg(map, records, overlay, "Explored");
  EXPECT_NE(svg.find(">River</text>"), std::string::npos);
  EXPECT_EQ(svg.find("RIVE in the description"), std::string::npos);
}

// The players' map tells apart at a glance the hexes stood in, those only
// seen from there, and the unknown ring around them, and the unknown says
// nothing of its terrain.
TEST_F(SvgMapTest, ThePlayersMapDrawsThreeStates) {
  map.set(12, 10, 3);  // a town two hexes from the walk, never seen
  MapOverlay overlay;
  overlay.route = {{10, 10}, {10, 9}};
  overlay.explored_only = true;
  std::string svg = draw_map_svg(map, records, overlay, "Explored");
  auto stood = hex_centres(group(svg, "stood"));
  auto seen = hex_centres(group(svg, "seen"));
  auto unknown = hex_centres(group(svg, "unknown"));
  std::set<std::pair<double, double>> stood_at, seen_at, unknown_at;
  for (const auto& [title, centre] : stood) stood_at.insert(centre);
  for (const auto& [title, centre] : seen) seen_at.insert(centre);
  for (const auto& [title, centre] : unknown) unknown_at.insert(centre);
  EXPECT_EQ(stood_at.size(), 2u);
  // Two hexes side by side see eight others: two of their neighbours are shared.
  EXPECT_EQ(seen_at.size(), 8u);
  EXPECT_EQ(seen_at.size(), explored_hexes(overlay.route).size() - 2);
  EXPECT_FALSE(unknown_at.empty());
  for (const auto& centre : stood_at) {
    EXPECT_EQ(seen_at.count(centre) + unknown_at.count(centre), 0u) << "one state a hex";
  }
  for (const auto& centre : seen_at) EXPECT_EQ(unknown_at.count(centre), 0u);
  EXPECT_EQ(hex_centres(group(svg, "hexes")).size(), stood_at.size() + seen_at.size())
      << "only what was seen shows its terrain";
  for (const auto& [title, centre] : unknown) {
    EXPECT_NE(title.find(": unknown"), std::string::npos) << title;
    EXPECT_EQ(title.find("Quillgate"), std::string::npos) << title;
  }
  for (const char* line : {">Stood in (2 hexes)</text>", ">Seen from there (8 hexes)</text>",
                           ">Unknown</text>"}) {
    EXPECT_NE(svg.find(line), std::string::npos) << line;
  }
  // The referee's map has none of the three states.
  overlay.explored_only = false;
  svg = draw_map_svg(map, records, overlay, "World");
  for (const char* id : {"<g id=\"stood\"", "<g id=\"seen\"", "<g id=\"unknown\""}) {
    EXPECT_EQ(svg.find(id), std::string::npos) << id;
  }
}

}  // namespace

namespace {

TEST_F(SvgMapTest, TheDaysTitlesCarryTheNotesAndThePlayersMapLeavesOutTheRefereesOwn) {
  std::vector<LoggedDay> days = walk_days({70, 70}, {0, 1}, 2);
  days[0].dated_events = "Frost fair";
  days[0].day_notes = {"!The reeve takes bribes", "Snow on the passes"};
  JourneyRecord journey = record_of_days(days);
  MapOverlay overlay;
  overlay.journey = &journey;
  overlay.explored_only = true;
  std::string players = draw_map_svg(map, records, overlay, "Explored");
  overlay.explored_only = false;
  std::string referee = draw_map_svg(map, records, overlay, "World");
  EXPECT_NE(players.find("; Frost fair; note: Snow on the passes"), std::string::npos);
  EXPECT_EQ(players.find("reeve"), std::string::npos);
  EXPECT_NE(referee.find("; note: !The reeve takes bribes; Snow on the passes"), std::string::npos);
}

}  // namespace

namespace {

// The picture as the page shows it: the view box, where the legend starts,
// and how the map is moved into place.
struct Frame {
  double width = 0;
  double height = 0;
  double legend_left = 0;
  double shift_x = 0;
  double shift_y = 0;
};

Frame frame_of(const std::string& svg) {
  Frame frame;
  std::smatch found;
  std::regex size(R"re(<svg [^>]*width="100%" height="100%" viewBox="0.0 0.0 ([0-9.]+) ([0-9.]+)")re");
  if (std::regex_search(svg, found, size)) {
    frame.width = std::stod(found[1]);
    frame.height = std::stod(found[2]);
  }
  std::regex legend(R"re(<g id="legend"[^>]*>\n<text x="([0-9.]+)")re");
  if (std::regex_search(svg, found, legend)) frame.legend_left = std::stod(found[1]);
  std::regex shift(R"re(<g id="map" transform="translate\(([-0-9.]+) ([-0-9.]+)\)">)re");
  if (std::regex_search(svg, found, shift)) {
    frame.shift_x = std::stod(found[1]);
    frame.shift_y = std::stod(found[2]);
  }
  return frame;
}

// The texts of the <text> elements in a group.
std::multiset<std::string> texts_of(const std::string& group_text) {
  std::multiset<std::string> texts;
  std::regex text(R"re(<text [^>]*>([^<]*)</text>)re");
  for (auto it = std::sregex_iterator(group_text.begin(), group_text.end(), text);
       it != std::sregex_iterator(); ++it) {
    texts.insert((*it)[1]);
  }
  return texts;
}

// A hex of the referee's map by its title: column and diagonal.
std::set<std::pair<int, int>> drawn_hexes(const std::string& svg) {
  std::set<std::pair<int, int>> hexes;
  std::regex title(R"re(<title>[^<(]*\(column ([0-9]+), diagonal ([0-9]+)\))re");
  std::string all = group(svg, "hexes");
  for (auto it = std::sregex_iterator(all.begin(), all.end(), title); it != std::sregex_iterator();
       ++it) {
    hexes.insert({std::stoi((*it)[1]), std::stoi((*it)[2])});
  }
  return hexes;
}

// The column label as the edges write it (D4).
std::string column_label(int column) {
  std::string label = typed_coordinates({column, 1});
  return label.substr(0, label.find(' '));
}

// An island of plains on a map of open sea: columns 80 to 85, diagonals 40
// to 44, in the temperate zone.
class IslandMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int c = 1; c <= kMapColumns; ++c) {
      for (int d = 1; d <= kMapDiagonals; ++d) map.set(c, d, 2);
    }
    for (int c = 80; c <= 85; ++c) {
      for (int d = 40; d <= 44; ++d) map.set(c, d, 1);
    }
    map.set(82, 42, 3);
    records.resize(4);
    records[0] = TerrainRecord::make("Grass PLAIns");
    records[1] = TerrainRecord::make("Open SEA, forty FATHoms");
    records[2] = TerrainRecord::make("Quillgate, a walled town", "", 4);
    records[3] = TerrainRecord::make("Guild hall");
  }

  // Every hex drawn lies whole inside the picture, left of the legend.
  void expect_hexes_inside(const std::string& svg) {
    Frame frame = frame_of(svg);
    ASSERT_GT(frame.legend_left, 0);
    for (const auto& [title, centre] : hex_centres(group(svg, "hexes"))) {
      double x = frame.shift_x + centre.first;
      double y = frame.shift_y + centre.second;
      EXPECT_GE(x - 8, 0) << title;
      EXPECT_LE(x + 8, frame.legend_left) << title;
      EXPECT_GE(y - 7, 0) << title;
      EXPECT_LE(y + 7, frame.height) << title;
    }
  }

  HexMap map;
  std::vector<TerrainRecord> records;
};

TEST_F(IslandMapTest, TheRefereesMapShowsTheLandWithTwoHexesOfSeaAround) {
  std::string svg = draw_map_svg(map, records, {}, "Isle");
  std::set<std::pair<int, int>> expected;
  for (int c = 78; c <= 87; ++c) {
    for (int d = 38; d <= 46; ++d) expected.insert({c, d});
  }
  EXPECT_EQ(drawn_hexes(svg), expected);
  expect_hexes_inside(svg);
  MapOverlay whole;
  whole.whole_map = true;
  Frame all = frame_of(draw_map_svg(map, records, whole, "Isle"));
  Frame framed = frame_of(svg);
  EXPECT_LT(framed.legend_left, all.legend_left / 5) << "the map is far narrower";
  EXPECT_LE(framed.height, 560) << "no taller than the legend needs";
  EXPECT_NE(svg.find(">Quillgate</text>"), std::string::npos);
  // The legend counts what the picture shows.
  EXPECT_NE(svg.find("Plains (29)"), std::string::npos);
}

TEST_F(IslandMapTest, TheEdgeLabelsNameOnlyTheColumnsAndDiagonalsShown) {
  std::string svg = draw_map_svg(map, records, {}, "Isle");
  std::multiset<std::string> columns;
  for (int c = 78; c <= 87; ++c) {
    columns.insert(column_label(c));
    columns.insert(column_label(c));  // above and below
  }
  EXPECT_EQ(texts_of(group(svg, "column-labels")), columns);
  // A map diagonal is the diagonal plus half the column, rounded down; each
  // one the window crosses is numbered at both of its ends.
  std::multiset<std::string> diagonals;
  for (int k = 38 + 78 / 2; k <= 46 + 87 / 2; ++k) {
    diagonals.insert(std::to_string(k));
    diagonals.insert(std::to_string(k));
  }
  EXPECT_EQ(texts_of(group(svg, "diagonal-labels")), diagonals);
  // The labels run along the window's edges, not the whole map's.
  Frame frame = frame_of(svg);
  std::regex at(R"re(<text x="([0-9.]+)" y="([0-9.]+)")re");
  for (const char* id : {"column-labels", "diagonal-labels"}) {
    std::string labels = group(svg, id);
    for (auto it = std::sregex_iterator(labels.begin(), labels.end(), at);
         it != std::sregex_iterator(); ++it) {
      double x = frame.shift_x + std::stod((*it)[1]);
      double y = frame.shift_y + std::stod((*it)[2]);
      EXPECT_GE(x, 0) << id;
      EXPECT_LE(x, frame.legend_left) << id;
      EXPECT_GE(y, 0) << id;
      EXPECT_LE(y, frame.height) << id;
    }
  }
  EXPECT_NE(svg.find(">Temperate Zone</text>"), std::string::npos);
  EXPECT_EQ(svg.find(">Northern Zone</text>"), std::string::npos);
  EXPECT_EQ(svg.find(">Southern Zone</text>"), std::string::npos);
}

// What the overlay draws is framed too, however far out at sea: a route,
// a teleport's landing and the party's saved position.
TEST_F(IslandMapTest, AnOverlayOutAtSeaIsNotCutOff) {
  std::vector<LoggedDay> days;
  for (HexPosition hex : {HexPosition{82, 42}, HexPosition{83, 42}, HexPosition{140, 95},
                          HexPosition{141, 96}}) {
    LoggedDay day;
    day.number = static_cast<int>(days.size()) + 1;
    day.hex = hex;
    days.push_back(day);
  }
  JourneyRecord journey = record_of_days(days);
  journey.jumps.push_back({LoggedJump::Kind::kTeleport, 2, HexPosition{83, 42}, {140, 95}, ""});
  MapOverlay overlay;
  overlay.journey = &journey;
  overlay.party = HexPosition{5, 3};  // a saved game far from both
  std::string svg = draw_map_svg(map, records, overlay, "Isle");
  auto hexes = drawn_hexes(svg);
  for (std::pair<int, int> hex : {std::pair{141, 96}, std::pair{5, 3}, std::pair{82, 42}}) {
    EXPECT_EQ(hexes.count(hex), 1u) << hex.first << "," << hex.second;
  }
  // Two hexes of sea beyond the furthest of them, as far as the map goes.
  EXPECT_EQ(hexes.count({143, 98}), 1u);
  EXPECT_EQ(hexes.count({144, 97}), 0u);
  EXPECT_EQ(hexes.count({3, 1}), 1u);
  EXPECT_EQ(hexes.count({2, 1}), 0u);
  expect_hexes_inside(svg);
  // The party's circle and the teleport's ring stand inside the picture.
  Frame frame = frame_of(svg);
  std::regex circle(R"re(<circle cx="([0-9.]+)" cy="([0-9.]+)" r="([0-9.]+)")re");
  for (const char* id : {"party", "day-marks"}) {
    std::string marks = group(svg, id);
    int circles = 0;
    for (auto it = std::sregex_iterator(marks.begin(), marks.end(), circle);
         it != std::sregex_iterator(); ++it, ++circles) {
      double x = frame.shift_x + std::stod((*it)[1]);
      double y = frame.shift_y + std::stod((*it)[2]);
      double r = std::stod((*it)[3]);
      EXPECT_GE(x - r, 0) << id;
      EXPECT_LE(x + r, frame.legend_left) << id;
      EXPECT_GE(y - r, 0) << id;
      EXPECT_LE(y + r, frame.height) << id;
    }
    EXPECT_EQ(circles, 1) << id;
  }
  // A route that stays on the island keeps the frame small.
  journey.days.resize(2);
  journey.jumps.clear();
  overlay.party.reset();
  EXPECT_EQ(drawn_hexes(draw_map_svg(map, records, overlay, "Isle")).size(), 90u);
}

TEST_F(IslandMapTest, APlaceAtSeaIsFramedAndAWorldAllOfSeaIsDrawnWhole) {
  map.set(20, 90, 3);  // a wreck far out, its record linking on
  auto hexes = drawn_hexes(draw_map_svg(map, records, {}, "Isle"));
  EXPECT_EQ(hexes.count({20, 90}), 1u);
  EXPECT_EQ(hexes.count({18, 92}), 1u);
  EXPECT_EQ(hexes.count({17, 92}), 0u);
  for (int c = 1; c <= kMapColumns; ++c) {
    for (int d = 1; d <= kMapDiagonals; ++d) map.set(c, d, 2);
  }
  EXPECT_EQ(drawn_hexes(draw_map_svg(map, records, {}, "Sea")).size(), 74u * 98 + 73 * 97);
}

TEST_F(IslandMapTest, TheWholeMapIsDrawnWhenAskedFor) {
  MapOverlay overlay;
  overlay.whole_map = true;
  std::string svg = draw_map_svg(map, records, overlay, "Isle");
  EXPECT_EQ(drawn_hexes(svg).size(), 74u * 98 + 73 * 97);
  EXPECT_EQ(texts_of(group(svg, "column-labels")).size(), 2u * kMapColumns);
  EXPECT_EQ(texts_of(group(svg, "diagonal-labels")).size(), 2u * 171);
  expect_hexes_inside(svg);
}

// The sample world's land reaches every edge of the map: its picture is the
// whole map, as it always was.
TEST(SampleWorldMapTest, IsDrawnWhole) {
  DiskFiles files;
  std::string folder = std::string(HEXWEND_SOURCE_DIR) + "/world/";
  HexMap map = parse_map(files.read_text(folder + kMapFileName).value()).value();
  TerrainFile terrain = TerrainFile::open(files, folder + kTerrainFileName).value();
  std::vector<TerrainRecord> records = read_all_records(terrain);
  std::string framed = draw_map_svg(map, records, {}, "Vastmoor");
  MapOverlay whole;
  whole.whole_map = true;
  EXPECT_EQ(drawn_hexes(framed).size(), 74u * 98 + 73 * 97);
  EXPECT_TRUE(framed == draw_map_svg(map, records, whole, "Vastmoor"))
      << "framed to its land, the sample world is the whole map";
}

}  // namespace

}  // namespace hexwend
