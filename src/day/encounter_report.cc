#include "day/encounter_report.h"

#include "console/number_text.h"

namespace hexwend {

namespace {

// The digits of an int, its sign included.
constexpr size_t kLongestNumber = 11;

}  // namespace

std::string met_encounter_line(const MetEncounter& met) {
  std::string line;
  line.reserve(2 + met.table.size() + 1 + kLongestNumber + 2 + met.text.size());
  line += "  ";
  line += met.table;
  if (met.roll != 0) {
    line += ' ';
    line += bare_integer_text(met.roll);
  }
  line += ": ";
  line += met.text;
  return line;
}

void report_encounters(const GameState& s, ReportOut& out) {
  const NumberForm encounters = printed_single(s.encounters);
  ReportItem word = ReportItem::worded("ENCOUNTERS", "ENCOUNTERS: ");
  if (s.encounters > 0) word.in(kBlinking);
  out.line(word, ReportItem::screen_only(": "), ReportItem::both(encounters.view(), Ending::kEndOfLine));
  // Shown when the party's terrain has no table and the world no default one.
  if (s.today.no_encounter_table) out.both("  (no encounter table for this terrain)");
  for (const MetEncounter& met : s.today.met) out.both(met_encounter_line(met));
}

}  // namespace hexwend
