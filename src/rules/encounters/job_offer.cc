#include "rules/encounters/job_offer.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <string>

#include "console/file_error.h"
#include "world/hooks_file.h"

namespace hexwend {

namespace {

// The items of the hooks file up to its marker, the marker included; nothing
// is kept of them.
FileResult<size_t> count_items(const HookLines& hooks) {
  size_t count = 0;
  FileResult<std::unique_ptr<LineChannel>> lines = hooks();
  if (!lines) return lines.problem();
  FileResult<bool> ended = read_hooks(*lines.value(), [&](std::string&) { return ++count, true; });
  if (!ended.has_value()) return ended.problem();
  if (!ended.value()) return FileError(kInputPastEnd, kHooksFileName, "no end marker 999");
  return count + 1;
}

// Item number pick (from 1) of the file read afresh; the marker when the
// hooks end before it.
FileResult<std::string> item_number(const HookLines& hooks, size_t pick) {
  std::string chosen = kHooksEndMarker;
  size_t read = 0;
  FileResult<std::unique_ptr<LineChannel>> lines = hooks();
  if (!lines) return lines.problem();
  FileResult<bool> ended = read_hooks(*lines.value(), [&](std::string& hook) {
    if (++read < pick) return true;
    chosen = std::move(hook);
    return false;
  });
  if (!ended.has_value()) return ended.problem();
  return chosen;
}

FileResult<std::string> pick_hook(const HookLines& hooks, Dice& dice) {
  // The items counted include the marker and the pick is roll(count - 1), so
  // a file holding only the marker picks roll(0) = 1: the marker itself.
  // A file that cannot be counted rolls no die.
  FileResult<size_t> counted = count_items(hooks);
  if (!counted) return counted.problem();
  size_t items = counted.value();
  float count = static_cast<float>(items);
  float pick = dice.roll(count - 1);
  if (!(pick >= 1 && pick <= std::max(count - 1, 1.0f))) {
    throw std::logic_error("the die gave " + std::to_string(pick) + " for roll(" +
                           std::to_string(count - 1) + ")");
  }
  // A single holds whole numbers exactly only up to 2^24, so in a file of
  // millions of hooks the last pick is kept within the list.
  return item_number(hooks, std::min(static_cast<size_t>(pick), items));
}

}  // namespace

std::optional<JobOffer> pick_job_offer(const TerrainRecord& party_record, const HookLines& hooks,
                                       Dice& dice) {
  if (party_record.next_record == 0) return std::nullopt;
  JobOffer offer;
  try {
    FileResult<std::string> hook = pick_hook(hooks, dice);
    if (hook) {
      offer.hook = std::move(hook).value();
    } else {
      offer.no_offer = hook.problem().message();
    }
  } catch (const std::bad_alloc&) {
    offer.no_offer = std::string(kOutOfMemory) + ": " + kHooksFileName;
  }
  return offer;
}

}  // namespace hexwend
