#ifndef HEXWEND_WORLD_DAY_ALMANAC_H_
#define HEXWEND_WORLD_DAY_ALMANAC_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hexwend {

// What the day's date brings beside its weather: each moon's phase, the
// sun's hours at the party's latitude and the world's dated events. Worked
// out each morning before the report, which only shows it.

struct MoonTonight {
  std::string_view name;   // the world's own text, which lives all run
  std::string_view phase;  // "new" to "waning crescent"
  double age = 0;          // days since new moon
};

// The sun at the party's latitude, in local sun time (noon at 12:00).
struct SunToday {
  double daylight = 0;           // hours of the sun above a flat horizon, 0 to 24
  std::optional<int> sunrise;    // minutes after midnight; none when it does not rise or set
  std::optional<int> sunset;

  bool never_rises() const { return !sunrise && daylight <= 0; }
  bool never_sets() const { return !sunrise && daylight >= 24; }
};

struct DayAlmanac {
  std::vector<MoonTonight> moons;    // empty when the world has no moons
  std::optional<SunToday> sun;       // none when the world has no latitude
  std::vector<std::string_view> events;  // the dated events of the day, in the file's order

  void clear() {
    moons.clear();
    sun.reset();
    events.clear();
  }
};

}  // namespace hexwend

#endif  // HEXWEND_WORLD_DAY_ALMANAC_H_
