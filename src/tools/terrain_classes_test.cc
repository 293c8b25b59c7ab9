/*
 * Checks which kind of terrain a description is sorted into, and which kinds count as sea.
 */
#include "tools/terrain_classes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string class_name(std::string_view description) {
  // The classifier gives an index into the list of classes, which is turned into a name so that
  // failures can be read.
  return terrain_classes()[classify_terrain(description)].name;
}

TEST(TerrainClassesTest, TheFirstMatchingKindWins) {
  // Many descriptions fit several kinds, and the order decides: a volcano above mountains is a
  // volcano, and a frozen sea is pack ice. "Greyspine" hides the word pine inside a longer one and
  // must stay plain forest.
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
  // FATHoms alone do not make a sea: a lake has them too.
  EXPECT_FALSE(is_sea_class(classify_terrain("Deep LAKE, FATHoms down")));
  // The size is one past the last index, so it names no class and must give false.
  EXPECT_FALSE(is_sea_class(terrain_classes().size()));
}

}  // namespace
