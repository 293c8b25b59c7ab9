#ifndef HEXWEND_WORLD_WORLD_CHECK_H_
#define HEXWEND_WORLD_WORLD_CHECK_H_

#include <string>
#include <vector>

#include "console/file_error.h"
#include "world/hex_map.h"
#include "world/source_error.h"
#include "world/terrain_file.h"

namespace hexwend {

// Every hex of the map whose code is 0 or less, lies past the last record of
// the terrain file, or names a record whose continuation link (which the
// report will follow) lies past it. A continuation's own link is only ever
// tested against 0 and may hold anything. Each is a problem of the map named
// `map_name` as a whole (line 0), its reason a sentence naming the code and
// the hex in both kinds of coordinates, and each is a kMapCodeError.
SourceErrors find_map_problems(const HexMap& map, TerrainFile& terrain,
                               const std::string& map_name = kMapFileName);

// The error a hex whose code the terrain file cannot serve is refused with.
inline constexpr const char* kMapCodeError = kBadRecordNumber;

// Throws FileError for the first problem, before any question is asked.
void check_map_against_terrain(const HexMap& map, TerrainFile& terrain);

}  // namespace hexwend

#endif  // HEXWEND_WORLD_WORLD_CHECK_H_
