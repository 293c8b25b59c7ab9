/*
 * Puts the deep-water question to the referee, logs the capitalised answer and feeds it to the
 * terrain rules.
 */
#include "day/over_water_question.h"

#include "console/capitals.h"
#include "run/journey_fields.h"

namespace hexwend {

std::string OverWaterQuestion::answer() {
  game_.console.print("Do you have facilities to go over water (Y/N) ", Ending::kJoin);
  std::string answer = capitals(game_.console.ask_text(""));
  game_.journey_log.write(journey_line::kOverWater, {{journey_field::kAnswer, answer}});
  return answer;
}

void apply_terrain_rules(Game& game) {
  OverWaterQuestion question(game);
  // The question is handed over unasked; the rules call answer() themselves, so a land hex prints
  // nothing.
  apply_terrain_rules(game.state, game.record_buffer.description, question);
}

}  // namespace hexwend
