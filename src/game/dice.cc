#include "game/dice.h"

#include <cmath>
#include <ctime>

RandomDice::RandomDice(uint32_t seed) : generator_(seed) {}

float RandomDice::roll(float n) {
  // 24 bits give a real in [0, 1) with the same steps on every platform, so a
  // seed replays the same journey anywhere.
  double r = static_cast<double>(generator_() >> 8) / 16777216.0;
  return static_cast<float>(std::floor(r * n) + 1);
}

uint32_t RandomDice::seconds_since_midnight() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  if (std::tm* parts = std::localtime(&now)) local = *parts;
  return seconds_of_day(local);
}

uint32_t RandomDice::seconds_of_day(const std::tm& local) {
  return static_cast<uint32_t>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
}
