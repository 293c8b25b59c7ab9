#include "worldtool/planner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/memory_files.h"
#include "testing/tiny_world.h"
#include "world/hex_map.h"
#include "world/terrain_file.h"
#include "world/world_description.h"

namespace hexwend {

namespace {

// A die that rolls 1 on every throw: a calm, clear, dry sky every day, water
// found at every check, and every encounter check met.
class OnesDice : public Dice {
 public:
  float roll(float) override { return 1; }
  std::unique_ptr<Dice> look_ahead() const override { return std::make_unique<OnesDice>(); }
};

std::unique_ptr<Dice> ones(uint32_t) { return std::make_unique<OnesDice>(); }

// The tiny world's plains everywhere, with the world's words from `words`.
struct Plains {
  MemoryFiles files;
  HexMap map;
  std::unique_ptr<TerrainFile> terrain;
  WorldDescription words;

  explicit Plains(const std::string& description = "") {
    std::string bytes;
    for (const TerrainRecord& record : tiny_world_records()) bytes += record.encode();
    files.contents[kTerrainFileName] = bytes;
    terrain = std::make_unique<TerrainFile>(TerrainFile::open(files).value());
    for (int c = 1; c <= kMapColumns; ++c) {
      for (int d = 1; d <= kMapDiagonals; ++d) map.set(c, d, tiny_world::kPlains);
    }
    WorldDescriptionRead read = parse_world_description(description);
    EXPECT_TRUE(read.problems.empty());
    words = read.description;
  }
  World world() { return World{map, *terrain, words}; }
};

// A route due north from column 20, diagonal 40, crossing `hexes` hexes.
PlanRequest northwards(int hexes) {
  PlanRequest request;
  request.route.push_back({20, 40});
  for (int i = 1; i <= hexes; ++i) {
    request.route.push_back({20, 40 - i});
    request.headings.push_back("N");
  }
  return request;
}

// On plains under a calm sky a party at normal pace makes 20 miles a day:
// from the 15 miles it starts with in its hex, each day carries it into the
// next. At slow pace (13.3 miles) it needs two days a hex after the first.
// Its water is checked only once it has less than a week left, and each find
// fills it up again; food runs down a day a day.
TEST(Planner, PlainsUnderACalmSkyGiveExactFigures) {
  struct Case {
    Pace pace;
    bool mounted;
    float water;
    int days;
    int water_to_carry;
  };
  const Case cases[] = {
      {Pace::kNormal, false, 16, 12, 10},  // 16 days down to 6 on day 10, then found
      {Pace::kNormal, false, 5, 12, 1},    // found every day from the first
      {Pace::kNormal, true, 16, 12, 10},   // mounts ride no further than a hex a day
      {Pace::kSlow, false, 16, 23, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("pace " + std::to_string(static_cast<int>(c.pace)) + ", water " +
                 std::to_string(c.water));
    Plains plains;
    PlanRequest request = northwards(12);
    request.runs = 50;
    request.pace = c.pace;
    request.mounted = c.mounted;
    request.water_days = c.water;
    request.food_days = 16;
    request.make_dice = ones;
    PlanSummary summary = summarise(play_plan(request, plains.world()));
    EXPECT_EQ(summary.runs, 50);
    EXPECT_EQ(summary.arrived, 50);
    ASSERT_TRUE(summary.days.has_value());
    EXPECT_EQ(summary.days->min, c.days);
    EXPECT_EQ(summary.days->max, c.days);
    EXPECT_EQ(summary.days->mean, c.days);
    EXPECT_EQ(summary.water_to_carry, c.water_to_carry);
    EXPECT_EQ(summary.food_to_carry, c.days);
    EXPECT_EQ(summary.encounters.mean, 3 * c.days) << "three checks a day on plains, each met";
    EXPECT_EQ(summary.days_lost.mean, 0) << "a world without lost lines never strays";
    EXPECT_EQ(summary.gales_mean, 0);
    EXPECT_EQ(summary.storms_mean, 0);
  }
}

// The tiny world's open sea, columns 12 to 14, crossed westwards from the
// plains of column 11 to the beach of column 15: the plan's answer to the
// deep-water question decides how.
TEST(Planner, TheOverWaterAnswerDecidesHowDeepWaterIsCrossed) {
  Plains plains;
  for (int d = 1; d <= kMapDiagonals; ++d) {
    for (int c = 12; c <= 14; ++c) plains.map.set(c, d, tiny_world::kSea);
    plains.map.set(15, d, tiny_world::kBeach);
  }
  PlanRequest request;
  request.route = {{11, 20}, {12, 20}, {13, 19}, {14, 19}, {15, 18}};
  request.headings = {"SW", "NW", "SW", "NW"};
  request.runs = 10;
  request.make_dice = ones;
  request.over_water = "Y";
  PlanSummary by_boat = summarise(play_plan(request, plains.world()));
  request.over_water = "N";
  PlanSummary under_water = summarise(play_plan(request, plains.world()));
  ASSERT_EQ(by_boat.arrived, 10);
  ASSERT_EQ(under_water.arrived, 10);
  EXPECT_NE(by_boat.days->mean, under_water.days->mean);
  // Under water the party looks for no water, so it drinks what it carries
  // from the first day to the last.
  EXPECT_EQ(under_water.water_to_carry, under_water.days->max);
  EXPECT_GT(under_water.encounters.mean, by_boat.encounters.mean)
      << "six checks a day under water, none worth a roll on a boat";
}

bool same_runs(const std::vector<RunResult>& a, const std::vector<RunResult>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const RunResult& x = a[i];
    const RunResult& y = b[i];
    if (x.arrived != y.arrived || x.days != y.days || x.water_needed != y.water_needed ||
        x.food_needed != y.food_needed || x.encounters != y.encounters ||
        x.days_lost != y.days_lost || x.gales != y.gales || x.storms != y.storms) {
      return false;
    }
  }
  return true;
}

// Each run's seed comes from the plan's seed and the run's number, so the
// threads that play the runs change nothing.
TEST(Planner, TheSameSeedGivesTheSameRunsOnAnyNumberOfThreads) {
  Plains plains("lost = 20\nforage = 30 1\n");
  PlanRequest request = northwards(25);
  request.runs = 700;  // not a whole number of the threads' batches
  request.seed = 42;
  request.jobs = 1;
  std::vector<RunResult> one = play_plan(request, plains.world());
  request.jobs = 4;
  std::vector<RunResult> four = play_plan(request, plains.world());
  EXPECT_TRUE(same_runs(one, four));
  request.seed = 43;
  EXPECT_FALSE(same_runs(one, play_plan(request, plains.world())));
  PlanSummary summary = summarise(one);
  EXPECT_GT(summary.days_lost.mean, 0) << "a party on these plains strays at times";
  EXPECT_GT(summary.arrived, 0) << "and finds its way back at times";
  EXPECT_LT(summary.arrived, 700) << "a plain has no place to find the bearings at";
}

TEST(Planner, PercentilesAreNearestRank) {
  const std::vector<int> ten = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  EXPECT_EQ(percentile(ten, 10), 1);
  EXPECT_EQ(percentile(ten, 50), 5);
  EXPECT_EQ(percentile(ten, 90), 9);
  EXPECT_EQ(percentile(ten, 95), 10);
  EXPECT_EQ(percentile(ten, 100), 10);
  EXPECT_EQ(percentile({7}, 10), 7);
  EXPECT_EQ(percentile({7}, 95), 7);
}

TEST(Planner, RunSeedsDifferByRunAndByPlan) {
  EXPECT_NE(run_seed(1, 0), run_seed(1, 1));
  EXPECT_NE(run_seed(1, 0), run_seed(2, 0));
  EXPECT_EQ(run_seed(5, 9), run_seed(5, 9));
}

}  // namespace

}  // namespace hexwend
