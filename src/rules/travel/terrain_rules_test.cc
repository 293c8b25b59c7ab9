#include "rules/travel/terrain_rules.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "rules/travel/terrain_keywords.h"
#include "world/terrain_record.h"
#include "world/travel_words.h"

namespace hexwend {

namespace {

// The answers to the over-water question, given in turn, and the times it
// was asked.
class ScriptedOverWater : public OverWaterAnswer {
 public:
  void give(std::string answer) { answers_.push_back(std::move(answer)); }
  std::string answer() override {
    ++asked;
    if (answers_.empty()) {
      ADD_FAILURE() << "the over-water question asked with no answer left";
      return "";
    }
    std::string given = std::move(answers_.front());
    answers_.pop_front();
    return given;
  }
  size_t left() const { return answers_.size(); }

  int asked = 0;

 private:
  std::deque<std::string> answers_;
};

class TerrainRulesTest : public ::testing::Test {
 protected:
  TerrainRulesTest() { state.direction = Heading::from_code(1); }

  // Sets the party's hex, its description as the terrain file holds it. The
  // rules roll no die: the day's checks are only counted here and rolled
  // later in the day.
  void day_in(const std::string& text) { description = TerrainRecord::make(text).description; }
  void apply_rules() { apply_terrain_rules(state, description, ask); }

