/*
 * Draws a small made-up world as SVG and checks the text of the picture. The fixture fills a map
 * and its terrain records afresh for each test, and a test may change the map before drawing.
 * Hexes are read back by a pattern as titles and centres; rivers, edge labels and the route are
 * cut out as groups and their lines counted. The checks therefore depend on the order of
 * attributes and on the line breaks of the output, not just on what is drawn.
 */
#include "tools/svg_map.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

namespace {

// A map of plains with a sea in column 1, a special town, a ruin, a landing
// and a river running across three hexes.
class SvgMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Fills diagonal 98 of the even columns too, although it is off the map; the count of hexes
    // drawn shows that it is left out.
    for (int c = 1; c <= kMapColumns; ++c) {
      for (int d = 1; d <= kMapDiagonals; ++d) map.set(c, d, c == 1 ? 2 : 1);
    }
    map.set(10, 10, 3);
    map.set(20, 20, 5);
    map.set(2, 30, 64);
    for (int c : {40, 41, 42}) map.set(c, 50, 7);
    // Code n is described by records[n - 1]: code 3 is Quillgate, code 5 the ruins, code 7 the
    // river and code 64 the landing. Codes 4 and 6 have records but stand on no hex.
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

  // Centre of every hex drawn, by the text of its title.
  std::map<std::string, std::pair<double, double>> hex_centres(const std::string& svg) {
    std::map<std::string, std::pair<double, double>> centres;
    // The title must follow straight after y, so an element with a fill in between is not taken
    // for a hex. A title may hold escaped signs such as &lt; but no bare one.
    std::regex use(
        R"re(<use xlink:href="#hex" x="([0-9.]+)" y="([0-9.]+)"><title>([^<]*)</title>)re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), use); it != std::sregex_iterator();
         ++it) {
      // Titles are the keys, so two hexes with the same title would count as one.
      centres[(*it)[3]] = {std::stod((*it)[1]), std::stod((*it)[2])};
    }
    return centres;
  }

  HexMap map;
  std::vector<TerrainRecord> records;
};

TEST_F(SvgMapTest, DrawsOneHexPerMapCell) {
  std::string svg = draw_map_svg(map, records, {}, "Test world");
  auto centres = hex_centres(svg);
  // The 74 odd columns have 98 hexes and the 73 even ones 97: 7252 + 7081 = 14333.
  EXPECT_EQ(centres.size(), 74u * 98 + 73 * 97);
  // Two hexes drawn on the same spot would make this set smaller than the list of titles.
  std::set<std::pair<double, double>> places;
  for (const auto& [title, centre] : centres) places.insert(centre);
  EXPECT_EQ(places.size(), centres.size());
}

TEST_F(SvgMapTest, ColumnsRunFromEastToWestAndOddColumnsSitHigher) {
  auto centres = hex_centres(draw_map_svg(map, records, {}, "Test world"));
  auto at = [&](const std::string& prefix) {
    for (const auto& [title, centre] : centres) {
      // True only when the title begins with the prefix; the description after the coordinates
      // does not matter.
      if (title.rfind(prefix, 0) == 0) return centre;
    }
    ADD_FAILURE() << "no hex titled " << prefix;
    // The failure is already recorded; this pair only lets the lambda return, and has the same
    // type as a centre.
    return std::make_pair(0.0, 0.0);
  };
  auto column1 = at("A1 1 (column 1, diagonal 1)");
  auto column2 = at("B1 2 (column 2, diagonal 1)");
  auto column3 = at("C1 2 (column 3, diagonal 1)");
  auto below = at("A1 2 (column 1, diagonal 2)");
  EXPECT_GT(column1.first, column2.first);    // column 1 is the east edge
  EXPECT_LT(column1.second, column2.second);  // odd columns half a hex further north
  EXPECT_DOUBLE_EQ(column1.second, column3.second);
  // One diagonal down is a whole hex, twice the half-hex shift between neighbouring columns.
  EXPECT_NEAR(below.second - column1.second, 2 * (column2.second - column1.second), 0.11);
}

TEST_F(SvgMapTest, PicksOutPlacesRiversAndLandings) {
  std::string svg = draw_map_svg(map, records, {}, "Test world");
  // Column 10 is J 1, and its diagonal 10 becomes 10 + 5 = 15 on the map.
  EXPECT_NE(svg.find("fill=\"#f5c230\"><title>J1 15: Quillgate, a walled town</title>"),
            std::string::npos);
  EXPECT_NE(svg.find("fill=\"#ffffff\"><title>T1 30: Ruins of &lt;Sarn&gt; &amp; more</title>"),
            std::string::npos);
  // The label on the map stops at the comma, while the title keeps the whole description.
  EXPECT_NE(svg.find(">Quillgate</text>"), std::string::npos);
  EXPECT_NE(svg.find("Landing, codes 64 and 87 (1)"), std::string::npos);
  // Cuts out the group from its opening tag to the first closing one. Were the group missing,
  // substr would throw and fail the test.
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
  // Less the line of the opening tag, there is one line a label, and each column has two labels:
  // 294 for 147 columns.
  EXPECT_EQ(std::count(columns.begin(), columns.end(), '\n') - 1, 2 * kMapColumns);
  EXPECT_NE(columns.find(">D4</text>"), std::string::npos);
  EXPECT_NE(columns.find(">Q6</text>"), std::string::npos);
  std::string diagonals = svg.substr(svg.find("<g id=\"diagonal-labels\""));
  diagonals = diagonals.substr(0, diagonals.find("</g>"));
  // Map diagonals run to 98 + 73 = 171, the lowest hex of column 147, and each is labelled twice.
  EXPECT_EQ(std::count(diagonals.begin(), diagonals.end(), '\n') - 1, 2 * 171);
  EXPECT_NE(diagonals.find(">171</text>"), std::string::npos);
  EXPECT_NE(svg.find("Temperate Zone"), std::string::npos);
}

TEST_F(SvgMapTest, DrawsTheRouteAndTheParty) {
  MapOverlay overlay;
  // The first four days join up, the repeated hex included. From 80,45 to 10,10 is no single step,
  // so it is a jump, and the last two days make the second stretch.
  overlay.route = {{82, 45}, {81, 45}, {81, 45}, {80, 45}, {10, 10}, {10, 11}};
  overlay.party = HexPosition{10, 11};
  std::string svg = draw_map_svg(map, records, overlay, "Test world");
  std::string route = svg.substr(svg.find("<g id=\"route\""));
  route = route.substr(0, route.find("</g>"));
  EXPECT_EQ(std::count(route.begin(), route.end(), '\n') - 1,
            4);  // two stretches, a jump, the start
  EXPECT_NE(route.find("stroke-dasharray"), std::string::npos);
  EXPECT_NE(svg.find("<title>Party at J1 16</title>"), std::string::npos);
  // Days are counted, not different hexes: the repeated 81,45 makes it six.
  EXPECT_NE(svg.find("Route, 6 days"), std::string::npos);
}

TEST_F(SvgMapTest, ACodeWithoutARecordHasItsOwnColour) {
  // The fixture has 64 records, so code 300 lies past the end and must still be drawn and counted
  // in the legend.
  map.set(100, 40, 300);
  std::string svg = draw_map_svg(map, records, {}, "Test world");
  EXPECT_NE(svg.find("code 300: no record"), std::string::npos);
  EXPECT_NE(svg.find("No terrain record (1)"), std::string::npos);
}

}  // namespace
