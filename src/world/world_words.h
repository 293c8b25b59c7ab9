#ifndef HEXWEND_WORLD_WORLD_WORDS_H_
#define HEXWEND_WORLD_WORLD_WORDS_H_

#include <array>
#include <cstddef>
#include <string>

#include "console/capitals.h"
#include "world/road_rules.h"
#include "world/world_sky.h"

namespace hexwend {

// The words by which a world names itself: its name on the title screen and
// in the example line of the entry question, the example hex, and the words
// of the sixteen calendar rows. The sample world's are the defaults; a
// world's description file (WORLD.DAT) may give its own.

// The words a day's report shows for one calendar row; an empty text stands
// for the calendar's own word.
struct CalendarLabel {
  std::string label;
  std::string season;
};
using CalendarLabels = std::array<CalendarLabel, 16>;

// The longest texts that keep their columns: the title "World of NAME"
// stands from column 31 to the screen's column 80; a label follows "DATE:"
// and a two-digit day, a season stands from column 12, and both leave a
// space before the tab to column 23.
inline constexpr size_t kLongestWorldName = 41;
inline constexpr size_t kLongestLabel = 11;
inline constexpr size_t kLongestSeason = 10;

struct WorldDescription {
  std::string name = "Vastmoor";
  std::string example_column = "D4";  // as the referee types it
  int example_map_diagonal = 86;
  CalendarLabels calendar;  // empty texts keep the calendar's own words
  // A random entry that falls on water is drawn again among the land hexes
  // ("random entry = land"); off, a random entry may land anywhere.
  bool random_entry_on_land = false;
  RoadRules road;           // the chances of getting lost and of foraging
  WorldSky sky;             // none: no moons and no sun in the report

  std::string title() const { return "World of " + name; }
  // "(e.g. VASTMOOR: COL D4, DIAG 86)"
  std::string example_line() const {
    return "(e.g. " + capitals(name) + ": COL " + example_column + ", DIAG " +
           std::to_string(example_map_diagonal) + ")";
  }
};

}  // namespace hexwend

#endif  // HEXWEND_WORLD_WORLD_WORDS_H_
