#include "day/encounter_report.h"

#include <charconv>

namespace hexwend {

namespace {

// Shown when the party's terrain has no table and the world no default one.
constexpr const char* kNoTable = "  (no encounter table for this terrain)";

// The digits of an int, its sign included.
constexpr size_t kLongestNumber = 11;

void append_number(std::string& text, int number) {
  char digits[kLongestNumber];
  auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  text.append(digits, end);
}

void line_on_both(Game& game, const std::string& line) {
  game.console.print(line, Ending::kEndOfLine);
  game.transcript.print(line, Ending::kEndOfLine);
}

}  // namespace

std::string met_encounter_line(const MetEncounter& met) {
  std::string line;
  line.reserve(2 + met.table.size() + 1 + kLongestNumber + 2 + met.text.size());
  line += "  ";
  line += met.table;
  if (met.roll != 0) {
    line += ' ';
    append_number(line, met.roll);
  }
  line += ": ";
  line += met.text;
  return line;
}

void show_day_encounters(Game& game) {
  if (game.state.today.no_encounter_table) line_on_both(game, kNoTable);
  for (const MetEncounter& met : game.state.today.met) line_on_both(game, met_encounter_line(met));
}

}  // namespace hexwend
