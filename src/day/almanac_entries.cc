#include "day/almanac_entries.h"

#include <cmath>
#include <string>

#include "rules/weather/daylight.h"
#include "run/journey_fields.h"

namespace hexwend {

namespace {

// Two decimals say more than the report shows and stay readable.
double hundredths(double value) { return std::round(value * 100) / 100; }
// An age is cut, not rounded, so that it stays below its cycle.
double age_hundredths(double age) { return std::floor(age * 100) / 100; }

JourneyLine clock_value(const std::optional<int>& minutes) {
  return minutes ? JourneyLine(clock_text(*minutes)) : JourneyLine(nullptr);
}

}  // namespace

void add_almanac_fields(JourneyText& line, const DayAlmanac& almanac) {
  if (!almanac.moons.empty()) {
    line.begin_list(journey_field::kMoons);
    for (const MoonTonight& moon : almanac.moons) {
      line.begin_object();
      line.member(journey_field::kName, moon.name);
      line.member(journey_field::kPhase, moon.phase);
      line.member(journey_field::kAge, JourneyLine(age_hundredths(moon.age)));
      line.end_object();
    }
    line.end_list();
  }
  if (almanac.sun) {
    add_field(line, journey_field::kDaylight, JourneyLine(hundredths(almanac.sun->daylight)));
    add_field(line, journey_field::kSunrise, clock_value(almanac.sun->sunrise));
    add_field(line, journey_field::kSunset, clock_value(almanac.sun->sunset));
  }
  if (!almanac.events.empty()) line.add_texts(journey_field::kEvents, almanac.events);
}

}  // namespace hexwend
