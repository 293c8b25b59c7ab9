#ifndef HEXWEND_WORLDTOOL_PLANNER_H_
#define HEXWEND_WORLDTOOL_PLANNER_H_

#include <atomic>
#include <memory>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "run/dice.h"
#include "run/road_state.h"
#include "world/neighbours.h"
#include "world/world_view.h"

namespace hexwend {

// The expedition planner: plays a route many times with the game's own rules,
// each run from a seed of its own, and sums up what the runs met.

// The journey to plan: where it starts, the hexes it crosses, and the party.
struct PlanRequest {
  std::vector<HexPosition> route;     // the start, then each hex entered in turn
  std::vector<std::string> headings;  // the direction answered from each hex of the route
  long runs = 10000;
  uint32_t seed = 1;
  int16_t year = 585;
  int16_t julian_day = 1;
  Pace pace = Pace::kNormal;
  bool mounted = false;
  float water_days = 16;           // what the party sets out with, as in the game
  int16_t food_days = 16;
  std::string over_water = "Y";    // the answer to the question of deep water
  unsigned jobs = 1;
  // The die of a run from its seed; the planner's own random die when not set.
  std::unique_ptr<Dice> (*make_dice)(uint32_t seed) = nullptr;
};

// What one run came to.
struct RunResult {
  bool arrived = false;
  int days = 0;             // the days played: to arrive, or the most played
  int water_needed = 0;     // days of water that keep the run from running out
  int food_needed = 0;
  int encounters = 0;
  int days_lost = 0;
  int gales = 0;
  int storms = 0;
};

// The most days a run plays before it counts as not arrived.
inline constexpr int kMostDays = 1000;

// Each run's seed, taken from the plan's seed and the run's number alone, so
// that a run comes out the same whichever thread plays it.
uint32_t run_seed(uint32_t seed, long run);

// Plays run `run` of the plan.
RunResult play_run(const PlanRequest& request, World world, long run);

// Every run, in order of their numbers, over request.jobs threads. `done`,
// when given, counts the runs finished, for a display of progress. The world's
// terrain records the map names are all read before the threads start.
std::vector<RunResult> play_plan(const PlanRequest& request, World world,
                                 std::atomic<long>* done = nullptr);

// The figures of a plan.
struct Spread {
  int min = 0;
  int p10 = 0;
  int median = 0;
  double mean = 0;
  int p90 = 0;
  int max = 0;
};
struct PlanSummary {
  long runs = 0;
  long arrived = 0;
  std::optional<Spread> days;             // of the runs that arrived
  std::optional<int> water_to_carry;      // so that 95 of 100 arriving runs never run out
  std::optional<int> food_to_carry;
  Spread encounters;                      // of every run, over the days it played
  Spread days_lost;
  long runs_with_gales = 0;
  double gales_mean = 0;
  long runs_with_storms = 0;
  double storms_mean = 0;
};
PlanSummary summarise(const std::vector<RunResult>& results);

// The nearest-rank percentile of sorted values: the least value that at
// least `percent` of them do not exceed. The values must not be empty.
int percentile(const std::vector<int>& sorted, int percent);

}  // namespace hexwend

#endif  // HEXWEND_WORLDTOOL_PLANNER_H_
