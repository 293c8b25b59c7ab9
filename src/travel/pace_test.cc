#include "travel/pace.h"

#include <gtest/gtest.h>

#include <string>

#include "game/travel_explanation.h"
#include "map/moves.h"
#include "testing/test_world.h"
#include "travel/terrain_rules.h"
#include "weather/weather.h"

namespace {

constexpr int16_t kSummerDay = 200;  // rain above 33, warm enough never to snow

struct Weather {
  float precipitation = 1;  // 100 rains
  float wind_first = 1;
  float wind_second = 2;  // 6 and 6 make a gale
};

struct PacedDay {
  float miles;
  float advance;
};

// One day's miles as the day makes them: terrain rules, weather, pace and
// the progress step that cuts them to tenths.
PacedDay day_at_pace(const char* description, Pace pace, bool mounted, bool stay,
                     const Weather& weather, const char* over_water = "") {
  TestWorld world({TerrainRecord::make(description)});
  GameState& s = world.game.state;
  world.place_party(20, 45);
  world.game.record_buffer = TerrainRecord::make(description);
  s.julian_day = kSummerDay;
  s.mounted = mounted ? 1 : 0;
  s.direction = stay ? 0 : 3;
  s.road.pace = pace;
  if (*over_water) world.type({over_water});
  world.dice_results({1, weather.precipitation, weather.wind_first, weather.wind_second, 1, 1});
  s.today.begin();
  apply_terrain_rules(world.game);
  weather_step(s, world.dice, world.game.world.calendar);
  apply_pace(s);
  record_progress(world.game);
  EXPECT_EQ(world.dice.remaining(), 0u) << description;
  return {s.daily_miles, s.advance};
}

TEST(PaceTest, MultipliesTheMilesTheDayHasMadeBeforeTheyAreCut) {
  const Weather fair, rain{.precipitation = 100}, gale{.wind_first = 6, .wind_second = 6};
  static const struct {
    const char* what;
    const char* description;
    bool mounted, stay;
    Weather weather;
    const char* over_water;
    float slow, normal, fast, forced;
  } cases[] = {
      {"plains", "Open PLAINS", false, false, fair, "", 13.3f, 20, 26.6f, 30},
      {"forest", "Dark FOREst", false, false, fair, "", 6.6f, 10, 13.3f, 15},
      {"mountains", "High MOUNtains", false, false, fair, "", 3.3f, 5, 6.6f, 7.5f},
      {"mounted in hills", "Rolling HILLs", true, false, fair, "", 13.3f, 20, 26.6f, 30},
      {"mounted, held to 30", "Open PLAINS", true, false, fair, "", 20, 30, 40, 45},
      {"rain", "Open PLAINS", false, false, rain, "", 6.6f, 10, 13.3f, 15},
      {"gale", "Open PLAINS", false, false, gale, "", 6.6f, 10, 13.3f, 15},
      {"stay", "Open PLAINS", false, true, fair, "", 0, 0, 0, 0},
      {"under water", "Deep FATHoms of SEA,", false, false, fair, "N", 6.6f, 6.6f, 6.6f, 6.6f},
  };
  for (const auto& c : cases) {
    float by_pace[] = {c.slow, c.normal, c.fast, c.forced};
    Pace paces[] = {Pace::kSlow, Pace::kNormal, Pace::kFast, Pace::kForced};
    for (int i = 0; i < 4; ++i) {
      PacedDay day = day_at_pace(c.description, paces[i], c.mounted, c.stay, c.weather, c.over_water);
      EXPECT_FLOAT_EQ(day.miles, by_pace[i]) << c.what << " at " << pace_factor(paces[i]).word;
    }
  }
}

TEST(PaceTest, NormalPaceRecordsNoStepAndTheOthersExplainTheirFactor) {
  static const struct {
    Pace pace;
    const char* step;  // empty: no step of its own
  } cases[] = {{Pace::kNormal, ""}, {Pace::kSlow, "slow x2/3"}, {Pace::kFast, "fast x4/3"},
               {Pace::kForced, "forced x3/2"}};
  for (const auto& c : cases) {
    GameState s;
    s.daily_miles = 20;
    s.direction = 1;
    s.road.pace = c.pace;
    apply_pace(s);
    std::string line = travel_explanation(s);
    if (*c.step == '\0') {
      EXPECT_TRUE(s.today.miles_steps.empty()) << line;
      EXPECT_EQ(s.daily_miles, 20);
    } else {
      EXPECT_NE(line.find(std::string("20, ") + c.step + " = "), std::string::npos) << line;
    }
  }
}

TEST(PaceTest, AForcedMarchTiresAndASlowDayOrAStayRests) {
  static const struct {
    Pace pace;
    bool stay, underwater;
    int16_t before, after;
  } cases[] = {
      {Pace::kForced, false, false, 0, 1},  {Pace::kForced, false, false, 4, 5},
      {Pace::kSlow, false, false, 2, 1},    {Pace::kSlow, false, false, 0, 0},
      {Pace::kNormal, false, false, 2, 2},  {Pace::kFast, false, false, 2, 2},
      {Pace::kForced, true, false, 3, 2},   {Pace::kNormal, true, false, 0, 0},
      {Pace::kForced, false, true, 3, 3},   // under water the pace does nothing
      {Pace::kForced, false, false, 32767, 32767},
  };
  for (const auto& c : cases) {
    GameState s;
    s.daily_miles = c.stay ? 0 : 20;
    if (c.stay) s.today.miles(MilesCause::kStay, 0);
    s.underwater = c.underwater ? 1 : 0;
    s.road.pace = c.pace;
    s.road.fatigue = c.before;
    apply_pace(s);
    EXPECT_EQ(s.road.fatigue, c.after) << pace_factor(c.pace).word << " from " << c.before
                                       << (c.stay ? " staying" : "");
  }
}

TEST(PaceTest, AnswersNameAPaceInAnyCaseOrByAPrefixOfItsOwn) {
  static const struct {
    const char* answer;
    std::optional<Pace> pace;
  } cases[] = {
      {"SLOW", Pace::kSlow},     {"s", Pace::kSlow},       {"Norm", Pace::kNormal},
      {"N", Pace::kNormal},      {"FA", Pace::kFast},      {"fast", Pace::kFast},
      {"FO", Pace::kForced},     {"forced", Pace::kForced}, {"F", std::nullopt},
      {"", std::nullopt},        {"FASTER", std::nullopt}, {"run", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(pace_for_answer(c.answer), c.pace) << c.answer;
}

}  // namespace
