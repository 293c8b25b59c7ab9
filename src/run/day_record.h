#ifndef HEXWEND_RUN_DAY_RECORD_H_
#define HEXWEND_RUN_DAY_RECORD_H_

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "run/road_state.h"
#include "world/day_almanac.h"
#include "world/hex_position.h"
#include "world/terrain_record.h"

namespace hexwend {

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
  bool weather_set = false;         // the referee set the day's weather by hand
  int16_t rain_shift = 0;           // the terrain's shift of the precipitation threshold
  RoadDay road;
  DayAlmanac almanac;               // the moons, the sun and the dated events

  void begin() {
    miles_steps.clear();
    met.clear();
    no_encounter_table = false;
    modes_at_dawn = {};
    weather_set = false;
    rain_shift = 0;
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

// A neighbour as the day's report shows it: off the map (no record), or its
// record and, for a marked hex, the continuation its record links on to. The
// records are the terrain file's own, kept for the whole run.
struct HexSight {
  const TerrainRecord* record = nullptr;
  const TerrainRecord* continuation = nullptr;

  bool off_map() const { return record == nullptr; }
};

// The job offer of a day the party stayed in a special place: the hook
// picked, or why the hooks file gave none.
struct JobOffer {
  std::string hook;
  std::string no_offer;  // "File not found: MODULES.DAT", say; empty when a hook was picked
};

// The values of the report's head as they stood when the day's rules had set
// them, before the lookups of the party's hex and its neighbours ran. The
// texts are views of the state's own, which nothing changes again before the
// day is reported.
struct DayHead {
  bool turned_back = false;  // yesterday's move was turned back at the edge
  bool underwater = false;
  bool flying = false;
  bool mounted = false;
  std::string_view column_label;
  PartyPosition position;
  int16_t year = 0;
  int16_t julian_day = 0;  // the day shown, before it was counted as passed
  std::string_view climate_zone;
  std::string_view wind;
  std::string_view season;
  std::string_view day_weather;
  std::string_view night_weather;
  int16_t day_of_month = 0;
  std::string_view month_name;
  int16_t day_temperature = 0;
  int16_t night_temperature = 0;
  float daily_miles = 0;
  float water_days = 0;  // in whole days, as the report shows them
  int16_t food_days = 0;
  std::string_view direction_answer;  // yesterday's answer, in the transcript's travel line
  bool explain_travel = false;        // the referee asked how the day's miles came about
  std::string travel_explanation;
};

// What the day's rules found for its report, filled before anything of the
// day is shown: the head, the party's hex with the travel modes its landing
// left, the job offer, and the six neighbours in the report's order.
struct DayReport {
  std::string party_description;  // the hex the day's travel was read from
  DayHead head;
  bool party_off_map = false;  // a hand-edited game put the party off the map
  TravelModes modes_after_landing;
  // The record the lookup left in the buffer (off the map, the one read
  // before) and the continuation of a marked one.
  TerrainRecord party_record;
  const TerrainRecord* party_continuation = nullptr;
  std::optional<JobOffer> job;  // none unless the party stayed in a special hex
  std::array<HexSight, 6> neighbours;
};

// The travel words of a terrain description, window by window in order, an
// empty word standing for each run of windows that hold none. The day's
// description is nearly always the one scanned the day before, which is then
// not scanned again.
struct DescriptionWords {
  std::string description;
  std::vector<std::string_view> words;  // views of the rules' own constant words
};

}  // namespace hexwend

#endif  // HEXWEND_RUN_DAY_RECORD_H_
