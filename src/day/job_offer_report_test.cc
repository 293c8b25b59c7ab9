#include "day/job_offer_report.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "testing/scripted_terminal.h"

namespace hexwend {

namespace {

// What each kind of offer puts on the screen: nothing without one, a hook
// under a blinking title in reverse video, or the line that says why there
// was none; the colours are normal again for what follows.
TEST(JobOfferReport, EachOfferShowsItsLines) {
  struct Case {
    const char* what;
    std::optional<JobOffer> offer;
    std::vector<std::string> lines;
    std::vector<Colour> colours;  // at the first column of each line
  } cases[] = {
      {"no offer", std::nullopt, {"NORTH"}, {kNormal}},
      {"a hook",
       JobOffer{"Guard the caravan", ""},
       {"JOB OFFER", "Guard the caravan", "NORTH"},
       {kBlinking, kReverse, kNormal}},
      {"a file that could not serve",
       JobOffer{"", "File not found: MODULES.DAT"},
       {"No job offer: File not found: MODULES.DAT", "NORTH"},
       {kNormal, kNormal}},
  };
  for (const Case& c : cases) {
    ScriptedTerminal terminal;
    Console console{terminal};

    report_job_offer(c.offer, console);
    console.print("NORTH", Ending::kEndOfLine);

    std::vector<std::string> lines = c.lines;
    lines.push_back("");
    EXPECT_EQ(terminal.screen(), lines) << c.what;
    for (size_t row = 0; row < c.colours.size(); ++row) {
      EXPECT_EQ(terminal.colour_at(static_cast<int>(row), 1), c.colours[row]) << c.what << " " << row;
    }
  }
}

}  // namespace

}  // namespace hexwend
