#include "day/road_report.h"

#include <string>

#include "console/number_text.h"
#include "world/coordinates.h"
#include "run/journey_fields.h"

namespace hexwend {

namespace {

constexpr Ending kJoin = Ending::kJoin;
constexpr Ending kEnd = Ending::kEndOfLine;

void line_on_both(Game& game, const std::string& line) {
  game.console.print(line, kEnd);
  game.transcript.print(line, kEnd);
}

std::string pace_text(Pace pace) {
  return pace == Pace::kForced ? "FORCED MARCH" : std::string(pace_factor(pace).word);
}

void pace_line(Game& game) {
  const RoadState& road = game.state.road;
  if (road.pace == Pace::kNormal && road.fatigue <= 0) return;
  const std::string pace = "PACE: " + pace_text(road.pace);
  const std::string fatigue = road.fatigue > 0 ? "FATIGUE: " + bare_integer_text(road.fatigue) : "";
  if (fatigue.empty()) {
    line_on_both(game, pace);
    return;
  }
  game.console.print(pace, kJoin);
  game.console.tab(23);
  game.console.print(fatigue, kEnd);
  game.transcript.print(pace, kJoin);
  game.transcript.tab(29);
  game.transcript.print(fatigue, kEnd);
}

}  // namespace

void report_on_the_road(Game& game) {
  const GameState& s = game.state;
  pace_line(game);
  if (s.today.road.bearings) line_on_both(game, "The party finds its bearings.");
  if (s.road.lost) {
    line_on_both(game, "LOST: the party believes it is at " +
                           referee_coordinates(s.road.believed_column, s.road.believed_diagonal));
  }
  if (std::optional<int> found = s.today.road.foraged) {
    if (*found == 0) {
      line_on_both(game, "FORAGING: nothing found");
    } else {
      line_on_both(game, "FORAGING: " + std::to_string(*found) +
                             (*found == 1 ? " day" : " days") + " of food found");
    }
  }
}

void add_road_fields(JourneyText& line, const Game& game) {
  const GameState& s = game.state;
  line.add(journey_field::kPace, pace_factor(s.road.pace).log_word);
  line.add(journey_field::kFatigue, static_cast<long>(s.road.fatigue));
  line.add(journey_field::kLost, s.road.lost);
  if (s.road.lost) {
    std::string label = column_label_for(s.road.believed_column);
    std::erase(label, ' ');
    line.add(journey_field::kBelievedMapColumn, label);
    line.add(journey_field::kBelievedMapDiagonal,
             static_cast<long>(map_diagonal(s.road.believed_column, s.road.believed_diagonal)));
    line.add_single(journey_field::kBelievedColumn, s.road.believed_column);
    line.add_single(journey_field::kBelievedDiagonal, s.road.believed_diagonal);
  }
  line.add(journey_field::kForaged, static_cast<long>(s.today.road.foraged.value_or(0)));
}

}  // namespace hexwend
