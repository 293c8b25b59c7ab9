/*
 * Shows the day's job offer, or the reason there is none, on the screen.
 */
#include "day/job_offer_report.h"

namespace hexwend {

void report_job_offer(const std::optional<JobOffer>& offer, Console& screen) {
  if (!offer) return;
  if (!offer->no_offer.empty()) {
    screen.print("No job offer: " + offer->no_offer, Ending::kEndOfLine);
    return;
  }
  screen.set_colour(kBlinking);
  screen.print("JOB OFFER", Ending::kEndOfLine);
  screen.set_colour(kReverse);
  screen.print(offer->hook, Ending::kEndOfLine);
  // Left in reverse, the colour would carry over to whatever is printed next.
  screen.set_colour(kNormal);
}

}  // namespace hexwend
