#ifndef HEXWEND_WORLDTOOL_SKY_SUMMARY_H_
#define HEXWEND_WORLDTOOL_SKY_SUMMARY_H_

#include <string>
#include <vector>

#include "world/world_sky.h"
#include "world/events_file.h"

namespace hexwend {

// What the world check tells of a world's sky and dated events.

// "  moons: Lantern (29.5 days), Wisp (11.25 days)" and "  sun: latitude 6
// at diagonal 1 to -72 at diagonal 98, midsummer day 35, tilt 23.44", each
// line when the world has it.
std::string sky_summary(const WorldSky& sky);

// "  15 dated events (12 every year, 3 in one year only)".
std::string events_summary(const DatedEvents& events);

// The doubtful events that the game takes all the same: a yearly event on
// day 1, which only a journey that begins on it sees, since each year's end
// goes from day 365 to day 2.
std::vector<std::string> events_warnings(const DatedEvents& events, const std::string& name);

}  // namespace hexwend

#endif  // HEXWEND_WORLDTOOL_SKY_SUMMARY_H_
