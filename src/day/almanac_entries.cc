#include "day/almanac_entries.h"

#include <cmath>
#include <string>

#include "rules/weather/daylight.h"
#include "world/almanac_lines.h"
#include "run/journey_fields.h"

namespace hexwend {

namespace {

// Two decimals say more than the report shows and stay readable.
double hundredths(double value) { return std::round(value * 100) / 100; }
// An age is cut, not rounded, so that it stays below its cycle.
double age_hundredths(double age) { return std::floor(age * 100) / 100; }

// "06:05", or null for a sun that does not rise or set.
void add_clock(JourneyText& line, std::string_view name, const std::optional<int>& minutes) {
  if (!minutes) {
    line.add_null(name);
    return;
  }
  char clock[5];
  put_clock_text(*minutes, clock);
  // The hours of a day are digits and a colon, written as they stand.
  constexpr int kMinutesInDay = 24 * 60;
  if (*minutes >= 0 && *minutes < kMinutesInDay) {
    line.add_plain(name, std::string_view(clock, sizeof clock));
  } else {
    line.add(name, std::string_view(clock, sizeof clock));
  }
}

}  // namespace

void add_almanac_fields(JourneyText& line, const DayAlmanac& almanac) {
  if (!almanac.moons.empty()) {
    line.begin_list(journey_field::kMoons);
    for (const MoonTonight& moon : almanac.moons) {
      line.begin_object();
      line.member(journey_field::kName, moon.name);
      line.member(journey_field::kPhase, moon.phase);
      line.member_real(journey_field::kAge, age_hundredths(moon.age));
      line.end_object();
    }
    line.end_list();
  }
  if (almanac.sun) {
    line.add_real(journey_field::kDaylight, hundredths(almanac.sun->daylight));
    add_clock(line, journey_field::kSunrise, almanac.sun->sunrise);
    add_clock(line, journey_field::kSunset, almanac.sun->sunset);
  }
  if (!almanac.events.empty()) line.add_texts(journey_field::kEvents, almanac.events);
}

}  // namespace hexwend
