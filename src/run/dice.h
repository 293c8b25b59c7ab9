#ifndef HEXWEND_RUN_DICE_H_
#define HEXWEND_RUN_DICE_H_

#include <cstdint>
#include <ctime>
#include <memory>
#include <random>

namespace hexwend {

// The die behind every random choice of the game. roll(n) gives a whole number
// from 1 to n, each equally likely; every call takes exactly one draw.
class Dice {
 public:
  virtual ~Dice() = default;
  virtual float roll(float n) = 0;
  // A roll from a second stream, for what only adds to a day (the entries
  // drawn from the encounter tables): drawing them never shifts the rolls of
  // later days, so a journey's weather and miles are the same with or without
  // them. A die with one stream rolls it like any other.
  virtual float roll_aside(float n) { return roll(n); }
  // A die that rolls what this one will roll next, on both streams, without
  // taking anything from it: what is drawn for a day not yet begun (the
  // forecast) comes from here, so that looking never moves a roll.
  virtual std::unique_ptr<Dice> look_ahead() const = 0;
};

// Draws reals in [0, 1) from a Mersenne twister and turns each into
// floor(r * n) + 1. The same seed always gives the same sequence, on both
// streams.
class RandomDice : public Dice {
 public:
  explicit RandomDice(uint32_t seed);
  float roll(float n) override;
  float roll_aside(float n) override;
  std::unique_ptr<Dice> look_ahead() const override;

  // The seconds since midnight, local time: the seed of an ordinary run.
  static uint32_t seconds_since_midnight();
  // The seconds since midnight of a local time (a leap second gives 86400).
  static uint32_t seconds_of_day(const std::tm& local);

 private:
  std::mt19937 generator_;
  std::mt19937 aside_generator_;
};

}  // namespace hexwend

#endif  // HEXWEND_RUN_DICE_H_
