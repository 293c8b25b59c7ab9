/*
 * Runs count_encounters over a table of days with queued die results and compares both the count
 * and the list of dice asked for, so a roll too many or too few shows even when it is no 1.
 */
#include "rules/encounters/encounter_checks.h"

#include <gtest/gtest.h>

#include <vector>

#include "testing/fixed_dice.h"

namespace hexwend {

namespace {

struct CountCase {
  float checks;
  float die;
  std::vector<float> rolls;  // the die results, one per check made
  float encounters;
};

TEST(EncounterChecks, RollsOneDiePerWholeCheckAndCountsTheOnes) {
  const CountCase cases[] = {
      {0.1f, 10, {}, 0},
      {0, 10, {}, 0},
      {1, 10, {1}, 1},
      {2.5f, 10, {1, 5}, 1},
      {3, 20, {2, 20, 19}, 0},
      {6, 10, {1, 2, 1, 10, 1, 3}, 3},
      {6, 10, {1, 1, 1, 1, 1, 1}, 6},
  };
  for (const CountCase& c : cases) {
    GameState state;
    state.encounter_checks = c.checks;
    state.encounter_die = c.die;
    state.encounters = 4;  // yesterday's count is replaced, not added to
    FixedDice dice;
    for (float result : c.rolls) dice.push(result);

    count_encounters(state, dice);

    EXPECT_EQ(state.encounters, c.encounters) << "checks " << c.checks;
    // The list holds the case's die once per queued result: 2.5 checks on a die of 10 expect {10,
    // 10}, and 0.1 checks an empty list.
    EXPECT_EQ(dice.dice_asked(), std::vector<float>(c.rolls.size(), c.die))
        << "checks " << c.checks;
  }
}

}  // namespace

}  // namespace hexwend
