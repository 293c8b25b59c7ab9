/*
 * Writes the lines that describe a world's sky and its dated events, and the warnings about those
 * events. The sky's text has a line for the moons and one for the sun, each left out when the
 * world has none, so it may be empty. The functions share no state and only return text.
 */
#include "tools/sky_summary.h"

#include <charconv>

#include "tools/counted.h"

namespace {

// Gives the shortest digits that read back as the same number, so 29.5 stays "29.5". std::to_chars
// adds no closing zero, so the length comes from the end it returns.
std::string shown(double value) {
  char digits[32];
  auto result = std::to_chars(digits, digits + sizeof digits, value);
  return std::string(digits, result.ptr);
}

}  // namespace

std::string sky_summary(const WorldSky& sky) {
  std::string text;
  if (!sky.moons.empty()) {
    text += "  moons:";
    for (size_t i = 0; i < sky.moons.size(); ++i) {
      text += (i ? ", " : " ") + sky.moons[i].name + " (" + shown(sky.moons[i].cycle) + " days)";
    }
    text += "\n";
  }
  if (sky.latitude) {
    text += "  sun: latitude " + shown(sky.latitude->north) + " at diagonal 1 to " +
            shown(sky.latitude->south) + " at diagonal 98, midsummer day " +
            std::to_string(sky.midsummer) + ", tilt " + shown(sky.tilt) + "\n";
  }
  return text;
}

std::string events_summary(const DatedEvents& events) {
  // The two counts add up to the total: of 5 events with 3 yearly, 2 are shown as in one year
  // only.
  size_t yearly = events.yearly();
  return "  " + counted(static_cast<int>(events.all().size()), "dated event") + " (" +
         std::to_string(yearly) + " every year, " + std::to_string(events.all().size() - yearly) +
         " in one year only)\n";
}

std::vector<std::string> events_warnings(const DatedEvents& events, const std::string& name) {
  std::vector<std::string> warnings;
  for (const DatedEvent& event : events.all()) {
    // An event with a year of its own is passed over; only a yearly one on day 1 is warned about.
    if (event.day != 1 || event.year) continue;
    warnings.push_back(name + ":" + std::to_string(event.line) +
                       ": day 1 comes only on the first day of a journey begun on it; each "
                       "year's end goes from day 365 to day 2");
  }
  return warnings;
}
