#include "run/dice.h"

#include <cmath>
#include <ctime>

namespace hexwend {

namespace {

// 24 bits give a real in [0, 1) with the same steps on every platform, so a
// seed replays the same journey anywhere.
float roll_on(std::mt19937& generator, float n) {
  double r = static_cast<double>(generator() >> 8) / 16777216.0;
  return static_cast<float>(std::floor(r * n) + 1);
}

// The second stream starts from the same seed mixed with a constant of its
// own, so the two never run in step. A single seed word is enough for that,
// and costs a fraction of a seed sequence at start-up.
std::mt19937 aside_generator_for(uint32_t seed) { return std::mt19937(seed ^ 0x656e6300u); }

}  // namespace

RandomDice::RandomDice(uint32_t seed)
    : generator_(seed), aside_generator_(aside_generator_for(seed)) {}

float RandomDice::roll(float n) { return roll_on(generator_, n); }

float RandomDice::roll_aside(float n) { return roll_on(aside_generator_, n); }

std::unique_ptr<Dice> RandomDice::look_ahead() const { return std::make_unique<RandomDice>(*this); }

uint32_t RandomDice::seconds_since_midnight() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  if (std::tm* parts = std::localtime(&now)) local = *parts;
  return seconds_of_day(local);
}

uint32_t RandomDice::seconds_of_day(const std::tm& local) {
  return static_cast<uint32_t>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
}

}  // namespace hexwend
