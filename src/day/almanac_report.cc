#include "day/almanac_report.h"

#include <string>
#include <vector>

#include "world/almanac_lines.h"

namespace hexwend {

void report_almanac(Game& game) {
  const DayAlmanac& almanac = game.state.today.almanac;
  // The lines are made every day; their texts keep their room from one day
  // to the next.
  thread_local std::vector<std::string> lines;
  sky_lines(almanac, kScreenAlmanacLabels, lines);
  for (const std::string& line : lines) game.console.print(line, Ending::kEndOfLine);
  sky_lines(almanac, kTranscriptAlmanacLabels, lines);
  for (const std::string& line : lines) game.transcript.print(line, Ending::kEndOfLine);
  for (std::string_view event : almanac.events) {
    game.console.print(kScreenAlmanacLabels.today, Ending::kJoin);
    game.console.print(event, Ending::kEndOfLine);
    game.transcript.print(kTranscriptAlmanacLabels.today, Ending::kJoin);
    game.transcript.print(event, Ending::kEndOfLine);
  }
}

}  // namespace hexwend
