#ifndef HEXWEND_DRAW_TERRAIN_CLASSES_H_
#define HEXWEND_DRAW_TERRAIN_CLASSES_H_

#include <cstddef>
#include <string_view>
#include <vector>

namespace hexwend {

// The kinds of terrain the drawn map tells apart by colour. A description
// gets the first kind whose words it holds: the travel keywords anywhere, as
// the travel rules find them, and a few common words (ice cap, pack ice, jungle, pine, heath,
// tundra, savanna) only at the start of a word, so that a world whose
// descriptions use them looks the way it reads.
struct TerrainClass {
  const char* name;
  const char* colour;
  std::vector<const char*> keywords;  // matched anywhere
  std::vector<const char*> words;     // matched at the start of a word
  const char* also_keyword;           // a second keyword the description must hold, or null
};

const std::vector<TerrainClass>& terrain_classes();

// The index of the description's kind in terrain_classes(); the last kind
// takes every description that holds none of the words.
size_t classify_terrain(std::string_view description);

// Whether the kind is sea water, which the map shades by its distance from land.
bool is_sea_class(size_t terrain_class);

}  // namespace hexwend

#endif  // HEXWEND_DRAW_TERRAIN_CLASSES_H_
