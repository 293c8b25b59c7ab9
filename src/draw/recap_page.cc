#include "draw/recap_page.h"

#include <cmath>
#include <map>
#include <set>

#include "world/coordinates.h"
#include "draw/players_text.h"
#include "draw/svg_layout.h"
#include "draw/svg_writer.h"

namespace hexwend {


namespace {

constexpr const char* kStyle =
    "body{font-family:Helvetica,Arial,sans-serif;margin:1.5em;color:#222;background:#fbf8f1}"
    "h1{font-size:1.6em;margin:0 0 .2em}"
    "p.summary{margin:0 0 1em;color:#555}"
    // The map as wide as the page allows, up to its own size, and never
    // taller than the window: all of it in view at once.
    "div.map svg{display:block;width:100%;height:auto;max-height:85vh;border:1px solid #ccc;"
    "box-sizing:border-box}"
    // A table wider than a phone scrolls by itself, the page does not.
    "table{border-collapse:collapse;margin-top:1.2em;font-size:.92em;display:block;"
    "overflow-x:auto;max-width:100%}"
    "th,td{border:1px solid #ccc;padding:.3em .5em;text-align:left;vertical-align:top}"
    "th{background:#eee8da}"
    "tr.stay td.travel{font-style:italic}"
    "td.offer{background:#fdf3cf}"
    "td.notes,td.events{color:#6b3f1f;font-size:.9em}"
    "td.sky,td.calendar{color:#2f4a6b;font-size:.9em}"
    "td.day-notes{font-style:italic}";

// The SVG as it stands inside HTML: without its XML declaration, and no
// wider than its own size, so that a small map is not blown up.
std::string inline_svg(std::string svg) {
  if (svg.rfind("<?xml", 0) == 0) {
    size_t end = svg.find("?>");
    if (end != std::string::npos) svg.erase(0, svg.find_first_not_of("\n", end + 2));
  }
  const std::string kView = " viewBox=\"0.0 0.0 ";
  size_t view = svg.find(kView);
  if (view != std::string::npos && view < svg.find('>')) {
    size_t width_at = view + kView.size();
    std::string width = svg.substr(width_at, svg.find(' ', width_at) - width_at);
    svg.insert(view, " style=\"max-width:" + width + "px\"");
  }
  return svg;
}

// The day's hex: for the players where they believed they were while lost;
// for the referee both, told apart.
std::string where_text(const LoggedDay& day, bool full) {
  HexPosition shown = full ? day.hex : players_hex(day);
  std::string where = typed_coordinates(shown);
  if (full && day.believed) {
    where += " (lost, believed " + typed_coordinates(*day.believed) + ")";
  }
  return where;
}

std::string travel_text(const LoggedDay& day, bool after_jump) {
  // How a teleport or a load moved the party is the referee's to know.
  if (after_jump) return sentence_case(kOtherMeans);
  // A party under water keeps its miles on a day the weather holds it in
  // its hex, so a stay is told as one only when it made no miles.
  if (day.stay && day.miles == 0) return "stayed";
  std::string text = short_number(day.miles) + " miles";
  if (!day.travel.empty() && day.travel != "H") text += " " + day.travel;
  return text;
}

std::string met_text(const LoggedDay& day) {
  if (day.encounters <= 0) return "";
  std::string count = short_number(day.encounters);
  std::string text = count + (day.encounters == 1 ? " encounter" : " encounters");
  if (!day.met.empty()) text += ": " + day.met;
  return text;
}

}  // namespace

std::string recap_html(const RecapPage& page, const JourneyRecord& journey) {
  // The days the help menu moved the party to, shown to players as such.
  std::set<int> after_jumps;
  for (const LoggedJump& jump : journey.jumps) after_jumps.insert(jump.after_day + 1);
  std::map<int, std::string> events;
  for (const LoggedEvent& event : journey.events) {
    std::string& text = events[event.day];
    text += (text.empty() ? "" : "; ") + event.text;
  }
  SvgWriter html(SvgWriter::Markup::kHtml);
  html.append("<!DOCTYPE html>\n");
  html.open("html", {{"lang", "en"}});
  html.open("head");
  html.element("meta", {{"charset", "utf-8"}});
  html.element("title", {}, page.title);
  html.element("style", {}, kStyle);
  html.close();
  html.open("body");
  html.element("h1", {}, page.title);
  std::string summary = std::to_string(journey.days.size()) + " days";
  if (!journey.days.empty()) {
    summary += ", " + journey.days.front().date + " to " + journey.days.back().date;
  }
  summary += page.full ? ". The referee's full version: the whole map, the notes and every "
                         "action of the help menu."
                       : ". The map shows only what the party has seen.";
  html.element("p", {{"class", "summary"}}, summary);
  html.open("div", {{"class", "map"}, {"id", "map"}});
  html.append(inline_svg(page.map_svg));
  html.close();
  // The sky, the calendar's events and the notes of the day have columns
  // only when some day of the journey has them.
  bool for_players = !page.full;
  bool sky = false, dated = false, noted = false;
  for (const LoggedDay& day : journey.days) {
    sky = sky || !day.sky.empty();
    dated = dated || !day.dated_events.empty();
    noted = noted || !day_notes_text(day, for_players).empty();
  }
  html.open("table", {{"id", "days"}});
  html.open("tr");
  int columns = 0;
  auto heading = [&](const char* text) {
    html.element("th", {}, text);
    ++columns;
  };
  heading("Day");
  heading("Date");
  if (sky) heading("Sky");
  if (dated) heading("Calendar");
  for (const char* text : {"Weather", "Where", "Travel", "Met", "Job offer"}) heading(text);
  if (noted) heading("Day's notes");
  if (page.full) {
    html.element("th", {}, "Notes");
    html.element("th", {}, "Referee");
  }
  html.close();
  if (page.full && events.count(0)) {
    html.open("tr");
    html.element("td", {}, "set-up");
    // Under every heading but the first, and under the hex's notes.
    for (int column = 0; column < columns; ++column) html.element("td", {}, "");
    html.element("td", {{"class", "events"}}, events[0]);
    html.close();
  }
  for (const LoggedDay& day : journey.days) {
    html.open("tr", {{"class", day.stay ? "day stay" : "day"}});
    html.element("td", {}, std::to_string(day.number));
    html.element("td", {}, day.date);
    if (sky) html.element("td", {{"class", "sky"}}, day.sky);
    if (dated) html.element("td", {{"class", "calendar"}}, day.dated_events);
    html.element("td", {}, day.weather + ", " + day.temperatures);
    html.element("td", {}, where_text(day, page.full) + ": " +
                               (page.full ? day.terrain : sentence_case(day.terrain)));
    bool after_jump = !page.full && after_jumps.count(day.number) != 0;
    html.element("td", {{"class", "travel"}}, travel_text(day, after_jump));
    html.element("td", {}, met_text(day));
    html.element("td", {{"class", day.job_offer ? "offer" : ""}}, day.job_offer.value_or(""));
    if (noted) html.element("td", {{"class", "day-notes"}}, day_notes_text(day, for_players));
    if (page.full) {
      html.element("td", {{"class", "notes"}}, day.notes);
      auto found = events.find(day.number);
      html.element("td", {{"class", "events"}}, found == events.end() ? "" : found->second);
    }
    html.close();
  }
  return html.finish();
}

}  // namespace hexwend
