#ifndef HEXWEND_WORLD_WORLD_VIEW_H_
#define HEXWEND_WORLD_WORLD_VIEW_H_

#include "world/hex_map.h"
#include "world/terrain_file.h"
#include "world/world_words.h"

namespace hexwend {

// What the day's rules read of the world: the map, its terrain records and
// the world's words and tables. The game's day and the planner's simulated
// day hand the same view to the same rules. The terrain file is not const:
// it decodes each record the first time it is asked for.
struct World {
  const HexMap& map;
  TerrainFile& terrain;
  const WorldDescription& words;
};

}  // namespace hexwend

#endif  // HEXWEND_WORLD_WORLD_VIEW_H_
