#include "draw/recap_page.h"

#include <cmath>
#include <map>

#include "world/coordinates.h"
#include "draw/svg_layout.h"
#include "draw/svg_writer.h"

namespace hexwend {

namespace {

constexpr const char* kStyle =
    "body{font-family:Helvetica,Arial,sans-serif;margin:1.5em;color:#222;background:#fbf8f1}"
    "h1{font-size:1.6em;margin:0 0 .2em}"
    "p.summary{margin:0 0 1em;color:#555}"
    // The frame hugs the map: no empty band beside a small one, scroll bars
    // for a large one.
    "div.map{overflow:auto;max-height:80vh;width:fit-content;max-width:100%;border:1px solid #ccc}"
    "div.map svg{display:block}"
    "table{border-collapse:collapse;margin-top:1.2em;font-size:.92em}"
    "th,td{border:1px solid #ccc;padding:.3em .5em;text-align:left;vertical-align:top}"
    "th{background:#eee8da}"
    "tr.stay td.travel{font-style:italic}"
    "td.offer{background:#fdf3cf}"
    "td.notes,td.events{color:#6b3f1f;font-size:.9em}";

// The SVG as it stands inside HTML: without its XML declaration.
std::string inline_svg(const std::string& svg) {
  if (svg.rfind("<?xml", 0) != 0) return svg;
  size_t end = svg.find("?>");
  return end == std::string::npos ? svg : svg.substr(svg.find_first_not_of("\n", end + 2));
}

std::string travel_text(const LoggedDay& day) {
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
  html.open("table", {{"id", "days"}});
  html.open("tr");
  for (const char* heading : {"Day", "Date", "Weather", "Where", "Travel", "Met", "Job offer"}) {
    html.element("th", {}, heading);
  }
  if (page.full) {
    html.element("th", {}, "Notes");
    html.element("th", {}, "Referee");
  }
  html.close();
  if (page.full && events.count(0)) {
    html.open("tr");
    html.element("td", {}, "set-up");
    for (int column = 0; column < 7; ++column) html.element("td", {}, "");
    html.element("td", {{"class", "events"}}, events[0]);
    html.close();
  }
  for (const LoggedDay& day : journey.days) {
    html.open("tr", {{"class", day.stay ? "day stay" : "day"}});
    html.element("td", {}, std::to_string(day.number));
    html.element("td", {}, day.date);
    html.element("td", {}, day.weather + ", " + day.temperatures);
    html.element("td", {}, typed_coordinates(day.hex.column, day.hex.diagonal) + ": " + day.terrain);
    html.element("td", {{"class", "travel"}}, travel_text(day));
    html.element("td", {}, met_text(day));
    html.element("td", {{"class", day.job_offer ? "offer" : ""}}, day.job_offer.value_or(""));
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
