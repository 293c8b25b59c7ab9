#ifndef HEXWEND_RUN_ROAD_STATE_H_
#define HEXWEND_RUN_ROAD_STATE_H_

#include <cstdint>
#include <optional>
#include <string_view>

#include "world/hex_position.h"

namespace hexwend {

// How the party travels from day to day beyond the miles: the pace the
// referee set, how tired a forced march has left it, its skills on the
// road, and whether it has strayed from the way it thinks it went. A new
// journey and an old saved game both start at normal pace, rested, with no
// skills and not lost.

// The pace multiplies the day's miles: two thirds slow, four thirds fast,
// three halves on a forced march.
enum class Pace { kSlow, kNormal, kFast, kForced };

struct PaceFactor {
  Pace pace;
  std::string_view word;     // as the menu shows it and the referee types it
  std::string_view log_word; // as the journey log writes it
  int numerator;
  int denominator;
};

inline constexpr PaceFactor kPaceFactors[] = {
    {Pace::kSlow, "SLOW", "slow", 2, 3},
    {Pace::kNormal, "NORMAL", "normal", 1, 1},
    {Pace::kFast, "FAST", "fast", 4, 3},
    {Pace::kForced, "FORCED", "forced", 3, 2},
};

inline const PaceFactor& pace_factor(Pace pace) {
  for (const PaceFactor& factor : kPaceFactors) {
    if (factor.pace == pace) return factor;
  }
  return kPaceFactors[1];
}

// Fast pace and a forced march leave no time to live off the land, and make
// a wrong turn likelier.
inline bool is_hurried(Pace pace) { return pace == Pace::kFast || pace == Pace::kForced; }

// A lost party veers one hex side off the way typed: to the left is one
// direction code less (N to NW), to the right one more (N to NE).
enum class Veer : int8_t { kLeft = -1, kNone = 0, kRight = 1 };

struct RoadState {
  Pace pace = Pace::kNormal;
  int16_t fatigue = 0;            // forced-march days not yet slept off
  int16_t navigation_bonus = 0;   // points off the chance of getting lost, 0 to 100
  int16_t foraging_bonus = 0;     // points added to the chance of foraging, 0 to 100
  bool lost = false;
  Veer veer = Veer::kNone;        // kept while lost
  PartyPosition believed;         // where a lost party believes it is

  bool operator==(const RoadState&) const = default;
};

// What the road did on one day, for the report and the journey log.
struct RoadDay {
  bool got_lost = false;
  std::optional<std::string_view> bearings;  // how the party found them today
  std::optional<int> foraged;  // days of food found, on a day the party foraged
};

}  // namespace hexwend

#endif  // HEXWEND_RUN_ROAD_STATE_H_
