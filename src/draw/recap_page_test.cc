/*
 * Checks the finished recap page as text, in the players' version and the referee's. Each journey
 * starts as log lines that go through the real log reader, so a test changes a day by splicing
 * JSON fields into its line rather than by filling in a struct. Events are the exception: they are
 * pushed onto the record after the reading. The page is then made in memory around a stub picture
 * and searched for exact pieces of HTML, so a change in the writer's spacing or attribute order
 * fails here too.
 */
#include "draw/recap_page.h"

#include <gtest/gtest.h>
#include "world/coordinates.h"

namespace hexwend {

namespace {

// A day line of the log at a hex of Marrowick's, with more fields after it.
std::string day_line(int column, int diagonal, const std::string& more) {
  // `more` lands straight after the diagonal's number and before the closing brace, so it must be
  // empty or begin with a comma. The angle brackets in the notes are there to show that the page
  // escapes them.
  return R"({"version":1,"type":"day","day_of_month":1,"month":"Kindlemoot","year":585,)"
         R"("day_weather":"Rain","night_weather":"Clear","day_temperature":40,)"
         R"("night_temperature":29,"terrain":"Marrowick, walled port city",)"
         R"("notes":"Seat of the <Tallow> Compact","column":)" +
         std::to_string(column) + R"(,"diagonal":)" + std::to_string(diagonal) + more + "}\n";
}

// Two days at Marrowick, the second a stay with encounters and a job
// offer; the second day's line may say more, and lines may follow it.
JourneyRecord two_days(const std::string& first_more = "", const std::string& second_more = "",
                       const std::string& after = "", int second_column = 82) {
  // `second_more` comes last in its line, after the stay, the miles and the job offer, so a test
  // can also give one of those keys again.
  std::string log =
      day_line(82, 45, R"(,"miles":10)" + first_more) +
      day_line(second_column, 45,
               R"(,"stay":true,"miles":0,"encounters":2,"met":[{"text":"river pirates"}],)"
               R"("job_offer":"Find the lost ring, then return")" +
                   second_more) +
      after;
  JourneyRecord journey = read_journey_log(log, "trip.jsonl");
  // The message is evaluated only when the expectation fails, so `errors[0]` is never read from an
  // empty list.
  EXPECT_TRUE(journey.errors.empty()) << journey.errors[0].text();
  journey.events.push_back({2, "help menu: save camp.GAM"});
  return journey;
}

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
size_t count_of(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(RecapPageTest, ThePlayersPageHoldsTheMapAndTheDaysAndNothingOfTheReferee) {
  RecapPage page{"Journey: Vastmoor", "<?xml version=\"1.0\"?>\n<svg id=\"drawn\"></svg>\n", false};
  std::string html = recap_html(page, two_days());
  // Searching backwards from position 0 can match only at the very start, so this asks what the
  // page begins with.
  EXPECT_EQ(html.rfind("<!DOCTYPE html>\n<html lang=\"en\">", 0), 0u);
  EXPECT_EQ(html.find("<?xml"), std::string::npos) << "the map stands inside the page";
  // The stub has no viewBox, so InlineSvg adds no max-width style and the tag comes through
  // unchanged.
  EXPECT_NE(html.find("<div class=\"map\" id=\"map\">\n<svg id=\"drawn\"></svg>"), std::string::npos);
  // The quote is left open so that both "day" and "day stay" match.
  EXPECT_EQ(count_of(html, "<tr class=\"day"), 2u);
  EXPECT_NE(html.find("<td>D4 86: Marrowick, walled port city</td>"), std::string::npos);
  EXPECT_NE(html.find("<td>2 encounters: river pirates</td>"), std::string::npos);
  EXPECT_NE(html.find("<td class=\"offer\">Find the lost ring, then return</td>"), std::string::npos);
  EXPECT_NE(html.find("<td class=\"travel\">stayed</td>"), std::string::npos);
  // The bare word is sought, without its brackets, so it would be found escaped or not.
  EXPECT_EQ(html.find("Tallow"), std::string::npos) << "no notes in the players' page";
  EXPECT_EQ(html.find("camp.GAM"), std::string::npos) << "no help-menu actions either";
  // Self-contained: nothing to run and nothing to fetch.
  for (const char* outside : {"<script", "src=", "<link", "url(", "@import"}) {
    EXPECT_EQ(html.find(outside), std::string::npos) << outside;
  }
}

TEST(RecapPageTest, AStayThatStillMadeMilesShowsThem) {
  // Under water the weather that holds a party in its hex does not stop it.
  JourneyRecord journey = two_days("", R"(,"miles":13.3)");
  // The second day's line now holds "miles" twice, 0 and then 13.3, and the test relies on the
  // later one counting. The day is still a stay, but with miles above 0 travel_text goes on to
  // print them.
  std::string html = recap_html({"Journey", "<svg></svg>", false}, journey);
  EXPECT_EQ(html.find("<td class=\"travel\">stayed</td>"), std::string::npos);
  EXPECT_NE(html.find("<td class=\"travel\">13.3 miles</td>"), std::string::npos) << html;
}

TEST(RecapPageTest, TheRefereesPageAddsTheNotesAndTheActions) {
  RecapPage page{"Journey: Vastmoor", "<svg></svg>", true};
  std::string html = recap_html(page, two_days());
  EXPECT_NE(html.find("<th>Notes</th>"), std::string::npos);
  // Both days carry the same notes, hence two cells.
  EXPECT_EQ(count_of(html, "<td class=\"notes\">Seat of the &lt;Tallow&gt; Compact</td>"), 2u);
  EXPECT_NE(html.find("<td class=\"events\">help menu: save camp.GAM</td>"), std::string::npos);
}

TEST(RecapPageTest, ALostDayShowsThePlayersTheirBeliefAndTheRefereeBoth) {
  // The first day stands at column 82, diagonal 45, which is neither the true hex of the second
  // day nor the believed one, so its row cannot upset the searches below.
  JourneyRecord journey =
      two_days("", R"(,"lost":true,"believed_column":82,"believed_diagonal":44)", "", 83);
  std::string believed = typed_coordinates({82, 44});
  std::string truly = typed_coordinates({83, 45});
  std::string players = recap_html({"Journey", "<svg></svg>", false}, journey);
  EXPECT_NE(players.find("<td>" + believed + ": "), std::string::npos) << players;
  EXPECT_EQ(players.find(truly), std::string::npos) << "the players never see where they truly were";
  std::string full = recap_html({"Journey", "<svg></svg>", true}, journey);
  EXPECT_NE(full.find("<td>" + truly + " (lost, believed " + believed + "): "), std::string::npos)
      << full;
}

}  // namespace

namespace {

// The sky is on the first day only and the calendar event on the second only, so one day is enough
// to bring in a column. Both notes belong to day 2, one of them marked with '!'.
JourneyRecord two_days_with_sky() {
  return two_days(
      R"(,"moons":[{"name":"Lantern","phase":"full"}],"daylight":10.5,"sunrise":"06:46",)"
      R"("sunset":"17:14")",
      R"(,"events":["Frost fair at Marrowick"])",
      R"({"version":1,"type":"note","session_day":2,"text":"!The reeve takes bribes"})" "\n"
      R"({"version":1,"type":"note","session_day":2,"text":"Snow on the passes"})" "\n");
}

TEST(RecapPageTest, TheSkyTheCalendarAndTheDaysNotesHaveColumnsWhenADayHasThem) {
  std::string players = recap_html({"Journey", "<svg></svg>", false}, two_days_with_sky());
  for (const char* heading : {"<th>Sky</th>", "<th>Calendar</th>", "<th>Day's notes</th>"}) {
    EXPECT_NE(players.find(heading), std::string::npos) << heading;
  }
  EXPECT_NE(players.find("<td class=\"sky\">Lantern full; sun 06:46 to 17:14, 10.5 hours</td>"),
            std::string::npos);
  EXPECT_NE(players.find("<td class=\"calendar\">Frost fair at Marrowick</td>"), std::string::npos);
  // The cell is matched from tag to tag, so no trace of the hidden note, such as a stray "; ", can
  // stand beside the open one.
  EXPECT_NE(players.find("<td class=\"day-notes\">Snow on the passes</td>"), std::string::npos);
  EXPECT_EQ(players.find("reeve"), std::string::npos) << "a note with '!' is the referee's alone";

  std::string referee = recap_html({"Journey", "<svg></svg>", true}, two_days_with_sky());
  EXPECT_NE(referee.find("<td class=\"day-notes\">!The reeve takes bribes; Snow on the passes</td>"),
            std::string::npos);

  // Without any, the table is as it was.
  std::string plain = recap_html({"Journey", "<svg></svg>", false}, two_days());
  for (const char* heading : {"Sky", "Calendar", "Day's notes"}) {
    EXPECT_EQ(plain.find(std::string("<th>") + heading), std::string::npos) << heading;
  }
  // The players see no column for notes that are all the referee's.
  JourneyRecord secret =
      two_days("", "", R"({"version":1,"type":"note","session_day":1,"text":"!only mine"})" "\n");
  // The column depends on the text left for this reader, not on whether the log has notes.
  EXPECT_EQ(recap_html({"Journey", "<svg></svg>", false}, secret).find("Day's notes"),
            std::string::npos);
}

TEST(RecapPageTest, TheSetUpRowFillsEveryColumn) {
  // With sky, calendar and day's notes all present the table is at its widest: ten headings
  // counted in `columns`, then Notes and Referee, twelve in all. The set-up row matches them with
  // its label, ten empty cells and the events.
  JourneyRecord journey = two_days_with_sky();
  journey.events.push_back({0, "session began"});
  std::string html = recap_html({"Journey", "<svg></svg>", true}, journey);
  size_t row = html.find("<td>set-up</td>");
  ASSERT_NE(row, std::string::npos);
  std::string set_up = html.substr(row, html.find("</tr>", row) - row);
  // The heading row is the first "<tr>" without a class.
  std::string header = html.substr(html.find("<tr>"), html.find("</tr>") - html.find("<tr>"));
  EXPECT_EQ(count_of(set_up, "<td"), count_of(header, "<th>"));
}

}  // namespace

}  // namespace hexwend
