#ifndef HEXWEND_GAME_DAY_RECORD_H_
#define HEXWEND_GAME_DAY_RECORD_H_

#include <string>
#include <string_view>
#include <vector>

#include "game/road_state.h"
#include "game/day_almanac.h"

// What the rules did to a day's miles, one step each time a rule changed
// them, in the order the rules ran. The explanation of the day's travel is
// read from these steps, never worked out again.
enum class MilesCause {
  kTerrainSets,     // a keyword set the miles: "FORE 10"
  kTerrainHalves,   // a river halved them: "RIVE /2"
  kPassDoubles,     // a pass doubled them: "PASS x2"
  kCraft,           // deep water crossed by craft: 30
  kUnderwater,      // deep water under water: a third
  kMounted,         // mounts doubled the miles
  kMountedCap,      // and were held to a hex a day
  kFlight,          // flight: 30 whatever the terrain
  kStay,            // the party stayed: no miles
  kGale,            // the weather: each cut
  kRain,
  kSnow,
  kStorm,           // a gale storm by day
  kBoatPace,        // a water craft makes its own pace: 30
  kBecalmed,        // or 5 in a calm
  kUnderwaterKeeps, // under water the weather's cuts are undone
  kPace,            // the pace, by its word: "fast x4/3"
};

struct MilesStep {
  MilesCause cause = MilesCause::kTerrainSets;
  std::string_view keyword;  // the terrain keyword, for the terrain steps
  float miles = 0;           // the miles after the step
};

// One encounter drawn from the world's tables: the table's key, the total
// rolled on its die (0 for a table of weights) and the entry with its dice
// rolled.
struct MetEncounter {
  std::string table;
  int roll = 0;
  std::string text;
};

// How the party travels: the four switches of the state as they stand at a
// moment of the day, so that what the rules changed can be told.
struct TravelModes {
  bool mounted = false;
  bool flying = false;
  bool underwater = false;
  bool water_craft = false;

  bool operator==(const TravelModes&) const = default;
};

// The record of one day as the rules run it, begun afresh each morning.
struct DayRecord {
  std::vector<MilesStep> miles_steps;
  std::vector<MetEncounter> met;
  bool no_encounter_table = false;  // encounters, but no table for the terrain
  TravelModes modes_at_dawn;        // before the day's rules ran
  RoadDay road;
  DayAlmanac almanac;               // the moons, the sun and the dated events

  void begin() {
    miles_steps.clear();
    met.clear();
    no_encounter_table = false;
    modes_at_dawn = {};
    road = {};
    almanac.clear();
  }
  // Whether the party stayed today, so that it travels no miles.
  bool stayed() const {
    for (const MilesStep& step : miles_steps) {
      if (step.cause == MilesCause::kStay) return true;
    }
    return false;
  }
  void miles(MilesCause cause, float miles_after, std::string_view keyword = {}) {
    miles_steps.push_back({cause, keyword, miles_after});
  }
};

// The travel words of a terrain description, window by window in order, an
// empty word standing for each run of windows that hold none. The day's
// description is nearly always the one scanned the day before, which is then
// not scanned again.
struct DescriptionWords {
  std::string description;
  std::vector<std::string_view> words;  // views of the rules' own constant words
};

#endif  // HEXWEND_GAME_DAY_RECORD_H_
