/*
 * Turns hand-made days into log text, one JSON object a line, and reads that text back into the
 * record a test uses. Each day's joined texts are cut into the log's separate fields, and its
 * notes follow it as lines of their own. A log that reads back with errors throws instead of
 * giving a record.
 */
#include "testing/logged_days.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace hexwend {

namespace {

// The part of a text before `separator`, and what follows it in *rest.
std::string before(std::string text, const std::string& separator, std::string* rest) {
  // The text comes by value, so split can pass one string as both the input and the rest. Only the
  // first separator cuts.
  size_t at = text.find(separator);
  if (at == std::string::npos) {
    *rest = "";
    return text;
  }
  *rest = text.substr(at + separator.size());
  return text.substr(0, at);
}

std::vector<std::string> split(const std::string& text) {
  // "a; b" gives "a" and "b"; an empty text gives no parts, and a separator at the end adds none.
  std::vector<std::string> parts;
  std::string rest = text;
  while (!rest.empty()) parts.push_back(before(rest, "; ", &rest));
  return parts;
}

nlohmann::json day_json(const LoggedDay& day) {
  nlohmann::json line = {{"version", 1}, {"type", "day"}, {"column", day.hex.column},
                         {"diagonal", day.hex.diagonal}, {"miles", day.miles},
                         {"encounters", day.encounters}, {"stay", day.stay}};
  // "3 May 812" gives day 3, month "May" and year 812. An empty day or year is left out, but the
  // month is written even when empty.
  std::string rest;
  std::string day_of_month = before(day.date, " ", &rest);
  if (!day_of_month.empty()) line["day_of_month"] = std::stoi(day_of_month);
  std::string year;
  line["month"] = before(rest, " ", &year);
  if (!year.empty()) line["year"] = std::stoi(year);
  std::string night = day.weather;
  // "Rain by day, fog by night" gives "Rain" and "fog". Without " by day, " the whole text is the
  // day's and the night's is empty.
  line["day_weather"] = before(day.weather, " by day, ", &night);
  line["night_weather"] = before(night, " by night", &rest);
  line["terrain"] = day.terrain;
  line["notes"] = day.notes;
  line["wind"] = day.wind;
  line["travel"] = day.travel;
  nlohmann::json met = nlohmann::json::array();
  for (const std::string& text : split(day.met)) met.push_back(nlohmann::json::object({{"text", text}}));
  line["met"] = met;
  if (day.job_offer) line["job_offer"] = *day.job_offer;
  if (day.believed) {
    line["lost"] = true;
    line["believed_column"] = day.believed->column;
    line["believed_diagonal"] = day.believed->diagonal;
  }
  if (!day.dated_events.empty()) line["events"] = split(day.dated_events);
  return line;
}

}  // namespace

JourneyRecord record_of_days(const std::vector<LoggedDay>& days) {
  std::string log;
  for (const LoggedDay& day : days) {
    // dump() without an indent escapes line breaks inside texts, so each object stays on one line.
    log += day_json(day).dump() + "\n";
    for (const std::string& note : day.day_notes) {
      log += nlohmann::json::object({{"version", 1}, {"type", "note"}, {"session_day", 1}, {"text", note}})
                 .dump() +
             "\n";
    }
  }
  JourneyRecord record = read_journey_log(log, "trip.jsonl");
  // A fixture the reader refuses is a fault of the test itself.
  if (!record.errors.empty()) throw std::runtime_error(record.errors[0].text() + "\n" + log);
  return record;
}

}  // namespace hexwend
