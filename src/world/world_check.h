#ifndef HEXWEND_MAP_WORLD_CHECK_H_
#define HEXWEND_MAP_WORLD_CHECK_H_

#include <string>
#include <vector>

#include "world/hex_map.h"
#include "world/terrain_file.h"

namespace hexwend {

// A hex whose code the terrain file cannot serve: the error's name and a
// sentence naming the code and the hex in both kinds of coordinates.
struct MapProblem {
  std::string error;
  std::string message;
};

// Every hex of the map whose code is 0 or less, lies past the last record of
// the terrain file, or names a record whose continuation link (which the
// report will follow) lies past it. A continuation's own link is only ever
// tested against 0 and may hold anything.
std::vector<MapProblem> find_map_problems(const HexMap& map, TerrainFile& terrain);

// Throws FileError for the first problem, before any question is asked.
void check_map_against_terrain(const HexMap& map, TerrainFile& terrain);

}  // namespace hexwend

#endif  // HEXWEND_MAP_WORLD_CHECK_H_
