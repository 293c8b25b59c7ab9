/*
 * Prints the day's sky lines and then its dated events, each on the console and in the transcript
 * under that channel's own labels.
 */
#include "game/almanac_report.h"

#include <string>
#include <vector>

#include "game/almanac_lines.h"

void report_almanac(Game& game) {
  const DayAlmanac& almanac = game.state.today.almanac;
  for (const std::string& line : sky_lines(almanac, kScreenAlmanacLabels)) {
    game.console.print(line, Ending::kEndOfLine);
  }
  for (const std::string& line : sky_lines(almanac, kTranscriptAlmanacLabels)) {
    game.transcript.print(line, Ending::kEndOfLine);
  }
  for (std::string_view event : almanac.events) {
    // kJoin leaves the row open, so the event follows its label on the same line.
    game.console.print(kScreenAlmanacLabels.today, Ending::kJoin);
    game.console.print(event, Ending::kEndOfLine);
    game.transcript.print(kTranscriptAlmanacLabels.today, Ending::kJoin);
    game.transcript.print(event, Ending::kEndOfLine);
  }
}
