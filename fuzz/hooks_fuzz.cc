// The adventure hooks file: any text as "MODULES.DAT", read as hooks and shown
// as a job offer in a special place on a day the party stayed.
#include <optional>

#include "console/file_error.h"
#include "console/items.h"
#include "world/hooks_file.h"
#include "day/job_offer_report.h"
#include "rules/encounters/job_offer.h"
#include "fuzz_support.h"

using namespace hexwend;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text = fuzz_text(data, size);
  HookList list = parse_hooks(text);
  // Every hook uses up at least one character of the file.
  FUZZ_REQUIRE(list.hooks.size() <= text.size());
  for (const std::string& hook : list.hooks) {
    FUZZ_REQUIRE(hook != kHooksEndMarker);
    FUZZ_REQUIRE(hook.size() <= text.size());
  }
  if (list.has_marker) FUZZ_REQUIRE(text.find(kHooksEndMarker) != std::string_view::npos);
  // Read a line at a time, the file gives the hooks the whole text gives.
  ItemReader whole(text);
  size_t i = 0;
  bool marker = false;
  while (std::optional<std::string> item = whole.next_text()) {
    if (*item == kHooksEndMarker) {
      marker = true;
      break;
    }
    FUZZ_REQUIRE(i < list.hooks.size() && list.hooks[i] == *item);
    ++i;
  }
  FUZZ_REQUIRE(i == list.hooks.size() && marker == list.has_marker);

  for (uint32_t seed = 1; seed <= 3; ++seed) {
    FuzzWorld world(seed);
    world.files.contents[kHooksFileName] = std::string(text);
    world.game.record_buffer = TerrainRecord::make("  The guild hall posts work", "", 4);
    Files& files = world.files;
    std::optional<JobOffer> offer = pick_job_offer(
        world.game.record_buffer, [&files] { return files.open_lines(kHooksFileName); }, world.game.dice);
    FUZZ_REQUIRE(offer.has_value());
    report_job_offer(offer, world.console);
    std::string screen = world.terminal.screen_text();
    if (list.has_marker) {
      FUZZ_REQUIRE(screen.find("JOB OFFER") != std::string::npos);
    } else {
      FUZZ_REQUIRE(screen.find("No job offer") != std::string::npos);
    }
  }
  return 0;
}
