#include "draw/recap_page.h"

#include <gtest/gtest.h>
#include "world/coordinates.h"

namespace hexwend {

namespace {

JourneyRecord two_days() {
  JourneyRecord journey;
  LoggedDay day;
  day.number = 1;
  day.hex = {82, 45};
  day.date = "1 Kindlemoot 585";
  day.weather = "Rain by day, Clear by night";
  day.temperatures = "40F by day, 29F by night";
  day.terrain = "Marrowick, walled port city";
  day.notes = "Seat of the <Tallow> Compact";
  day.miles = 10;
  journey.days.push_back(day);
  day.number = 2;
  day.stay = true;
  day.miles = 0;
  day.encounters = 2;
  day.met = "river pirates";
  day.job_offer = "Find the lost ring, then return";
  journey.days.push_back(day);
  journey.events.push_back({2, "help menu: save camp.GAM"});
  return journey;
}

size_t count_of(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(RecapPageTest, ThePlayersPageHoldsTheMapAndTheDaysAndNothingOfTheReferee) {
  RecapPage page{"Journey: Vastmoor", "<?xml version=\"1.0\"?>\n<svg id=\"drawn\"></svg>\n", false};
  std::string html = recap_html(page, two_days());
  EXPECT_EQ(html.rfind("<!DOCTYPE html>\n<html lang=\"en\">", 0), 0u);
  EXPECT_EQ(html.find("<?xml"), std::string::npos) << "the map stands inside the page";
  EXPECT_NE(html.find("<div class=\"map\" id=\"map\">\n<svg id=\"drawn\"></svg>"), std::string::npos);
  EXPECT_EQ(count_of(html, "<tr class=\"day"), 2u);
  EXPECT_NE(html.find("<td>D4 86: Marrowick, walled port city</td>"), std::string::npos);
  EXPECT_NE(html.find("<td>2 encounters: river pirates</td>"), std::string::npos);
  EXPECT_NE(html.find("<td class=\"offer\">Find the lost ring, then return</td>"), std::string::npos);
  EXPECT_NE(html.find("<td class=\"travel\">stayed</td>"), std::string::npos);
  EXPECT_EQ(html.find("Tallow"), std::string::npos) << "no notes in the players' page";
  EXPECT_EQ(html.find("camp.GAM"), std::string::npos) << "no help-menu actions either";
  // Self-contained: nothing to run and nothing to fetch.
  for (const char* outside : {"<script", "src=", "<link", "url(", "@import"}) {
    EXPECT_EQ(html.find(outside), std::string::npos) << outside;
  }
}

TEST(RecapPageTest, AStayThatStillMadeMilesShowsThem) {
  // Under water the weather that holds a party in its hex does not stop it.
  JourneyRecord journey = two_days();
  journey.days[1].miles = 13.3;
  std::string html = recap_html({"Journey", "<svg></svg>", false}, journey);
  EXPECT_EQ(html.find("<td class=\"travel\">stayed</td>"), std::string::npos);
  EXPECT_NE(html.find("<td class=\"travel\">13.3 miles</td>"), std::string::npos) << html;
}

TEST(RecapPageTest, TheRefereesPageAddsTheNotesAndTheActions) {
  RecapPage page{"Journey: Vastmoor", "<svg></svg>", true};
  std::string html = recap_html(page, two_days());
  EXPECT_NE(html.find("<th>Notes</th>"), std::string::npos);
  EXPECT_EQ(count_of(html, "<td class=\"notes\">Seat of the &lt;Tallow&gt; Compact</td>"), 2u);
  EXPECT_NE(html.find("<td class=\"events\">help menu: save camp.GAM</td>"), std::string::npos);
}

TEST(RecapPageTest, ALostDayShowsThePlayersTheirBeliefAndTheRefereeBoth) {
  JourneyRecord journey = two_days();
  journey.days[1].hex = {83, 45};
  journey.days[1].believed = HexPosition{82, 44};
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

JourneyRecord two_days_with_sky() {
  JourneyRecord journey = two_days();
  journey.days[0].sky = "Lantern full; sun 06:46 to 17:14, 10.5 hours";
  journey.days[1].dated_events = "Frost fair at Marrowick";
  journey.days[1].day_notes = {"!The reeve takes bribes", "Snow on the passes"};
  return journey;
}

TEST(RecapPageTest, TheSkyTheCalendarAndTheDaysNotesHaveColumnsWhenADayHasThem) {
  std::string players = recap_html({"Journey", "<svg></svg>", false}, two_days_with_sky());
  for (const char* heading : {"<th>Sky</th>", "<th>Calendar</th>", "<th>Day's notes</th>"}) {
    EXPECT_NE(players.find(heading), std::string::npos) << heading;
  }
  EXPECT_NE(players.find("<td class=\"sky\">Lantern full; sun 06:46 to 17:14, 10.5 hours</td>"),
            std::string::npos);
  EXPECT_NE(players.find("<td class=\"calendar\">Frost fair at Marrowick</td>"), std::string::npos);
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
  JourneyRecord secret = two_days();
  secret.days[0].day_notes = {"!only mine"};
  EXPECT_EQ(recap_html({"Journey", "<svg></svg>", false}, secret).find("Day's notes"),
            std::string::npos);
}

TEST(RecapPageTest, TheSetUpRowFillsEveryColumn) {
  JourneyRecord journey = two_days_with_sky();
  journey.events.push_back({0, "session began"});
  std::string html = recap_html({"Journey", "<svg></svg>", true}, journey);
  size_t row = html.find("<td>set-up</td>");
  ASSERT_NE(row, std::string::npos);
  std::string set_up = html.substr(row, html.find("</tr>", row) - row);
  std::string header = html.substr(html.find("<tr>"), html.find("</tr>") - html.find("<tr>"));
  EXPECT_EQ(count_of(set_up, "<td"), count_of(header, "<th>"));
}

}  // namespace

}  // namespace hexwend
