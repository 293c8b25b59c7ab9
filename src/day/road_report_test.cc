/*
 * Tests the road rules from three sides: the miles each pace gives, the lines and log fields made
 * from the road state, and whole journeys played from a seed. The pace tests run the day's steps
 * by hand, on scripted dice or on a bare state. The report tests set the state directly and read
 * the terminal or the log text. The journey tests play through start-up and full days on a real
 * die, so they also cover how the road's rolls sit beside the other rolls.
 */
#include "day/road_report.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "day/over_water_question.h"
#include "day/party_setup.h"
#include "day/seeded_journey_test.h"
#include "day/startup.h"
#include "day/travel_explanation.h"
#include "day/turn_cycle.h"
#include "rules/movement/moves.h"
#include "testing/test_world.h"
#include "rules/travel/pace.h"
#include "rules/weather/weather.h"

namespace hexwend {

namespace {

constexpr int16_t kSummerDay = 200;  // rain above 33, warm enough never to snow

// The weather rolls of one day. The defaults give a dry day without a gale, so a case names just
// the rolls it changes.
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
  s.mounted = KeptSwitch<int16_t>::from_number(mounted ? 1 : 0);
  s.direction = Heading::from_code(stay ? 0 : 3);
  s.road.pace = pace;
  if (*over_water) world.type({over_water});
  // The results lie in the order the day asks for them, the three weather rolls in places two to
  // four. The check of remaining() below fails when the steps ask for fewer than six.
  world.dice_results({1, weather.precipitation, weather.wind_first, weather.wind_second, 1, 1});
  s.today.begin();
  // The order of the steps decides the result: the pace multiplies what terrain and weather have
  // left, and the cut to tenths comes last. Plains in rain at fast pace go from 20 to 10, to
  // 13.33, to 13.3.
  apply_terrain_rules(world.game);
  weather_step(s, world.dice, world.game.world.calendar);
  apply_pace(s);
  record_progress(world.game.state);
  EXPECT_EQ(world.dice.remaining(), 0u) << description;
  return {s.daily_miles, static_cast<float>(s.advance)};
}

TEST(PacedDayTest, MultipliesTheMilesTheDayHasMadeBeforeTheyAreCut) {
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
    // Must keep the order of by_pace, since one index walks both arrays.
    Pace paces[] = {Pace::kSlow, Pace::kNormal, Pace::kFast, Pace::kForced};
    for (int i = 0; i < 4; ++i) {
      PacedDay day = day_at_pace(c.description, paces[i], c.mounted, c.stay, c.weather, c.over_water);
      EXPECT_FLOAT_EQ(day.miles, by_pace[i]) << c.what << " at " << pace_factor(paces[i]).word;
    }
  }
}