  GameState state;
  std::string description;
  ScriptedOverWater ask;
};

struct ScanCase {
  std::string description;
  float daily_miles;
  float encounter_checks;
  float water_chance;
  int16_t rain_threshold_adjust;
  float water_days;
};

TEST_F(TerrainRulesTest, KeywordsOfTheDescriptionSetTheDay) {
  const ScanCase cases[] = {
      {"Open grassland with scattered farms", 20, 3, 15, 0, 16},
      {"dense old forest", 10, 6, 25, -15, 16},
      {"Plains rising to mountains", 20, 3, 20, 0, 16},
      {"Mountains falling to plains", 20, 3, 20, -15, 16},
      {"Smoking volcano", 5, 2, 25, -15, 16},
      {"Mountains with a high pass", 10, 2, 25, -15, 16},
      {"A pass into the mountains", 5, 2, 25, -15, 16},
      {"Plains, a pass", 20, 3, 20, 0, 16},
      {"Forest along a river", 5, 6, 100, -15, 16},
      {"River through a forest", 10, 6, 25, -15, 16},
      {"Desert and more desert", 10, 3, 1, 15, 14},
      {"Rocky coast by the sea, windy", 20, 3, 0, 0, 16},
      {"Rocky coast by the sea and cliffs", 20, 3, 15, 0, 16},
      {"Stormy seas", 20, 3, 15, 0, 16},
      {"Grey ocean", 20, 3, 0, 0, 16},
      {"Still blue lake", 20, 3, 100, 0, 16},
      {"Reed swamp", 10, 6, 100, 0, 16},
      {"Green hills", 10, 3, 15, 0, 16},
      {"Brigand holds", 10, 3, 15, 19, 15},
      {std::string(66, ' ') + "HILL", 10, 3, 15, 0, 16},
  };
  for (const ScanCase& c : cases) {
    state.water_days = 16;
    day_in(c.description);

    apply_rules();

    EXPECT_FLOAT_EQ(state.daily_miles, c.daily_miles) << c.description;
    EXPECT_FLOAT_EQ(state.encounter_checks, c.encounter_checks) << c.description;
    EXPECT_FLOAT_EQ(state.water_chance, c.water_chance) << c.description;
    EXPECT_EQ(state.rain_threshold_adjust, c.rain_threshold_adjust) << c.description;
    EXPECT_FLOAT_EQ(state.water_days, c.water_days) << c.description;
  }
  EXPECT_EQ(ask.asked, 0) << "no deep water, no question";
}

// Deep water first, so that the day is a crossing and only the hills can take
// the craft away again (a day without deep water comes ashore anyway).
TEST_F(TerrainRulesTest, LandKeywordsTakeTheWaterCraftAway) {
  state.water_craft = true;
  day_in("FATHoms off green hills");

  apply_rules();

  EXPECT_EQ(state.water_craft, 0);
  EXPECT_EQ(ask.asked, 0) << "a party with a craft is not asked";
}

TEST_F(TerrainRulesTest, DeepWaterByCraft) {
  state.mounted.set(true);
  day_in("Deep water, forty fathoms");
  ask.give("Y");

  apply_rules();

  EXPECT_EQ(ask.asked, 1);
  EXPECT_EQ(state.over_water_answer, "Y");
  EXPECT_EQ(state.water_craft, 1);
  EXPECT_EQ(state.underwater, 0);
  EXPECT_EQ(state.mounted.number(), 0);
  EXPECT_EQ(state.daily_miles, 30);
  EXPECT_EQ(state.encounter_checks, 0.1f);
}

TEST_F(TerrainRulesTest, DeepWaterUnderWater) {
  day_in("Deep water, forty fathoms");
  ask.give("N");

  apply_rules();

  EXPECT_EQ(state.over_water_answer, "N");
  EXPECT_EQ(state.water_craft, 0);
  EXPECT_EQ(state.underwater, 1);
  EXPECT_EQ(state.encounter_checks, 6);
  EXPECT_EQ(state.daily_miles, static_cast<float>(20.0 / 3.0));
}

TEST_F(TerrainRulesTest, AnyOtherAnswerCrossesByCraft) {
  day_in("Deep water, forty fathoms");
  ask.give("MAYBE");

  apply_rules();

  EXPECT_EQ(state.over_water_answer, "MAYBE");
  EXPECT_EQ(state.water_craft, 1);
  EXPECT_EQ(state.underwater, 0);
  EXPECT_EQ(state.daily_miles, 30);
}

// A day without deep water is no crossing, whatever the kept answer: the craft
// stays behind and a party the answer sent under water comes up. Only a dive
// chosen in the help menu stays on.
TEST_F(TerrainRulesTest, ADayWithoutDeepWaterEndsTheCrossing) {
  struct Case {
    std::string answer;  // to the question on the deep water of the day before
    bool menu_dive;      // then a day ashore, and option 11 of the help menu
    std::string land;
    int16_t water_craft;
    float underwater;
    float daily_miles;
  } cases[] = {
      {"Y", false, "Grassy plains", 0, 0, 20},
      {"Y", false, "Heath and dunes", 0, 0, 20},  // no land word clears the craft
      {"Y", false, "Sea cliffs above the surf", 0, 0, 20},
      {"N", false, "Pine forest down to the shore", 0, 0, 10},
      {"MAYBE", false, "Heath and dunes", 0, 0, 20},
      {"N", true, "Heath and dunes", 0, 1, 20},
      {"Y", true, "Heath and dunes", 0, 1, 20},
      {"MAYBE", true, "Heath and dunes", 0, 1, 20},
  };
  for (const Case& c : cases) {
    std::string label = c.answer + (c.menu_dive ? " and a dive, then " : ", then ") + c.land;
    state = GameState{};
    state.direction = Heading::from_code(1);
    day_in("Deep water, forty fathoms");
    ask.give(c.answer);
    apply_rules();
    if (c.menu_dive) {
      day_in(c.land);
      apply_rules();
      ASSERT_EQ(state.underwater, 0) << label;
      state.underwater = true;  // as option 11 of the help menu leaves them
      state.underwater_by_menu = true;
    }

    day_in(c.land);
    apply_rules();

    EXPECT_EQ(state.water_craft, c.water_craft) << label;
    EXPECT_EQ(state.underwater, c.underwater) << label;
    EXPECT_EQ(state.daily_miles, c.daily_miles) << label;
    EXPECT_EQ(state.over_water_answer, c.answer) << label << ": the answer is kept";
  }
  EXPECT_EQ(ask.left(), 0u);
}

// The answer still decides the next deep water without asking again, and the
// day after it the party is ashore as before.
TEST_F(TerrainRulesTest, TheKeptAnswerCrossesTheNextDeepWater) {
  for (const std::string answer : {"Y", "N"}) {
    state = GameState{};
    state.direction = Heading::from_code(1);
    day_in("Deep water, forty fathoms");
    ask.give(answer);
    apply_rules();
    day_in("Grassy plains");
    apply_rules();

    day_in("Deep water, forty fathoms");
    apply_rules();
    EXPECT_EQ(state.water_craft, answer == "Y" ? 1 : 0) << answer;
    EXPECT_EQ(state.underwater, answer == "N" ? 1 : 0) << answer;
    EXPECT_EQ(ask.left(), 0u) << answer << ": no question the second time";
  }
}

// The menu's dive counts only while its switch stays on: once a landing has
// turned it off, a later dive because of the answer ends on land as any other.
TEST_F(TerrainRulesTest, AMenuDiveEndedByALandingIsForgotten) {
  state.underwater_by_menu = true;  // left by a dive in the help menu
  state.underwater = false;             // as a landing beach or harbour leaves it

  day_in("Deep water, forty fathoms");
  ask.give("N");
  apply_rules();
  ASSERT_EQ(state.underwater, 1);
  day_in("Grassy plains");
  apply_rules();

  EXPECT_EQ(state.underwater, 0);
}

TEST_F(TerrainRulesTest, NoQuestionWhileCraftOrUnderwaterIsOn) {
  state.water_craft = true;
  day_in("Deep water, forty fathoms");
  apply_rules();
  EXPECT_EQ(state.daily_miles, 30);

  state.water_craft = false;
  state.underwater = true;
  day_in("Deep water, forty fathoms");
  apply_rules();
  EXPECT_EQ(state.encounter_checks, 6);

  EXPECT_EQ(ask.asked, 0);
}

// With both switches cleared (by the help menu, say) and the old answer kept,
// the answer sets them again at the first position, so only a description
// that starts with the keyword asks anew.
TEST_F(TerrainRulesTest, ClearedSwitchesAskAgainOnlyAtTheFirstPosition) {
  state.over_water_answer = "Y";
  day_in("Deep water, forty fathoms");
  apply_rules();
  EXPECT_EQ(ask.asked, 0);

  state.water_craft = false;
  day_in("Fathomless deep");
  ask.give("N");
  apply_rules();
  EXPECT_EQ(ask.asked, 1);
  EXPECT_EQ(state.underwater, 1);
}

// The kept answer sets the switches again at every window that is no travel
// word, so a land word's "no craft" lasts only until the next such window: a
// word in the last whole window is followed by the three windows cut short,
// and a word at the start by the words before the deep water.
TEST_F(TerrainRulesTest, TheKeptAnswerIsSetAgainAfterEveryLandWord) {
  struct Case {
    std::string description;
    std::string answer;
    int16_t water_craft;
    int16_t underwater;
    float daily_miles;
  };
  const std::string last_window_hills = "Deep fathoms" + std::string(54, ' ') + "HILL";
  const Case cases[] = {
      {last_window_hills, "Y", 1, 0, 10},
      {last_window_hills, "N", 0, 1, 10},
      {"Hills over fathoms", "Y", 1, 0, 30},
      {"Hills over fathoms", "N", 0, 1, 10 / 3.0f},
      {"Hills,fathoms", "Y", 1, 0, 30},
  };
  for (const Case& c : cases) {
    state = GameState{};
    state.direction = Heading::from_code(1);
    state.over_water_answer = c.answer;
    day_in(c.description);

    apply_rules();

    EXPECT_EQ(state.water_craft, c.water_craft) << c.description << " " << c.answer;
    EXPECT_EQ(state.underwater, c.underwater) << c.description << " " << c.answer;
    EXPECT_FLOAT_EQ(state.daily_miles, c.daily_miles) << c.description << " " << c.answer;
  }
  EXPECT_EQ(ask.asked, 0) << "the kept answer is never asked again";
}

// Every travel mode on deep water and on land: whether the over-water
// question is asked, the modes the rules leave, and the day's miles and
// checks before the weather. A flying party flies over the water whatever
// answer it gave before, and keeps its mounts; a dive the referee chose in
// the help menu (which forgets the answer) is not undone.
TEST_F(TerrainRulesTest, EachModeOnDeepWaterAndOnLand) {
  constexpr const char* kDeep = "Deep water, forty fathoms";
  constexpr const char* kLand = "Grassy plains";
  struct Modes {
    int16_t mounted, flying;
    float underwater;
    int16_t water_craft;
  };
  struct Case {
    const char* label;
    Modes before;
    bool menu_dive;
    std::string held_answer;
    const char* terrain;
    std::string typed;  // the answer to the question, when it is asked
    Modes after;
    float daily_miles;
    float encounter_checks;
  } cases[] = {
      {"on foot, by craft", {0, 0, 0, 0}, false, "", kDeep, "Y", {0, 0, 0, 1}, 30, 0.1f},
      {"mounted, by craft", {1, 0, 0, 0}, false, "", kDeep, "Y", {0, 0, 0, 1}, 30, 0.1f},
      {"mounted, other answer", {1, 0, 0, 0}, false, "", kDeep, "maybe", {0, 0, 0, 1}, 30, 0.1f},
      {"mounted, under water", {1, 0, 0, 0}, false, "", kDeep, "N", {1, 0, 1, 0}, 13.333333f, 6},
      {"boat", {0, 0, 0, 1}, false, "Y", kDeep, "", {0, 0, 0, 1}, 30, 0.1f},
      {"diver by answer", {0, 0, 1, 0}, false, "N", kDeep, "", {0, 0, 1, 0}, 20 / 3.0f, 6},
      {"flying", {0, 1, 0, 0}, false, "", kDeep, "", {0, 1, 0, 0}, 30, 0.1f},
      {"flying, answer N held", {0, 1, 0, 0}, false, "N", kDeep, "", {0, 1, 0, 0}, 30, 0.1f},
      {"flying, mounted, Y held", {1, 1, 0, 0}, false, "Y", kDeep, "", {1, 1, 0, 0}, 30, 0.1f},
      {"flying up from a boat", {0, 1, 0, 1}, false, "Y", kDeep, "", {0, 1, 0, 0}, 30, 0.1f},
      {"menu dive", {0, 0, 1, 0}, true, "", kDeep, "", {0, 0, 1, 0}, 20 / 3.0f, 6},
      {"menu dive from a boat", {0, 0, 1, 1}, true, "", kDeep, "", {0, 0, 1, 0}, 20 / 3.0f, 6},
      {"on foot", {0, 0, 0, 0}, false, "", kLand, "", {0, 0, 0, 0}, 20, 3},
      {"mounted", {1, 0, 0, 0}, false, "", kLand, "", {1, 0, 0, 0}, 30, 3},
      {"boat ashore", {0, 0, 0, 1}, false, "Y", kLand, "", {0, 0, 0, 0}, 20, 3},
      {"diver ashore", {0, 0, 1, 0}, false, "N", kLand, "", {0, 0, 0, 0}, 20, 3},
      {"menu diver ashore", {0, 0, 1, 0}, true, "", kLand, "", {0, 0, 1, 0}, 20, 3},
      {"flying over land", {1, 1, 0, 0}, false, "N", kLand, "", {1, 1, 0, 0}, 30, 3},
  };
  for (const Case& c : cases) {
    state = GameState{};
    state.direction = Heading::from_code(1);
    state.mounted = KeptSwitch<int16_t>::from_number(c.before.mounted);
    state.flying = KeptSwitch<int16_t>::from_number(c.before.flying);
    state.underwater = c.before.underwater;
    state.water_craft = c.before.water_craft;
    state.underwater_by_menu = c.menu_dive;
    state.over_water_answer = c.held_answer;
    const int asked_before = ask.asked;
    if (!c.typed.empty()) ask.give(c.typed);
    day_in(c.terrain);

    apply_rules();

    const GameState& s = state;
    EXPECT_EQ(ask.asked - asked_before, c.typed.empty() ? 0 : 1) << c.label;
    EXPECT_EQ(s.mounted.number(), c.after.mounted) << c.label;
    EXPECT_EQ(s.flying.number(), c.after.flying) << c.label;
    EXPECT_EQ(s.underwater, c.after.underwater) << c.label;
    EXPECT_EQ(s.water_craft, c.after.water_craft) << c.label;
    EXPECT_FLOAT_EQ(s.daily_miles, c.daily_miles) << c.label;
    EXPECT_FLOAT_EQ(s.encounter_checks, c.encounter_checks) << c.label;
    EXPECT_EQ(s.today.modes_at_dawn,
              (TravelModes{c.before.mounted == 1, c.before.flying == 1, c.before.underwater != 0,
                           c.before.water_craft != 0}))
        << c.label;
  }
  EXPECT_EQ(ask.left(), 0u);
}

TEST_F(TerrainRulesTest, MountsDoubleTheMilesUpToAHex) {
  state.mounted.set(true);
  day_in("Grassy plains");
  apply_rules();
  EXPECT_EQ(state.daily_miles, 30);
  EXPECT_EQ(state.hex_miles, 30);
  EXPECT_EQ(state.advance, 1);

  state.hex_miles = 15;
  state.advance = false;
  day_in("Mountains");
  apply_rules();
  EXPECT_EQ(state.daily_miles, 10);
  EXPECT_EQ(state.hex_miles, 15);
  EXPECT_EQ(state.advance, 0);
}

TEST_F(TerrainRulesTest, FlightGoesThirtyMilesAndSavesTheWater) {
  state.flying.set(true);
  day_in("Reed swamp");
  apply_rules();
  EXPECT_EQ(state.daily_miles, 30);
  EXPECT_EQ(state.water_days, 17);

  state.mounted.set(true);
  day_in("Grassy plains");
  apply_rules();
  EXPECT_EQ(state.daily_miles, 30);
  EXPECT_EQ(state.water_days, 18);
}

TEST_F(TerrainRulesTest, AStayHasNoMilesButKeepsTheChecks) {
  state.direction = Heading::stay();
  state.mounted.set(true);
  day_in("Old forest");

  apply_rules();

  EXPECT_EQ(state.daily_miles, 0);
  EXPECT_EQ(state.encounter_checks, 6);
}

// The world tools count the words of travel_keywords(); each of them, alone
// in a description, changes the day or asks the over-water question.
TEST_F(TerrainRulesTest, EveryListedTravelKeywordActs) {
  auto day_of = [this](const std::string& text) {
    GameState fresh;
    fresh.direction = Heading::from_code(1);
    state = fresh;
    ask = ScriptedOverWater();
    ask.give("Y");
    day_in(text);
    apply_rules();
    const GameState& s = state;
    bool asked = ask.asked == 1;
    return std::vector<double>{s.daily_miles, s.encounter_checks, s.water_chance,
                               double(s.rain_threshold_adjust), s.water_days,
                               double(s.water_craft), asked ? 1.0 : 0.0};
  };
  const std::vector<double> plain = day_of("Nothing of note here");
  ASSERT_EQ(travel_keywords().size(), 14u);
  // The world files' list of the words is the rules' own, in the same order.
  EXPECT_EQ(travel_keywords(), std::vector<std::string_view>(kTravelWords.begin(), kTravelWords.end()));
  for (std::string_view keyword : travel_keywords()) {
    std::string description = "xx " + std::string(keyword) + " xx";
    EXPECT_NE(day_of(description), plain) << description;
  }
}

}  // namespace

}  // namespace hexwend
