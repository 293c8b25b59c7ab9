#ifndef HEXWEND_TESTING_FIXED_DICE_H_
#define HEXWEND_TESTING_FIXED_DICE_H_

#include <cstddef>
#include <deque>
#include <initializer_list>
#include <memory>
#include <vector>

#include "run/dice.h"

namespace hexwend {

// Dice for tests: hands out the queued results in order and remembers the
// size of each die asked for. Rolling with nothing queued is a test error,
// reported by a std::logic_error naming the die.
class FixedDice : public Dice {
 public:
  FixedDice() = default;
  FixedDice(std::initializer_list<float> results) : results_(results) {}
  void push(float result) { results_.push_back(result); }
  float roll(float n) override;
  // The results still queued, in a die of their own.
  std::unique_ptr<Dice> look_ahead() const override;
  const std::vector<float>& dice_asked() const { return asked_; }
  size_t remaining() const { return results_.size(); }

 private:
  std::deque<float> results_;
  std::vector<float> asked_;
};

}  // namespace hexwend

#endif  // HEXWEND_TESTING_FIXED_DICE_H_
