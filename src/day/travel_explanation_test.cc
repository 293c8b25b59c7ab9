/*
 * Checks the line that explains a day's miles, both its wording and where it is shown. Most cases
 * go through explain(), which builds a small world, plays the terrain, encounter, weather and
 * progress rules on fixed dice, and turns the steps they recorded into text. The dice are one
 * shared queue, so they are pushed in the order the rules draw them: encounter checks first, then
 * weather. The last test plays no rules but records a step by hand and prints the day's head with
 * the explanation off and on.
 */
#include "day/travel_explanation.h"

#include <gtest/gtest.h>

#include <functional>

#include "day/day_rules.h"
#include "day/over_water_question.h"
#include "day/turn_report.h"
#include "rules/encounters/encounter_checks.h"
#include "rules/movement/moves.h"
#include "rules/weather/weather.h"
#include "testing/test_world.h"

namespace hexwend {

namespace {

// The weather's dice after the encounter checks: sky, precipitation, the
// two wind dice, then the day and night temperature dice.
const std::initializer_list<float> kFair = {5, 1, 3, 4, 5, 5};
// Differs from kFair only in the precipitation roll, 100 in place of 1, which brings rain, and
// snow as well where the night freezes.
const std::initializer_list<float> kWet = {5, 100, 3, 4, 5, 5};
const std::initializer_list<float> kGaleAndWet = {5, 100, 6, 6, 5, 5};
// Lowest wind dice, which leave a boat becalmed at 5 miles; the two sixes above raise a gale.
const std::initializer_list<float> kCalm = {5, 1, 1, 1, 5, 5};

struct Day {
  const char* what;
  const char* description;
  float diagonal;  // 10 is warm (rain), 45 freezes at night (rain, then snow)
  std::function<void(GameState&)> setup;
  // How many dice the encounter checks draw before the weather's. It goes with the terrain in
  // these cases: 2 in mountains, 3 on plains, hills and heath, 6 in forest, 0 aboard a craft.
  int encounter_checks;
  // Copying an initializer_list does not copy its rolls; the named lists above last for the whole
  // program, so this stays valid.
  std::initializer_list<float> weather;
  const char* explanation;
};

// Plays the first rules of a day as the turn cycle runs them: terrain rules,
// weather and progress, on the fixture's fixed dice.
std::string explain(const Day& day) {
  TestWorld world({TerrainRecord::make(day.description)});
  world.place_party(10, day.diagonal);
  GameState& s = world.game.state;
  s.direction = Heading::from_code(1);
  s.julian_day = 1;
  // Runs after the defaults, so a case can replace them, as the stay does with the heading.
  if (day.setup) day.setup(s);
  world.game.record_buffer = TerrainRecord::make(day.description);
  for (int i = 0; i < day.encounter_checks; ++i) world.dice.push(5);
  for (float roll : day.weather) world.dice.push(roll);
  s.today.begin();
  apply_terrain_rules(world.game);
  count_encounters(s, world.dice);
  weather_step(s, world.dice);
  record_progress(world.game.state);
  // A roll left over means the encounter count was too high, and the weather then read the wrong
  // dice.
  EXPECT_EQ(world.dice.remaining(), 0u) << day.what;
  return travel_explanation(s);
}

// The hex figures fit a party that starts 15 miles in: 5 miles makes 20, and a stay leaves 15.
// Order matters, as steps follow the words of the description: FORE 10 then RIVE /2 gives 5, but
// RIVE /2 then FORE 10 gives 10, because the forest sets the miles afresh. When the first step
// only scales the miles, the line opens with the default 20. In the gale storm 20 is cut to 10, to
// 5, then by three, told as 1.6.
TEST(TravelExplanation, TellsWhatTheRulesDidToTheDaysMiles) {
  const Day days[] = {
      {"forest with river", "FOREst along a RIVEr", 10, nullptr, 6, kFair,
       "Travel: FORE 10, RIVE /2 = 5 miles, 20 of 30 in hex"},
      {"river then forest", "RIVEr through the FOREst", 10, nullptr, 6, kFair,
       "Travel: 20, RIVE /2, FORE 10 = 10 miles, on into the next hex"},
      {"pass after mountains", "MOUNtains crossed by a high PASS", 10, nullptr, 2, kFair,
       "Travel: MOUN 5, PASS x2 = 10 miles, on into the next hex"},
      {"pass before mountains", "PASS road climbing into the MOUNtains", 10, nullptr, 2, kFair,
       "Travel: 20, PASS x2, MOUN 5 = 5 miles, 20 of 30 in hex"},
      {"mounted cap", "Rolling PLAIns", 10, [](GameState& s) { s.mounted.set(true); }, 3, kFair,
       "Travel: PLAI 20, mounted x2, max 30 = 30 miles, on into the next hex"},
      {"mounted in mountains", "High MOUNtains", 10, [](GameState& s) { s.mounted.set(true); }, 2,
       kFair, "Travel: MOUN 5, mounted x2 = 10 miles, on into the next hex"},
      {"flight", "High MOUNtains", 10, [](GameState& s) { s.flying.set(true); }, 2, kFair,
       "Travel: MOUN 5, flight 30 = 30 miles, on into the next hex"},
      {"craft", "FATHoms deep, the open SEA,", 10,
       [](GameState& s) {
         s.over_water_answer = "Y";
         s.water_craft = true;
         // A mount adds no step aboard a craft: the expected line has neither "mounted x2" nor
         // "max 30".
         s.mounted.set(true);
       },
       0, kFair, "Travel: FATH boat 30, boat 30 = 30 miles, on into the next hex"},
      {"craft in a calm", "FATHoms deep, the open SEA,", 10,
       [](GameState& s) {
         s.over_water_answer = "Y";
         s.water_craft = true;
       },
       0, kCalm, "Travel: FATH boat 30, becalmed 5 = 5 miles, 20 of 30 in hex"},
      {"under water", "FATHoms deep, the open SEA,", 10,
       [](GameState& s) {
         s.over_water_answer = "N";
         // Travel below undoes the weather's cuts, so 20 / 3 stands, told as 6.6. Those cuts fold
         // to "..." only because the line would otherwise pass 80 columns; the river then forest
         // case fits and keeps its overruled steps in view.
         s.underwater = true;
       },
       6, kGaleAndWet,
       "Travel: 20, FATH swim /3, ..., no weather below = 6.6 miles, 22 of 30 in hex"},
      {"rain", "Green HILLs", 10, nullptr, 3, kWet,
       "Travel: HILL 10, rain /2 = 5 miles, 20 of 30 in hex"},
      {"rain then snow", "Green HILLs", 45, nullptr, 3, kWet,
       "Travel: HILL 10, rain /2, snow /2 = 2.5 miles, 18 of 30 in hex"},
      {"gale storm", "Rolling PLAIns", 10, nullptr, 3, kGaleAndWet,
       "Travel: PLAI 20, gale /2, rain /2, storm /3 = 1.6 miles, 17 of 30 in hex"},
      {"a stay", "Rolling PLAIns", 10, [](GameState& s) { s.direction = Heading::stay(); }, 3,
       kFair, "Travel: PLAI 20, stayed 0 = 0 miles, 15 of 30 in hex"},
      {"no keyword", "Open heath", 10, nullptr, 3, kFair,
       "Travel: 20 = 20 miles, on into the next hex"},
  };
  for (const Day& day : days) EXPECT_EQ(explain(day), day.explanation) << day.what;
}

// Every occurrence of a word applies again, so a description can pile up
// more steps than a line holds: the middle gives way, the first figure, the
// last steps and the result stay.
TEST(TravelExplanation, ALongDayFitsInEightyColumns) {
  // Nine times ", RIVE /2" is 81 characters by itself. No later step sets the miles outright, so
  // there is nothing moot to fold and the steps after FORE 10 have to be dropped one by one. Nine
  // halvings divide the 10 miles by 512, which is why the day ends at 0 miles.
  Day day{"a river named over and over",
          "FOREst, RIVE RIVE RIVE RIVE RIVE RIVE RIVE RIVE RIVE",
          45,
          [](GameState& s) { s.mounted.set(true); },
          6,
          kGaleAndWet,
          ""};
  std::string line = explain(day);
  EXPECT_LE(line.size(), 80u) << line;
  // rfind with position 0 matches only at the start, so this is a test of the prefix.
  EXPECT_EQ(line.rfind("Travel: FORE 10, ..., ", 0), 0u) << line;
  EXPECT_NE(line.find("storm /3 = 0 miles, 15 of 30 in hex"), std::string::npos) << line;
}

TEST(TravelExplanation, StandsUnderTheTravelLineOnTheScreenOnly) {
  for (bool explain_travel : {false, true}) {
    TestWorld world({TerrainRecord::make("Rolling PLAIns")});
    world.game.explain_travel = explain_travel;
    world.game.state.transcript_answer = "Y";
    world.game.state.daily_miles = 20;
    world.game.state.hex_miles = 5;
    // Stands in for the terrain rules, which do not run here; the line is built from this step and
    // the miles set above.
    world.game.state.today.miles(MilesCause::kTerrainSets, 20, "PLAI");
    world.game.transcript.open(world.files, "trip.txt");
    DayHead head;
    take_day_head(world.game.state, world.game.explain_travel, head);
    ReportOut out(world.console, world.game.transcript);
    report_head(head, out);
    world.game.transcript.close();
    const std::vector<std::string>& screen = world.terminal.screen();
    ASSERT_GE(screen.size(), 2u);
    // One more line follows in the head, so TRAVEL is second from the end, or third when the
    // explanation sits between them.
    size_t travel = screen.size() - (explain_travel ? 3 : 2);
    EXPECT_EQ(screen[travel].rfind("TRAVEL: ", 0), 0u) << screen[travel];
    if (explain_travel) {
      EXPECT_EQ(screen[travel + 1], "Travel: PLAI 20 = 20 miles, 5 of 30 in hex");
    }
    // Checked with the explanation on as well, so it is kept out of the transcript even when the
    // screen shows it.
    EXPECT_EQ(world.files.contents["trip.txt"].find("PLAI 20"), std::string::npos);
  }
}

}  // namespace

}  // namespace hexwend
