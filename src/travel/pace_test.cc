/*
 * Checks how a day's pace moves the party's fatigue and how a typed answer becomes a pace. The
 * fatigue test builds a new GameState for each row and calls apply_pace once, so no row inherits
 * fatigue from another. The answer test is a plain lookup and needs no state.
 */
#include "travel/pace.h"

#include <gtest/gtest.h>

#include <string>


namespace {

// Fatigue stops at both ends: rest leaves 0 at 0, and a forced march leaves 32767, the top of
// int16_t, where it is.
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

// A lone F fits both fast and forced, so it names neither; FASTER runs past the word.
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
