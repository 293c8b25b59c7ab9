/*
 * Turns the road part of the game state into report lines for the referee and into fields of the
 * journey's day line. The report leaves out what does not apply, while the day line carries pace,
 * fatigue, lost and foraged whatever their values and adds the believed position for a lost party.
 * Both read the state without changing it, so they show what the day's rules have left there.
 */
#include "day/road_report.h"

#include <string>

#include "console/number_text.h"
#include "world/coordinates.h"
#include "run/journey_fields.h"

namespace hexwend {

namespace {

std::string pace_text(Pace pace) {
  return pace == Pace::kForced ? "FORCED MARCH" : std::string(pace_factor(pace).word);
}

void pace_line(const RoadState& road, ReportOut& out) {
  // A tired party gets the line at normal pace too, which then reads "PACE: NORMAL" beside the
  // fatigue.
  if (road.pace == Pace::kNormal && road.fatigue <= 0) return;
  const std::string pace = "PACE: " + pace_text(road.pace);
  if (road.fatigue <= 0) {
    out.both(pace);
    return;
  }
  const std::string fatigue = "FATIGUE: " + bare_integer_text(road.fatigue);
  out.line(ReportItem::both(pace),
            ReportItem::both(fatigue, Ending::kEndOfLine).screen_tab(23).file_tab(29));
}

std::string foraging_line(int found) {
  if (found == 0) return "FORAGING: nothing found";
  return "FORAGING: " + std::to_string(found) + (found == 1 ? " day" : " days") + " of food found";
}

}  // namespace

void report_on_the_road(const GameState& s, ReportOut& out) {
  pace_line(s.road, out);
  if (s.today.road.bearings) out.both("The party finds its bearings.");
  if (s.road.lost) {
    out.both("LOST: the party believes it is at " + referee_coordinates(s.road.believed));
  }
  // The test is on the optional, not on its number: an empty one prints no line, while 0 prints
  // "nothing found".
  if (std::optional<int> found = s.today.road.foraged) out.both(foraging_line(*found));
}

void add_road_fields(JourneyText& line, const GameState& s) {
  line.add(journey_field::kPace, pace_factor(s.road.pace).log_word);
  line.add(journey_field::kFatigue, static_cast<long>(s.road.fatigue));
  line.add(journey_field::kLost, s.road.lost);
  if (s.road.lost) {
    std::string label = column_label_for(s.road.believed.column);
    // The label comes spaced, as in "D 4"; the field holds "D4".
    std::erase(label, ' ');
    line.add(journey_field::kBelievedMapColumn, label);
    line.add(journey_field::kBelievedMapDiagonal, static_cast<long>(map_diagonal(s.road.believed)));
    line.add_single(journey_field::kBelievedColumn, s.road.believed.column);
    line.add_single(journey_field::kBelievedDiagonal, s.road.believed.diagonal);
  }
  // A day without foraging is written as 0, the same as a day that foraged and found nothing.
  line.add(journey_field::kForaged, static_cast<long>(s.today.road.foraged.value_or(0)));
}

}  // namespace hexwend
