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
    JourneyLine moons = JourneyLine::array();
    for (const MoonTonight& moon : almanac.moons) {
      JourneyLine entry = JourneyLine::object();
      add_field(entry, journey_field::kName, std::string(moon.name));
      add_field(entry, journey_field::kPhase, std::string(moon.phase));
      add_field(entry, journey_field::kAge, age_hundredths(moon.age));
      moons.push_back(std::move(entry));
    }
    add_field(line, journey_field::kMoons, moons);
  }
  if (almanac.sun) {
    add_field(line, journey_field::kDaylight, JourneyLine(hundredths(almanac.sun->daylight)));
    add_field(line, journey_field::kSunrise, clock_value(almanac.sun->sunrise));
    add_field(line, journey_field::kSunset, clock_value(almanac.sun->sunset));
  }
  if (!almanac.events.empty()) {
    JourneyLine events = JourneyLine::array();
    for (std::string_view event : almanac.events) events.push_back(std::string(event));
    add_field(line, journey_field::kEvents, events);
  }
}

}  // namespace hexwend
