#include "day/almanac_report.h"

#include <string>
#include <vector>

#include "console/text_buffer.h"
#include "world/almanac_lines.h"

namespace hexwend {

void report_almanac(Game& game) {
  const DayAlmanac& almanac = game.state.today.almanac;
  // The lines are made every day, in a buffer that keeps its room.
  thread_local TextBuffer lines;
  auto print_lines = [&](auto& device, const AlmanacLabels& labels) {
    lines.clear();
    put_sky_lines(almanac, labels, lines);
    std::string_view rest = lines.view();
    while (!rest.empty()) {
      size_t end = rest.find('\n');
      device.print(rest.substr(0, end), Ending::kEndOfLine);
      rest.remove_prefix(end + 1);
    }
  };
  print_lines(game.console, kScreenAlmanacLabels);
  print_lines(game.transcript, kTranscriptAlmanacLabels);
  for (std::string_view event : almanac.events) {
    game.console.print(kScreenAlmanacLabels.today, Ending::kJoin);
    game.console.print(event, Ending::kEndOfLine);
    game.transcript.print(kTranscriptAlmanacLabels.today, Ending::kJoin);
    game.transcript.print(event, Ending::kEndOfLine);
  }
}

}  // namespace hexwend
