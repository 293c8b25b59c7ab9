#include "draw/terrain_classes.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "draw/svg_map.h"

namespace hexwend {

namespace {

std::string class_name(std::string_view description) {
  return terrain_classes()[classify_terrain(description)].name;
}

TEST(TerrainClassesTest, TheFirstMatchingKindWins) {
  const struct {
    const char* description;
    const char* kind;
  } cases[] = {
      {"Smoking VOLCano above the MOUNtains", "Volcano"},
      {"MOUNtains crossed by a high PASS", "Mountain pass"},
      {"High MOUNtains, snowfields", "Mountains"},
      {"Snowfield PLAIns", "Snowfield"},
      {"Open SEA, forty FATHoms", "Sea"},
      {"Deep LAKE of twenty FATHoms", "Lake"},
      {"Frozen SEA, pack ice", "Pack ice"},
      {"Ice cap, ridges like frozen MOUNtains", "Ice"},
      {"Jungle FOREst", "Jungle"},
      {"Dark pine FOREst", "Pine forest"},
      {"FOREst in the Greyspine foothills", "Forest"},
      {"Tundra PLAIns", "Tundra"},
      {"Open heath and gorse", "Heath"},
      {"Grass PLAIns along a RIVEr", "Plains"},
      {"BRIGht badlands", "Badlands"},
      {"A walled town", "Other"},
  };
  for (const auto& c : cases) EXPECT_EQ(class_name(c.description), c.kind) << c.description;
}

TEST(TerrainClassesTest, OnlyTheSeaIsShadedByDepth) {
  EXPECT_TRUE(is_sea_class(classify_terrain("Coastal SEA, three FATHoms")));
  EXPECT_FALSE(is_sea_class(classify_terrain("Deep LAKE, FATHoms down")));
  EXPECT_FALSE(is_sea_class(terrain_classes().size()));
}

}  // namespace

namespace {

// Red, green and blue of a colour written #rrggbb.
std::array<int, 3> rgb(std::string_view colour) {
  std::array<int, 3> parts{};
  for (size_t i = 0; i < 3; ++i) {
    parts[i] = std::stoi(std::string(colour.substr(1 + 2 * i, 2)), nullptr, 16);
  }
  return parts;
}

// Every kind of terrain drawn in a colour of its own stands apart from every
// other and from the page: mountain passes from heath and hills, ice from the
// page it lies on. (Sea is drawn in its shades of distance, not its colour.)
TEST(TerrainClassesTest, EveryColourStandsApartFromTheOthersAndThePage) {
  std::vector<std::pair<std::string, std::string>> colours = {{"page", kPageColour}};
  for (const TerrainClass& kind : terrain_classes()) {
    if (!is_sea_class(&kind - terrain_classes().data())) colours.emplace_back(kind.name, kind.colour);
  }
  for (size_t i = 0; i < colours.size(); ++i) {
    for (size_t j = i + 1; j < colours.size(); ++j) {
      std::array<int, 3> a = rgb(colours[i].second);
      std::array<int, 3> b = rgb(colours[j].second);
      double distance = std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
      EXPECT_GE(distance, 28) << colours[i].first << " " << colours[i].second << " and "
                              << colours[j].first << " " << colours[j].second;
    }
  }
}

}  // namespace

}  // namespace hexwend