TEST(PacedDayTest, NormalPaceRecordsNoStepAndTheOthersExplainTheirFactor) {
  static const struct {
    Pace pace;
    const char* step;  // empty: no step of its own
  } cases[] = {{Pace::kNormal, ""}, {Pace::kSlow, "slow x2/3"}, {Pace::kFast, "fast x4/3"},
               {Pace::kForced, "forced x3/2"}};
  for (const auto& c : cases) {
    // A bare state is enough, because apply_pace works on the state alone. The step it records is
    // what travel_explanation spells out, as in "20, slow x2/3 = ".
    GameState s;
    s.daily_miles = 20;
    s.direction = Heading::from_code(1);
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


// Stands the party on (81, 7), one column away from the (82, 7) that the tests make it believe in,
// so a report of the true hex in place of the believed one would fail.
class RoadReportTest : public ::testing::Test {
 protected:
  RoadReportTest() : world({TerrainRecord::make("Dark FOREst")}) { world.place_party(81, 7); }

  // The screen's lines, without the empty one the cursor stands on.
  std::vector<std::string> lines() {
    ReportOut out(world.console, world.game.transcript);
    report_on_the_road(world.game.state, out);
    std::vector<std::string> shown = world.terminal.screen();
    if (!shown.empty() && shown.back().empty()) shown.pop_back();
    return shown;
  }

  TestWorld world;
  // Bound to a part of world, so it has to be declared after it.
  GameState& state = world.game.state;
};

TEST_F(RoadReportTest, ANormalDayOfAWorldWithoutTheRulesShowsNothing) {
  EXPECT_TRUE(lines().empty());
}

TEST_F(RoadReportTest, ThePaceTheFatigueTheBeliefAndTheFoodFound) {
  state.road = {
      .pace = Pace::kForced, .fatigue = 2, .lost = true, .veer = Veer::kLeft, .believed = {82, 7}};
  // The party foraged and came back with nothing: 0 still prints a line, where an unset value
  // prints none.
  state.today.road.foraged = 0;
  // "PACE: FORCED MARCH" is 18 characters long, so four spaces bring FATIGUE to column 23.
  std::vector<std::string> expected = {"PACE: FORCED MARCH    FATIGUE: 2",
                                       "LOST: the party believes it is at D 4 48",
                                       "FORAGING: nothing found"};
  EXPECT_EQ(lines(), expected);
}

TEST_F(RoadReportTest, FatigueShowsAtNormalPaceUntilItIsGone) {
  state.road.fatigue = 1;
  state.today.road.foraged = 3;
  // Setting it is what brings the bearings line; the word itself does not appear there.
  state.today.road.bearings = "place";
  std::vector<std::string> expected = {"PACE: NORMAL          FATIGUE: 1",
                                       "The party finds its bearings.",
                                       "FORAGING: 3 days of food found"};
  EXPECT_EQ(lines(), expected);
}

TEST_F(RoadReportTest, TheDayLineCarriesTheRoadAndWhereALostPartyBelievesItIs) {
  state.road = {
      .pace = Pace::kSlow, .fatigue = 1, .lost = true, .veer = Veer::kLeft, .believed = {82, 7}};
  state.today.road.foraged = 2;
  JourneyText line;
  add_road_fields(line, world.game.state);
  EXPECT_EQ(line.text(),
            ",\"pace\":\"slow\",\"fatigue\":1,\"lost\":true,\"believed_map_column\":\"D4\","
            "\"believed_map_diagonal\":48,\"believed_column\":82,\"believed_diagonal\":7,"
            "\"foraged\":2");
  // With the party no longer lost, the four believed fields drop out, while foraged stays and
  // reads 0.
  state.road = {};
  state.today.road.foraged.reset();
  JourneyText rested;
  add_road_fields(rested, world.game.state);
  EXPECT_EQ(rested.text(), ",\"pace\":\"normal\",\"fatigue\":0,\"lost\":false,\"foraged\":0");
}

// A journey through a forest on the real two-stream die, with and without
// the world's lost and forage lines: the rolls of the road go on the second
// die, so the weather, the miles, the encounters and the route stay as they
// were, and only the food found differs.
// A forest by a hill, played on seed 77 with the lost and forage lines given.
SeededJourney road_journey(const std::string& world_lines) {
  // Without world lines there is no WORLD.DAT at all, rather than an empty one.
  std::map<std::string, std::string> world;
  if (!world_lines.empty()) world["WORLD.DAT"] = world_lines;
  return SeededJourney(77, "Dark FOREst by a HILL", world);
}

TEST(RoadJourneyTest, LostAndForageRollsLeaveTheWeatherAndEncountersOfAJourney) {
  // A lost chance of 0 keeps the party on its route, for straying would change the positions by
  // which the days are compared. That leaves foraging as the one rule that may make a difference.
  SeededJourney without = road_journey(""), with = road_journey("lost FORE = 0\nlost = 0\nforage FORE = 50 1d4\n");
  std::vector<SeededJourney::Day> plain = without.play(40);
  EXPECT_TRUE(plain == with.play(40));
  EXPECT_EQ(without.foraged, 0);
  EXPECT_GT(with.foraged, 0);
  // Both journeys start with 1000 days of food and eat alike, so the gap between them is exactly
  // what was foraged.
  EXPECT_EQ(with.game.state.food_days, without.game.state.food_days + with.foraged);
  EXPECT_FALSE(with.game.state.road.lost);
}

TEST(RoadJourneyTest, ALostPartyStraysFromTheWayTypedAndKnowsTwoPositions) {
  SeededJourney journey = road_journey("lost = 100\n");
  journey.play(6);
  const GameState& s = journey.game.state;
  EXPECT_TRUE(s.road.lost);
  EXPECT_NE(s.road.veer, Veer::kNone);
  // Either coordinate may be the one that differs, since a stray can leave the other unchanged.
  EXPECT_TRUE(s.road.believed.column != s.position.column ||
              s.road.believed.diagonal != s.position.diagonal);
  EXPECT_NE(journey.terminal.screen_text().find("LOST: the party believes it is at "),
            std::string::npos);
}

}  // namespace

}  // namespace hexwend
