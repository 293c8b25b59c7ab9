#ifndef HEXWEND_WORLD_WORLD_DESCRIPTION_H_
#define HEXWEND_WORLD_WORLD_DESCRIPTION_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/files.h"
#include "world/hex_map.h"
#include "world/source_error.h"
#include "world/terrain_file.h"
#include "world/world_words.h"

namespace hexwend {

// A world may name itself in a small text file of `key = value` lines:
//
//   # Tern, an island for a first journey
//   name = Tern
//   example = B1 5
//   random entry = land
//   label 1 = Icemoot
//   season 1 = Deep Frost
//
// name is the world's name on the title screen and in the example line of
// the entry question; example the column label and map diagonal shown there
// (a land hex of the map); random entry "land" keeps a random entry off the
// water ("anywhere", the default, lets it fall where it falls); label N and season N the words of calendar row N
// (1 to 16). The days of each row and their weather stay the calendar's. A
// key left out keeps the sample world's text, and a world without the file
// shows exactly the sample world's words.
inline constexpr const char* kWorldFileName = "WORLD.DAT";
// Far more than any description needs; a larger file is refused once this
// much of it is read, whatever its size.
inline constexpr size_t kWorldFileLimit = 64 * 1024;

// A description file as read: the description with every good line taken,
// which keys it gave, and every refused line.
struct WorldDescriptionRead {
  WorldDescription description;
  std::vector<std::string> keys_given;
  SourceErrors problems;

  bool gave(std::string_view key) const;
};

// Its problems name the file as `file_name`.
WorldDescriptionRead parse_world_description(std::string_view text,
                                             const std::string& file_name = kWorldFileName);

// Whether a terrain description puts a party on water: deep water, or the
// sea or the ocean, where a party on foot cannot start.
bool describes_water(std::string_view description);

// What is wrong with the example hex on this map (off the map, or water the
// entry would drop the party into), or nothing.
std::optional<std::string> example_problem(const WorldDescription& description, const HexMap& map,
                                           TerrainFile& terrain);

// The description of the world in the current folder: the sample world's
// words when there is no file, else the file's. A file that cannot be read
// or holds a bad line throws FileError naming its first problem.
WorldDescriptionRead read_world_description(Files& files,
                                            const std::string& name = kWorldFileName);

// Throws FileError when the description gave an example that the map
// cannot take.
void check_example_against_map(const WorldDescriptionRead& read, const HexMap& map,
                               TerrainFile& terrain, const std::string& name = kWorldFileName);

// The name of the error a broken description is refused with.
inline constexpr const char* kBadWorldDescription = "Bad world description";

}  // namespace hexwend

#endif  // HEXWEND_WORLD_WORLD_DESCRIPTION_H_
