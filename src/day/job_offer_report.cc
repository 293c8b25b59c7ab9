#include "day/job_offer_report.h"

#include <optional>

#include "rules/encounters/job_offer.h"
#include "world/hooks_file.h"

namespace hexwend {

void offer_job(Game& game) {
  Files& files = game.files;
  std::optional<JobOffer> offer = pick_job_offer(
      game.record_buffer, [&files] { return files.open_lines(kHooksFileName); }, game.dice);
  if (!offer) return;
  Console& console = game.console;
  if (!offer->no_offer.empty()) {
    console.print("No job offer: " + offer->no_offer, Ending::kEndOfLine);
    return;
  }
  game.journey_log.note_job_offer(offer->hook);
  console.set_colour(kBlinking);
  console.print("JOB OFFER", Ending::kEndOfLine);
  console.set_colour(kReverse);
  console.print(offer->hook, Ending::kEndOfLine);
  console.set_colour(kNormal);
}

}  // namespace hexwend
