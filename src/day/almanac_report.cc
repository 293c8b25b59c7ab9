/*
 * Prints the day's almanac on the console and in the transcript: the sky lines first, gathered in
 * one buffer for each, then the dated events, each after its device's own label.
 */
#include "day/almanac_report.h"

#include <string>
#include <vector>

#include "console/text_buffer.h"
#include "world/almanac_lines.h"

namespace hexwend {

void report_almanac(Game& game) {
  const DayAlmanac& almanac = game.state.today.almanac;
  // The lines are made every day, for both channels at once, in buffers
  // that keep their room.
  thread_local TextBuffer screen_lines;
  thread_local TextBuffer transcript_lines;
  screen_lines.clear();
  transcript_lines.clear();
  put_sky_lines(almanac, kScreenAlmanacLabels, screen_lines, kTranscriptAlmanacLabels,
                transcript_lines);
  auto print_lines = [](auto& device, std::string_view rest) {
    while (!rest.empty()) {
      // Each gathered line must end with a line feed: without one, end + 1 wraps to 0, nothing is
      // removed from rest and the loop does not finish.
      size_t end = rest.find('\n');
      device.print(rest.substr(0, end), Ending::kEndOfLine);
      rest.remove_prefix(end + 1);
    }
  };
  print_lines(game.console, screen_lines.view());
  print_lines(game.transcript, transcript_lines.view());
  for (std::string_view event : almanac.events) {
    game.console.print(kScreenAlmanacLabels.today, Ending::kJoin);
    game.console.print(event, Ending::kEndOfLine);
    game.transcript.print(kTranscriptAlmanacLabels.today, Ending::kJoin);
    game.transcript.print(event, Ending::kEndOfLine);
  }
}

}  // namespace hexwend
