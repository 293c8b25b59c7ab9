// The sample world's terrain source, read with the keyword finder of the
// drawing: its descriptions use the travel keywords as they are meant.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "draw/terrain_keywords.h"
#include "worldtool/terrain_source.h"

namespace hexwend {

namespace {

std::vector<TerrainRecord> shipped_records() {
  std::ifstream file(std::string(HEXWEND_SOURCE_DIR) + "/world/terrain.src");
  std::stringstream text;
  text << file.rdbuf();
  TerrainCompile compiled = compile_terrain_source(text.str(), "world/terrain.src");
  EXPECT_TRUE(compiled.errors.empty());
  return compiled.records;
}

size_t first(const std::vector<std::string>& keywords, const std::string& keyword) {
  for (size_t i = 0; i < keywords.size(); ++i) {
    if (keywords[i] == keyword) return i;
  }
  return keywords.size();
}

// The shipped descriptions put their keywords where the travel rules act on
// them as the words say: a keyword stands once, a pass beside its mountains,
// and no plains in front of mountains, which would silence them.
TEST(TerrainKeywordsTest, TheShippedDescriptionsUseTheirKeywordsAsMeant) {
  std::vector<TerrainRecord> records = shipped_records();
  ASSERT_GT(records.size(), 87u - 1);
  for (size_t i = 0; i < records.size(); ++i) {
    std::string description = trim_right(records[i].description);
    std::vector<std::string> keywords = keywords_in(description);
    for (const std::string& keyword : keywords) {
      EXPECT_EQ(std::count(keywords.begin(), keywords.end(), keyword), 1)
          << "record " << i + 1 << ": " << description;
    }
    bool mountains =
        first(keywords, "MOUN") < keywords.size() || first(keywords, "VOLC") < keywords.size();
    if (first(keywords, "PASS") < keywords.size()) {
      EXPECT_TRUE(mountains) << "record " << i + 1 << ": " << description;
    }
    if (mountains) {
      EXPECT_GT(first(keywords, "PLAI"), std::min(first(keywords, "MOUN"), first(keywords, "VOLC")))
          << "record " << i + 1 << ": " << description;
    }
  }
}

TEST(TerrainKeywordsTest, TheShippedWaterNeedsACraftAndTheLandingsDoNot) {
  std::vector<TerrainRecord> records = shipped_records();
  for (int code : {1, 2, 3, 4, 5, 7, 8}) {
    EXPECT_TRUE(has_keyword(records[code - 1].description, "FATH")) << code;
  }
  for (int code : {64, 87}) {
    EXPECT_TRUE(keywords_in(records[code - 1].description).empty()) << code;
    EXPECT_EQ(records[code - 1].next_record, 0) << code;
  }
}

}  // namespace

}  // namespace hexwend
