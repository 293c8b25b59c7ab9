#ifndef HEXWEND_DAY_OVER_WATER_QUESTION_H_
#define HEXWEND_DAY_OVER_WATER_QUESTION_H_

#include <string>

#include "rules/travel/terrain_rules.h"
#include "run/game.h"

namespace hexwend {

// The over-water question put to the referee at the console: the answer in
// capitals, kept in the journey log.
class OverWaterQuestion : public OverWaterAnswer {
 public:
  explicit OverWaterQuestion(Game& game) : game_(game) {}
  std::string answer() override;

 private:
  Game& game_;
};

// The day's terrain rules for the party's hex, whose description the record
// buffer holds when the day begins, the referee answering how deep water is
// crossed.
void apply_terrain_rules(Game& game);

}  // namespace hexwend

#endif  // HEXWEND_DAY_OVER_WATER_QUESTION_H_
