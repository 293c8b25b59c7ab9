#ifndef HEXWEND_WORLD_WORLD_SKY_H_
#define HEXWEND_WORLD_WORLD_SKY_H_

#include <array>
#include <cstddef>
#include <string_view>

#include <optional>
#include <string>
#include <vector>

namespace hexwend {

// The eight phases from new moon on, each an eighth of the cycle.
inline constexpr std::array<std::string_view, 8> kMoonPhases = {
    "new",  "waxing crescent", "first quarter", "waxing gibbous",
    "full", "waning gibbous",  "last quarter",  "waning crescent",
};
inline constexpr size_t kLongestPhase = 15;  // "waxing crescent"

// The sky a world may give itself in its description file (WORLD.DAT):
//
//   moon Ashmoon = 29.53 4   a moon: the days from new moon to new moon, and
//                            its age in days on day 1 of year 1 (0, new,
//                            when left out); as many moons as fit the report
//   latitude = 58 22         the degrees of latitude at diagonal 1 and at
//                            diagonal 98, on a straight line between
//                            (negative south of the equator)
//   midsummer = 172          the day of the year of the northern solstice
//   tilt = 23.44             the degrees the world's axis leans
//
// A world without moons and latitude has no sky in its report.
struct WorldMoon {
  std::string name;
  double cycle = 0;  // days from new moon to new moon
  double age = 0;    // days since new moon on day 1 of year 1
};

struct WorldLatitude {
  double north = 0;  // degrees at diagonal 1
  double south = 0;  // degrees at diagonal 98
};

inline constexpr int kStandardMidsummer = 172;
inline constexpr double kStandardTilt = 23.44;

struct WorldSky {
  std::vector<WorldMoon> moons;
  std::optional<WorldLatitude> latitude;
  int midsummer = kStandardMidsummer;
  double tilt = kStandardTilt;

  bool has_sky() const { return !moons.empty() || latitude.has_value(); }
};

}  // namespace hexwend

#endif  // HEXWEND_WORLD_WORLD_SKY_H_
