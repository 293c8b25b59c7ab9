#include "worldtool/planner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "rules/movement/getting_lost.h"
#include "rules/movement/hex_lookup.h"
#include "run/dice.h"
#include "world/hex_map.h"
#include "worldtool/simulated_day.h"

namespace hexwend {

namespace {

// The answer of the game's question of deep water, given by the plan.
class PlannedOverWater : public OverWaterAnswer {
 public:
  explicit PlannedOverWater(const std::string& answer) : answer_(answer) {}
  std::string answer() override { return answer_; }

 private:
  const std::string& answer_;
};

// The die of a planned run: the game's way of turning a draw into a roll,
// floor(r * n) + 1 with r of 24 bits, on two streams from small generators
// (xoshiro128**) that a run seeds in a few instructions; the game's own
// generator costs more to seed than a short run's rolls.
class PlanDice : public Dice {
 public:
  explicit PlanDice(uint32_t seed) {
    seed_stream(main_, seed);
    seed_stream(aside_, seed ^ 0x656e6300u);
  }
  float roll(float n) override { return roll_on(main_, n); }
  float roll_aside(float n) override { return roll_on(aside_, n); }
  std::unique_ptr<Dice> look_ahead() const override { return std::make_unique<PlanDice>(*this); }

 private:
  using Stream = std::array<uint32_t, 4>;
  static void seed_stream(Stream& s, uint32_t seed) {
    uint64_t z = seed;
    for (uint32_t& word : s) {
      z += 0x9E3779B97F4A7C15ull;
      uint64_t x = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
      word = static_cast<uint32_t>(x ^ (x >> 31));
    }
  }
  static uint32_t rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
  static uint32_t next(Stream& s) {
    uint32_t result = rotl(s[1] * 5, 7) * 9;
    uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 11);
    return result;
  }
  static float roll_on(Stream& s, float n) {
    double r = static_cast<double>(next(s) >> 8) / 16777216.0;
    return static_cast<float>(std::floor(r * n) + 1);
  }
  Stream main_;
  Stream aside_;
};

bool same_hex(HexPosition a, PartyPosition b) { return party_position(a) == b; }

// Hex distance. Odd columns sit half a hex further north, so the diagonal
// less half the column, rounded up, runs straight across the columns.
int hex_distance(HexPosition a, HexPosition b) {
  auto slanted = [](HexPosition p) {
    return static_cast<long>(p.diagonal) - (static_cast<long>(p.column) + 1) / 2;
  };
  long dq = static_cast<long>(b.column) - static_cast<long>(a.column);
  long dr = slanted(b) - slanted(a);
  return static_cast<int>((std::labs(dq) + std::labs(dr) + std::labs(dq + dr)) / 2);
}

// Where a party that has left its route heads: the neighbour on the map
// nearest the route hex it was making for, the first in the order of the
// directions where two are as near.
const std::string* heading_back(HexPosition from, HexPosition target) {
  const Direction* best = nullptr;
  int best_distance = 0;
  for (const Direction& direction : kDirections) {
    HexPosition next = neighbour_of(from, direction);
    if (is_off_map(next)) continue;
    int distance = hex_distance(next, target);
    if (best == nullptr || distance < best_distance) {
      best = &direction;
      best_distance = distance;
    }
  }
  static const std::string kAnswers[] = {"N", "NE", "SE", "S", "SW", "NW"};
  return best == nullptr ? nullptr : &kAnswers[best->code - 1];
}

// The route's progress of one run: the route hex the party last stood on, or
// believes it stood on while it is lost.
class RouteFollower {
 public:
  explicit RouteFollower(const PlanRequest& request) : request_(request) {}

  // The answer for the day, from where the party believes it is. Nothing when
  // it believes it has arrived.
  const std::string* heading(PartyPosition at) {
    const std::vector<HexPosition>& route = request_.route;
    size_t last = route.size() - 1;
    if (!same_hex(route[at_], at)) {
      if (at_ < last && same_hex(route[at_ + 1], at)) {
        ++at_;
      } else {
        for (size_t j = last + 1; j-- > 0;) {
          if (same_hex(route[j], at)) {
            at_ = j;
            return at_ == last ? nullptr : &request_.headings[at_];
          }
        }
        // Every hex of a planned journey is a whole one, so its numbers cut
        // to whole ones lose nothing.
        return heading_back(whole_hex(at), route[std::min(at_ + 1, last)]);
      }
    }
    return at_ == last ? nullptr : &request_.headings[at_];
  }

  // Whether the party makes for the last hex of the route: a route that
  // passes its end hex earlier, or a loop back to the start, arrives only at
  // the end of the whole route.
  bool making_for_end() const { return at_ + 1 >= request_.route.size() - 1; }

