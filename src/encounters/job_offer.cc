#include "encounters/job_offer.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/file_error.h"
#include "encounters/hooks_file.h"

namespace {

void say_no_offer(Game& game, const FileError& error) {
  game.console.print("No job offer: " + error.message(), Ending::kEndOfLine);
}

}  // namespace

void offer_job(Game& game) {
  if (game.record_buffer.next_record == 0) return;
  HookList list;
  try {
    list = parse_hooks(game.files.read_text(kHooksFileName));
  } catch (const FileError& error) {
    say_no_offer(game, error);
    return;
  }
  if (!list.has_marker) {
    say_no_offer(game, FileError(kInputPastEnd, kHooksFileName, "no end marker 999"));
    return;
  }
  // The items counted include the marker and the pick is roll(count - 1), so
  // a file holding only the marker picks roll(0) = 1: the marker itself.
  std::vector<std::string>& items = list.hooks;
  items.push_back(kHooksEndMarker);
  float count = static_cast<float>(items.size());
  float pick = game.dice.roll(count - 1);
  if (!(pick >= 1 && pick <= std::max(count - 1, 1.0f))) {
    throw std::logic_error("the die gave " + std::to_string(pick) + " for roll(" +
                           std::to_string(count - 1) + ")");
  }
  // A single holds whole numbers exactly only up to 2^24, so in a file of
  // millions of hooks the last pick is kept within the list.
  size_t index = std::min(static_cast<size_t>(pick) - 1, items.size() - 1);
  const std::string& hook = items[index];
  game.journey_log.note_job_offer(hook);

  Console& console = game.console;
  console.set_colour(kBlinking);
  console.print("JOB OFFER", Ending::kEndOfLine);
  console.set_colour(kReverse);
  console.print(hook, Ending::kEndOfLine);
  console.set_colour(kNormal);
}
