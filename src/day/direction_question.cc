/*
 * Puts the end-of-day direction prompt to the referee, then turns the stored answer into a
 * heading. The answer passes between the two steps in state.direction_answer, so the prompt has to
 * run first.
 */
#include "day/direction_question.h"

#include <string>

#include "console/capitals.h"
#include "rules/movement/getting_lost.h"
#include "rules/movement/moves.h"

namespace hexwend {

bool ask_direction(Game& game) {
  GameState& s = game.state;
  while (true) {
    game.console.print("N,S,NW,NE,SE,SW,H(TO STAY) OR '?'", Ending::kEndOfLine);
    // Kept in capitals, so "ne" is accepted as "NE" and reaches the transcript that way.
    s.direction_answer = capitals(game.console.ask_text("DIRECTION "));
    game.transcript.print("Direction: ", Ending::kJoin);
    game.transcript.print(s.direction_answer, Ending::kEndOfLine);
    if (is_direction_answer(s.direction_answer)) return false;
    if (s.direction_answer == "?") return true;
  }
}

void take_heading_told(Game& game) {
  World world{game.map, *game.terrain, game.world};
  tell_off_map(game.console, take_heading(game.state, world, game.record_buffer));
}

void tell_off_map(Console& console, int times) {
  for (int i = 0; i < times; ++i) {
    console.beep();
    console.print("You went off map, try again", Ending::kEndOfLine);
  }
}

}  // namespace hexwend
