/*
 * Serves queued rolls in order, and copies the queue so that looking ahead uses nothing up.
 */
#include "testing/fixed_dice.h"

#include <stdexcept>
#include <string>

namespace hexwend {

float FixedDice::roll(float n) {
  // Recorded first, so a roll that throws is listed too.
  asked_.push_back(n);
  if (results_.empty()) {
    throw std::logic_error("no die result queued for roll(" + std::to_string(n) + ")");
  }
  float result = results_.front();
  results_.pop_front();
  return result;
}

std::unique_ptr<Dice> FixedDice::look_ahead() const {
  auto ahead = std::make_unique<FixedDice>();
  ahead->results_ = results_;
  return ahead;
}

}  // namespace hexwend