 private:
  const PlanRequest& request_;
  size_t at_ = 0;
};

SimulatedParty starting_party(const PlanRequest& request, World world) {
  SimulatedParty party;
  GameState& s = party.state;
  s.position = party_position(request.route.front());
  s.saved_position = s.position;
  s.year = request.year;
  s.julian_day = request.julian_day;
  s.road.pace = request.pace;
  s.mounted.set(request.mounted);
  s.water_days = request.water_days;
  s.food_days = request.food_days;
  // The typed entry leaves the typed diagonal in `direction`, so the first day
  // is a day of travel.
  s.direction = Heading::toward(kDirections[0]);
  s.neighbour_lookup = false;
  lookup_hex(s, world, party.record);
  return party;
}

// Reads every terrain record the map can make the rules look at, so that the
// threads only ever read what is already kept.
void read_records_of_map(World world) {
  for (int column = 1; column <= kMapColumns; ++column) {
    for (int diagonal = 0; diagonal <= kMapDiagonals; ++diagonal) {
      if (is_off_map(column, diagonal)) continue;
      const TerrainRecord& record = world.terrain.read(world.map.cell(column, diagonal));
      if (is_marked(record)) world.terrain.read(record.next_record);
    }
  }
}

using Worker = DayKeeping;

RunResult play_run(const PlanRequest& request, World world, long run, Worker& worker) {
  uint32_t seed = run_seed(request.seed, run);
  std::unique_ptr<Dice> dice_made = request.make_dice ? request.make_dice(seed) : nullptr;
  PlanDice plan_dice(seed);
  Dice& dice = dice_made ? *dice_made : plan_dice;
  SimulatedParty party = starting_party(request, world);
  PlannedOverWater over_water(request.over_water);
  RouteFollower follower(request);
  const HexPosition destination = request.route.back();
  GameState& s = party.state;
  RunResult result;
  float lowest_water = s.water_days;
  int lowest_food = s.food_days;
  for (int day = 1; day <= kMostDays; ++day) {
    DayOutcome outcome = simulate_day(party, dice, world, over_water, worker);
    result.days = day;
    result.encounters += outcome.encounters;
    result.days_lost += outcome.lost ? 1 : 0;
    result.gales += outcome.gale ? 1 : 0;
    result.storms += outcome.storm ? 1 : 0;
    lowest_water = std::min(lowest_water, outcome.water_after_use);
    lowest_food = std::min(lowest_food, static_cast<int>(outcome.food_after_use));
    // Water found fills the skins to what the party set out with.
    if (outcome.water != WaterSource::kNone) {
      s.water_days = std::max(s.water_days, request.water_days);
    }
    const bool lost = s.road.lost;
    const std::string* answer = follower.heading(lost ? s.road.believed : s.position);
    if (answer == nullptr && lost) {
      // Lost parties that think they are there find that they are not.
      find_bearings(s, kBearingsAtPlace);
      answer = follower.heading(s.position);
    }
    if (answer == nullptr) answer = &request.headings.back();
    take_simulated_heading(party, world, *answer);
    if (follower.making_for_end() && same_hex(destination, s.position)) {
      result.arrived = true;
      break;
    }
  }
  result.water_needed =
      std::max(0, static_cast<int>(std::ceil(static_cast<double>(request.water_days) - lowest_water)));
  result.food_needed = std::max(0, request.food_days - lowest_food);
  return result;
}

Spread spread_of(std::vector<int> values) {
  std::sort(values.begin(), values.end());
  Spread spread;
  spread.min = values.front();
  spread.max = values.back();
  spread.p10 = percentile(values, 10);
  spread.median = percentile(values, 50);
  spread.p90 = percentile(values, 90);
  double sum = 0;
  for (int value : values) sum += value;
  spread.mean = sum / static_cast<double>(values.size());
  return spread;
}

}  // namespace

uint32_t run_seed(uint32_t seed, long run) {
  // splitmix64 of the seed and the run's number.
  uint64_t z = (static_cast<uint64_t>(seed) << 32 | static_cast<uint32_t>(run)) +
               0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return static_cast<uint32_t>(z ^ (z >> 32));
}

RunResult play_run(const PlanRequest& request, World world, long run) {
  Worker worker;
  return play_run(request, world, run, worker);
}

std::vector<RunResult> play_plan(const PlanRequest& request, World world, std::atomic<long>* done) {
  read_records_of_map(world);
  std::vector<RunResult> results(static_cast<size_t>(request.runs));
  std::atomic<long> next{0};
  constexpr long kBatch = 64;
  auto work = [&] {
    Worker worker;
    while (true) {
      long first = next.fetch_add(kBatch);
      if (first >= request.runs) return;
      long end = std::min(first + kBatch, request.runs);
      for (long run = first; run < end; ++run) {
        results[static_cast<size_t>(run)] = play_run(request, world, run, worker);
      }
      if (done != nullptr) done->fetch_add(end - first);
    }
  };
  unsigned jobs = std::max(1u, request.jobs);
  if (jobs == 1) {
    work();
    return results;
  }
  std::vector<std::thread> threads;
  for (unsigned i = 0; i < jobs; ++i) threads.emplace_back(work);
  for (std::thread& thread : threads) thread.join();
  return results;
}

int percentile(const std::vector<int>& sorted, int percent) {
  size_t n = sorted.size();
  size_t rank = (static_cast<size_t>(percent) * n + 99) / 100;
  return sorted[rank == 0 ? 0 : rank - 1];
}

PlanSummary summarise(const std::vector<RunResult>& results) {
  PlanSummary summary;
  summary.runs = static_cast<long>(results.size());
  std::vector<int> days, water, food, encounters, lost;
  double gales = 0, storms = 0;
  for (const RunResult& result : results) {
    encounters.push_back(result.encounters);
    lost.push_back(result.days_lost);
    gales += result.gales;
    storms += result.storms;
    if (result.gales > 0) ++summary.runs_with_gales;
    if (result.storms > 0) ++summary.runs_with_storms;
    if (!result.arrived) continue;
    ++summary.arrived;
    days.push_back(result.days);
    water.push_back(result.water_needed);
    food.push_back(result.food_needed);
  }
  if (results.empty()) return summary;
  summary.encounters = spread_of(encounters);
  summary.days_lost = spread_of(lost);
  summary.gales_mean = gales / static_cast<double>(results.size());
  summary.storms_mean = storms / static_cast<double>(results.size());
  if (days.empty()) return summary;
  summary.days = spread_of(days);
  std::sort(water.begin(), water.end());
  std::sort(food.begin(), food.end());
  summary.water_to_carry = percentile(water, 95);
  summary.food_to_carry = percentile(food, 95);
  return summary;
}

}  // namespace hexwend
