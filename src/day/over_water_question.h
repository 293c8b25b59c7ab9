#ifndef HEXWEND_DAY_OVER_WATER_QUESTION_H_
#define HEXWEND_DAY_OVER_WATER_QUESTION_H_

#include <string>

#include "run/game.h"
#include "rules/travel/terrain_rules.h"

namespace hexwend {

// The referee's answer to how the party crosses deep water, asked at the
// console ("Do you have facilities to go over water (Y/N) ") and kept in the
// journey log.
class AskedOverWater : public OverWaterAnswer {
 public:
  explicit AskedOverWater(Game& game) : game_(game) {}
  std::string answer() override;

 private:
  Game& game_;
};

// The day's terrain rules for the party's hex in the record buffer, the
// referee answering the over-water question at the console.
void apply_terrain_rules_asking(Game& game);

}  // namespace hexwend

#endif  // HEXWEND_DAY_OVER_WATER_QUESTION_H_
