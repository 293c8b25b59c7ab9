/*
 * Checks the rules a replayed journey rests on: rolls are whole numbers within the die, a seed
 * fixes both streams, each roll costs one draw, and neither rolls aside nor looking ahead move the
 * main sequence. Most tests build several RandomDice from one seed, treat them differently and
 * compare what they roll next. The seeds are constants, so those tests give the same result on
 * each run; only the clock test depends on when it runs. The scripted FixedDice is checked here
 * too.
 */
#include "run/dice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include "testing/fixed_dice.h"

namespace hexwend {

namespace {

// The draw r is below 1, so floor(r * 1) is 0 and the roll is 1 whatever the generator gives.
TEST(RandomDice, RollOfOneIsAlwaysOne) {
  RandomDice dice(12345);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(dice.roll(1), 1) << "roll " << i;
}

TEST(RandomDice, RollsAreWholeNumbersFromOneToTheSizeOfTheDie) {
  for (float n : {2.0f, 6.0f, 20.0f, 147.0f}) {
    RandomDice dice(777);
    std::set<float> seen;
    for (int i = 0; i < 20000; ++i) {
      float r = dice.roll(n);
      ASSERT_TRUE(r >= 1 && r <= n && r == std::floor(r)) << "roll(" << n << ") gave " << r;
      seen.insert(r);
    }
    // With 20000 rolls every face of these dice turns up.
    EXPECT_EQ(seen.size(), static_cast<size_t>(n)) << "roll(" << n << ")";
  }
}

TEST(RandomDice, TheSameSeedGivesTheSameSequence) {
  RandomDice first(4242), second(4242), other(4243);
  std::vector<float> a, b, c;
  for (int i = 0; i < 100; ++i) {
    a.push_back(first.roll(100));
    b.push_back(second.roll(100));
    c.push_back(other.roll(100));
  }
  EXPECT_EQ(a, b);
  // Without this, a die that ignored its seed would still pass.
  EXPECT_NE(a, c);
}

TEST(RandomDice, EachRollTakesExactlyOneDrawWhateverTheDie) {
  RandomDice first(99), second(99);
  // Dice of different sizes, so a draw count that depended on n would leave the two generators out
  // of step for the rolls below.
  first.roll(1);
  second.roll(147);
  std::vector<float> a, b;
  for (int i = 0; i < 50; ++i) {
    a.push_back(first.roll(1000));
    b.push_back(second.roll(1000));
  }
  EXPECT_EQ(a, b);
}

// Rolls taken aside leave the main sequence exactly as it was, and the aside
// stream is itself replayed by the seed.
TEST(RandomDice, RollsAsideNeverShiftTheMainSequence) {
  // The third die rolls only aside, so its match with the interrupted one shows that main rolls do
  // not shift the aside stream either.
  RandomDice plain(31), interrupted(31), again(31);
  std::vector<float> main_plain, main_interrupted, aside_first, aside_again;
  for (int i = 0; i < 60; ++i) {
    main_plain.push_back(plain.roll(100));
    main_interrupted.push_back(interrupted.roll(100));
    aside_first.push_back(interrupted.roll_aside(100));
    aside_again.push_back(again.roll_aside(100));
  }
  EXPECT_EQ(main_plain, main_interrupted);
  EXPECT_EQ(aside_first, aside_again);
  EXPECT_NE(aside_first, main_plain);
}

TEST(RandomDice, SecondsOfTheDayCountFromMidnight) {
  static const struct {
    int hour, minute, second;
    uint32_t seconds;
  } cases[] = {{0, 0, 0, 0}, {0, 0, 1, 1}, {0, 1, 0, 60}, {1, 0, 0, 3600},
               {12, 34, 56, 45296}, {23, 59, 59, 86399}, {23, 59, 60, 86400}};
  for (const auto& c : cases) {
    std::tm local{};
    local.tm_hour = c.hour;
    local.tm_min = c.minute;
    local.tm_sec = c.second;
    EXPECT_EQ(RandomDice::seconds_of_day(local), c.seconds) << c.hour << ":" << c.minute;
  }
}

// The seed of a run is the clock's local time of day: read between two
// readings of the clock, it is the second of one of them.
TEST(RandomDice, TheSeedOfARunIsTheSecondOfTheDayNow) {
  auto second_of = [](std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    return RandomDice::seconds_of_day(local);
  };
  // The second may tick over, even past midnight to 0, while the seed is read, so either reading
  // is accepted.
  std::time_t before = std::time(nullptr);
  uint32_t seed = RandomDice::seconds_since_midnight();
  std::time_t after = std::time(nullptr);
  EXPECT_TRUE(seed == second_of(before) || seed == second_of(after))
      << seed << " is not " << second_of(before) << " or " << second_of(after);
}

TEST(FixedDice, HandsOutItsQueueInOrderAndRemembersEachDie) {
  // The queued values come out whatever die is asked for: roll(20) gives the 1. Once the queue is
  // empty, a roll throws.
  FixedDice dice{3, 1};
  dice.push(6);
  EXPECT_EQ(dice.roll(6), 3);
  EXPECT_EQ(dice.roll(20), 1);
  EXPECT_EQ(dice.remaining(), 1u);
  EXPECT_EQ(dice.roll(10), 6);
  EXPECT_EQ(dice.dice_asked(), (std::vector<float>{6, 20, 10}));
  EXPECT_THROW(dice.roll(4), std::logic_error);
}

}  // namespace

TEST(RandomDice, LookingAheadShowsTheNextRollsAndTakesNone) {
  RandomDice dice(2024), twin(2024);
  std::unique_ptr<Dice> ahead = dice.look_ahead();
  std::vector<float> seen;
  for (int i = 0; i < 20; ++i) seen.push_back(ahead->roll(i % 2 == 0 ? 100 : 6));
  // Twenty main rolls have been taken from ahead, yet its aside stream still stands at its first
  // draw, as in the twin's fresh copy.
  EXPECT_EQ(ahead->roll_aside(20), twin.look_ahead()->roll_aside(20));
  for (int i = 0; i < 20; ++i) {
    // The sizes must alternate as above, since the same draw gives different numbers on a 100 and
    // a 6.
    float expected = twin.roll(i % 2 == 0 ? 100 : 6);
    EXPECT_EQ(seen[i], expected) << "roll " << i;
    EXPECT_EQ(dice.roll(i % 2 == 0 ? 100 : 6), expected) << "roll " << i;
  }
}

}  // namespace hexwend
