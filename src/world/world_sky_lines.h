#ifndef HEXWEND_WORLD_WORLD_SKY_LINES_H_
#define HEXWEND_WORLD_WORLD_SKY_LINES_H_

#include <optional>
#include <string>
#include <string_view>

#include "world/world_sky.h"

namespace hexwend {

// The lines of a description file (WORLD.DAT) that give the world its sky:
// "moon NAME = CYCLE [AGE]", "latitude = NORTH SOUTH", "midsummer = DAY" and
// "tilt = DEGREES" (game/world_sky.h).

inline constexpr const char* kSkyKeys = "moon NAME, latitude, midsummer, tilt";
inline constexpr size_t kLongestMoonName = 20;

// Whether a key, in the form the description gives every key ("moon ember"),
// is one of the sky's.
bool is_sky_key(const std::string& key);

// Takes the value of a sky key into the sky, or says what is wrong with it.
// The moon's name is taken as written in the key, its case kept.
std::optional<std::string> take_sky_line(WorldSky& sky, const std::string& key,
                                         std::string_view written_key, std::string_view value);

// What is wrong with the sky as a whole, once every line is read: a tilt or
// midsummer without a latitude to shine on,
std::optional<std::string> sun_problem(const WorldSky& sky);
// or moons whose phases could need more than the report's two sky lines.
std::optional<std::string> moons_problem(const WorldSky& sky);

}  // namespace hexwend

#endif  // HEXWEND_WORLD_WORLD_SKY_LINES_H_
