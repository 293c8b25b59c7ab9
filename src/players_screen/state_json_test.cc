/*
 * Parses what state_json() writes and checks it key by key. The day is made from a GameState by
 * players_day_of(), so the choice of what the players may know and the writing of it are tested
 * together. Each test starts from reported_day() and changes only what it is about: the plain day,
 * the keys that must be absent, the sky and events, a stay, a lost party and the almanac.
 */
#include "players_screen/state_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "players_screen/players_day.h"

namespace hexwend {

namespace {

// The game's state just after a report, with no sky and no events. Other tests rely on its
// numbers: the position 82, 45 must differ from the believed one of the lost party.
GameState reported_day() {
  GameState s;
  s.year = 585;
  s.julian_day = 44;  // the report has moved on to tomorrow
  s.day_of_month = 3;
  s.month_name = "Kindlemoot";
  s.season = "Winter";
  s.day_weather = "Snow";
  s.night_weather = "Clear";
  s.day_temperature = -2;
  s.night_temperature = -17;
  s.wind = "Strong Winds";
  s.daily_miles = 7.5f;
  s.advance = true;
  s.direction = Heading::from_code(6);
  s.direction_answer = "NW";
  s.position.column = 82;
  s.position.diagonal = 45;
  // The encounters and the transcript's name are not for the players; they are set so that a leak
  // would have something to show.
  s.encounters = 2;
  s.transcript_name = "secret.txt";
  return s;
}

TEST(StateJsonTest, TheDayAsThePlayersSeeIt) {
  // The edition is the caller's count, not part of the day, so any number will do.
  nlohmann::json state = nlohmann::json::parse(state_json(players_day_of(reported_day()), 7));
  EXPECT_EQ(state["edition"], 7);
  EXPECT_EQ(state["year"], 585);
  EXPECT_EQ(state["julian_day"], 43) << "the day reported, not tomorrow";
  EXPECT_EQ(state["day_of_month"], 3);
  EXPECT_EQ(state["month"], "Kindlemoot");
  EXPECT_EQ(state["season"], "Winter");
  EXPECT_EQ(state["day_weather"], "Snow");
  EXPECT_EQ(state["night_weather"], "Clear");
  EXPECT_EQ(state["day_temperature"], -2);
  EXPECT_EQ(state["night_temperature"], -17);
  EXPECT_EQ(state["wind"], "Strong Winds");
  EXPECT_EQ(state["miles"], 7.5);
  EXPECT_EQ(state["next_hex_tomorrow"], true);
  EXPECT_EQ(state["travel"], "NW");
  EXPECT_EQ(state["stay"], false);
  EXPECT_EQ(state["map_column"], "D4");
  // Together with D4 this is how the position 82, 45 is shown; the test of the lost party looks
  // for these same two texts.
  EXPECT_EQ(state["map_diagonal"], 86);
  EXPECT_EQ(state["lost"], false);
}

TEST(StateJsonTest, NothingTheRefereeAloneKnowsAndNoSkyWhereTheWorldHasNone) {
  std::string text = state_json(players_day_of(reported_day()), 1);
  nlohmann::json state = nlohmann::json::parse(text);
  std::set<std::string> keys;
  for (const auto& [key, value] : state.items()) keys.insert(key);
  const std::set<std::string> expected = {
      "edition", "year", "julian_day", "day_of_month", "month", "season", "day_weather",
      "night_weather", "day_temperature", "night_temperature", "wind", "miles",
      "next_hex_tomorrow", "travel", "stay", "map_column", "map_diagonal", "lost"};
  // The sets must be equal, so a key added to state_json() fails here until it is listed as one
  // the players may see. Moons, daylight, sunrise, sunset and events must be absent, not null or
  // empty.
  EXPECT_EQ(keys, expected) << text;
  // Searches the whole text, so the name is found under any key or inside any value.
  EXPECT_EQ(text.find("secret"), std::string::npos);
}

TEST(StateJsonTest, TheSkyAndEventsWhereGivenAndBrokenTextReplaced) {
  PlayersDay day = players_day_of(reported_day());
  day.moons = {{"Selune", "full"}};
  day.sunrise = "07:12";
  day.sunset = "16:48";
  day.daylight_hours = 9.6;
  // The byte ff never occurs in valid UTF-8. The space after it also ends the escape, which would
  // otherwise take in any hex digits that followed.
  day.events = {"Market day in \xff Quillgate"};
  nlohmann::json state = nlohmann::json::parse(state_json(day, 1));
  EXPECT_EQ(state["moons"][0]["name"], "Selune");
  EXPECT_EQ(state["moons"][0]["phase"], "full");
  EXPECT_EQ(state["sunrise"], "07:12");
  EXPECT_EQ(state["daylight"], 9.6);
  // The bytes ef bf bd are U+FFFD, the replacement character; the text on both sides of it is
  // kept.
  EXPECT_EQ(state["events"][0], "Market day in \xef\xbf\xbd Quillgate");
}

TEST(StateJsonTest, AStayAndTheMilesToATenth) {
  GameState s = reported_day();
  s.direction = Heading::stay();
  s.daily_miles = 0;
  s.advance = false;
  nlohmann::json state = nlohmann::json::parse(state_json(players_day_of(s), 1));
  EXPECT_EQ(state["stay"], true);
  EXPECT_EQ(state["next_hex_tomorrow"], false);
  s.direction = Heading::from_code(1);
  s.daily_miles = 0.1f;  // a float's 0.100000001 is shown as the report shows it
  state = nlohmann::json::parse(state_json(players_day_of(s), 1));
  // Compared as text, since the digits are what matters: 0.1f times 10 is a little over 1, rounds
  // to 1, and a tenth of that is written as 0.1.
  EXPECT_EQ(state["miles"].dump(), "0.1");
}

// A lost party's page shows where it believes it is and that it has lost
// its way; its true position is nowhere in it.
TEST(StateJsonTest, ALostPartyIsShownWhereItBelievesItIs) {
  GameState s = reported_day();
  s.road.lost = true;
  // Both believed numbers differ from the true ones, so a mix of the two positions would show.
  s.road.believed.column = 80;
  s.road.believed.diagonal = 40;
  PlayersDay day = players_day_of(s);
  nlohmann::json state = nlohmann::json::parse(state_json(day, 1));
  EXPECT_EQ(state["lost"], true);
  EXPECT_EQ(state["map_column"], "B4");
  EXPECT_EQ(state["map_diagonal"], 80);
  // The day itself already holds the believed position, so the true one is gone before the JSON is
  // written.
  EXPECT_EQ(day.column, 80);
  EXPECT_EQ(day.diagonal, 40);
  std::string text = state.dump();
  // D4 and 86 stand for the true position. The whole text is searched, so no other number in
  // reported_day() may contain the digits 86.
  EXPECT_EQ(text.find("D4"), std::string::npos) << text;
  EXPECT_EQ(text.find("86"), std::string::npos) << text;
}

TEST(StateJsonTest, TheDaysAlmanacGoesToThePage) {
  GameState s = reported_day();
  s.today.almanac.moons.push_back({"Selune", "waxing gibbous", 10.2});
  // Sunrise and sunset are minutes after midnight: 7 * 60 + 15 = 435 is shown as 07:15.
  s.today.almanac.sun = SunToday{9.5, 7 * 60 + 15, 16 * 60 + 45};
  s.today.almanac.events.push_back("The Lantern Fair");
  nlohmann::json state = nlohmann::json::parse(state_json(players_day_of(s), 1));
  EXPECT_EQ(state["moons"][0]["phase"], "waxing gibbous");
  EXPECT_EQ(state["sunrise"], "07:15");
  EXPECT_EQ(state["sunset"], "16:45");
  EXPECT_EQ(state["daylight"], 9.5);
  EXPECT_EQ(state["events"][0], "The Lantern Fair");
  // A day of 24 hours of light has no sunrise or sunset to give; the key is then left out, while
  // the daylight is still written.
  s.today.almanac.sun = SunToday{24, std::nullopt, std::nullopt};
  state = nlohmann::json::parse(state_json(players_day_of(s), 1));
  EXPECT_FALSE(state.contains("sunrise")) << "the sun does not set";
  EXPECT_EQ(state["daylight"], 24);
}

}  // namespace

}  // namespace hexwend
