#ifndef HEXWEND_GAME_DICE_H_
#define HEXWEND_GAME_DICE_H_

#include <cstdint>
#include <ctime>
#include <random>

// The die behind every random choice of the game. roll(n) gives a whole number
// from 1 to n, each equally likely; every call takes exactly one draw.
class Dice {
 public:
  virtual ~Dice() = default;
  virtual float roll(float n) = 0;
};

// Draws reals in [0, 1) from a Mersenne twister and turns each into
// floor(r * n) + 1. The same seed always gives the same sequence.
class RandomDice : public Dice {
 public:
  explicit RandomDice(uint32_t seed);
  float roll(float n) override;

  // The seconds since midnight, local time: the seed of an ordinary run.
  static uint32_t seconds_since_midnight();
  // The seconds since midnight of a local time (a leap second gives 86400).
  static uint32_t seconds_of_day(const std::tm& local);

 private:
  std::mt19937 generator_;
};

#endif  // HEXWEND_GAME_DICE_H_
