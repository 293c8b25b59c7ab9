#include "rules/encounters/job_offer.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <string>

#include "console/file_error.h"
#include "world/hooks_file.h"

namespace hexwend {

namespace {

void say_no_offer(Game& game, const std::string& why) {
  game.console.print("No job offer: " + why, Ending::kEndOfLine);
}

// The items of the hooks file up to its marker, the marker included; nothing
// is kept of them.
size_t count_items(Files& files) {
  size_t count = 0;
  std::unique_ptr<LineChannel> lines = files.open_lines(kHooksFileName);
  if (!read_hooks(*lines, [&](std::string&) { return ++count, true; })) {
    throw FileError(kInputPastEnd, kHooksFileName, "no end marker 999");
  }
  return count + 1;
}

// Item number pick (from 1) of the file read afresh; the marker when the
// hooks end before it.
std::string item_number(Files& files, size_t pick) {
  std::string chosen = kHooksEndMarker;
  size_t read = 0;
  std::unique_ptr<LineChannel> lines = files.open_lines(kHooksFileName);
  read_hooks(*lines, [&](std::string& hook) {
    if (++read < pick) return true;
    chosen = std::move(hook);
    return false;
  });
  return chosen;
}

std::string pick_hook(Game& game) {
  // The items counted include the marker and the pick is roll(count - 1), so
  // a file holding only the marker picks roll(0) = 1: the marker itself.
  size_t items = count_items(game.files);
  float count = static_cast<float>(items);
  float pick = game.dice.roll(count - 1);
  if (!(pick >= 1 && pick <= std::max(count - 1, 1.0f))) {
    throw std::logic_error("the die gave " + std::to_string(pick) + " for roll(" +
                           std::to_string(count - 1) + ")");
  }
  // A single holds whole numbers exactly only up to 2^24, so in a file of
  // millions of hooks the last pick is kept within the list.
  return item_number(game.files, std::min(static_cast<size_t>(pick), items));
}

}  // namespace

void offer_job(Game& game) {
  if (game.record_buffer.next_record == 0) return;
  std::string hook;
  try {
    hook = pick_hook(game);
  } catch (const FileError& error) {
    say_no_offer(game, error.message());
    return;
  } catch (const std::bad_alloc&) {
    say_no_offer(game, std::string(kOutOfMemory) + ": " + kHooksFileName);
    return;
  }
  game.journey_log.note_job_offer(hook);
  Console& console = game.console;
  console.set_colour(kBlinking);
  console.print("JOB OFFER", Ending::kEndOfLine);
  console.set_colour(kReverse);
  console.print(hook, Ending::kEndOfLine);
  console.set_colour(kNormal);
}

}  // namespace hexwend
