#include "day/encounter_report.h"

namespace hexwend {

namespace {

// Shown when the party's terrain has no table and the world no default one.
constexpr const char* kNoTable = "  (no encounter table for this terrain)";

void line_on_both(Game& game, const std::string& line) {
  game.console.print(line, Ending::kEndOfLine);
  game.transcript.print(line, Ending::kEndOfLine);
}

}  // namespace

std::string met_encounter_line(const MetEncounter& met) {
  std::string line = "  " + met.table;
  if (met.roll != 0) line += ' ' + std::to_string(met.roll);
  line += ": ";
  line += met.text;
  return line;
}

void show_day_encounters(Game& game) {
  if (game.state.today.no_encounter_table) line_on_both(game, kNoTable);
  for (const MetEncounter& met : game.state.today.met) line_on_both(game, met_encounter_line(met));
}

}  // namespace hexwend
