#include "draw/recap_page.h"

#include <cmath>
#include <map>
#include <optional>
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
// wider than its own size, so that a small map is not blown up. Only the
// opening of the picture changes: it is held until its first tag is whole,
// and the rest goes through as it comes.
class InlineSvg : public OutputChannel {
 public:
  explicit InlineSvg(OutputChannel& out) : out_(out) {}
  FileStatus write(std::string_view text) override {
    if (passing_) return out_.write(text);
    held_ += text;
    std::optional<size_t> body = body_start();
    if (body && held_.find('>', *body) != std::string::npos) return release();
    return succeeded();
  }
  FileStatus flush() override { return succeeded(); }
  FileStatus close() override {
    if (!passing_) return release();
    return succeeded();
  }

 private:
  // Where the picture begins after its declaration, once that is all here.
  std::optional<size_t> body_start() const {
    const std::string_view kDeclaration = "<?xml";
    if (held_.size() < kDeclaration.size() && kDeclaration.starts_with(held_)) return std::nullopt;
    if (held_.rfind(kDeclaration, 0) != 0) return 0;
    size_t end = held_.find("?>");
    if (end == std::string::npos) return std::nullopt;
    size_t body = held_.find_first_not_of("\n", end + 2);
    if (body == std::string::npos) return std::nullopt;
    return body;
  }

  FileStatus release() {
    std::string svg = std::move(held_);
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
    passing_ = true;
    return out_.write(svg);
  }

  OutputChannel& out_;
  std::string held_;
  bool passing_ = false;
};

// Gathers a page in a text.
class TextChannel : public OutputChannel {
 public:
  FileStatus write(std::string_view text) override {
    text_ += text;
    return succeeded();
  }
  FileStatus flush() override { return succeeded(); }
  FileStatus close() override { return succeeded(); }
  std::string text_;
};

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

// The row of the set-up, before the first day: its events under the
// referee's column, every other cell empty.
void write_set_up_row(SvgWriter& html, int columns, const std::string& events) {
  html.open("tr");
  html.element("td", {}, "set-up");
  // Under every heading but the first, and under the hex's notes.
  for (int column = 0; column < columns; ++column) html.element("td", {}, "");
  html.element("td", {{"class", "events"}}, events);
  html.close();
}

// What the table's rows hold besides the day itself.
struct TableColumns {
  bool sky = false;
  bool dated = false;
  bool noted = false;
  bool full = false;
  std::set<int> after_jumps;  // the days the help menu moved the party to
  std::map<int, std::string> events;
};

void write_day_row(SvgWriter& html, const TableColumns& table, const LoggedDay& day) {
  bool for_players = !table.full;
  html.open("tr", {{"class", day.stay ? "day stay" : "day"}});
  html.element("td", {}, std::to_string(day.number));
  html.element("td", {}, day.date);
  if (table.sky) html.element("td", {{"class", "sky"}}, day.sky);
  if (table.dated) html.element("td", {{"class", "calendar"}}, day.dated_events);
  html.element("td", {}, day.weather + ", " + day.temperatures);
  html.element("td", {}, where_text(day, table.full) + ": " +
                             (table.full ? day.terrain : sentence_case(day.terrain)));
  bool after_jump = for_players && table.after_jumps.count(day.number) != 0;
  html.element("td", {{"class", "travel"}}, travel_text(day, after_jump));
  html.element("td", {}, met_text(day));
  html.element("td", {{"class", day.job_offer ? "offer" : ""}}, day.job_offer.value_or(""));
  if (table.noted) html.element("td", {{"class", "day-notes"}}, day_notes_text(day, for_players));
  if (table.full) {
    html.element("td", {{"class", "notes"}}, day.notes);
    auto found = table.events.find(day.number);
    html.element("td", {{"class", "events"}}, found == table.events.end() ? "" : found->second);
  }
  html.close();
}

// The sky, the calendar's events and the notes of the day have columns
// only when some day of the journey has them.
TableColumns table_columns(const RecapPage& page, const JourneyRecord& journey) {
  TableColumns table;
  table.full = page.full;
  for (const KeptDay& day : journey.days) {
    table.sky = table.sky || day.has(KeptDay::kSky);
    table.dated = table.dated || day.has(KeptDay::kDatedEvents);
  }
  for (const auto& [number, notes] : journey.day_notes) {
    LoggedDay noted;
    noted.day_notes = notes;
    table.noted = table.noted || !day_notes_text(noted, !page.full).empty();
  }
  for (const LoggedJump& jump : journey.jumps) table.after_jumps.insert(jump.after_day + 1);
  for (const LoggedEvent& event : journey.events) {
    std::string& text = table.events[event.day];
    text += (text.empty() ? "" : "; ") + event.text;
  }
  return table;
}

void write_map(SvgWriter& html, const RecapPage& page, OutputChannel& out) {
  html.open("div", {{"class", "map"}, {"id", "map"}});
  // What the page holds so far goes first, then the map straight after it.
  html.hand_on_held();
  InlineSvg map(out);
  if (page.draw_map) {
    page.draw_map(map);
  } else {
    map.write(page.map_svg).or_end_run();
  }
  map.close().or_end_run();
  html.close();
}

void write_page(const RecapPage& page, const JourneyRecord& journey, OutputChannel& out) {
  TableColumns table = table_columns(page, journey);
  SvgWriter html(&out, SvgWriter::Markup::kHtml);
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
    summary += ", " + journey.day(0).date + " to " + journey.day(journey.days.size() - 1).date;
  }
  summary += page.full ? ". The referee's full version: every hex of the land, the notes and every "
                         "action of the help menu."
                       : ". The map shows only what the party has seen.";
  html.element("p", {{"class", "summary"}}, summary);
  write_map(html, page, out);
  html.open("table", {{"id", "days"}});
  html.open("tr");
  int columns = 0;
  auto heading = [&](const char* text) {
    html.element("th", {}, text);
    ++columns;
  };
  heading("Day");
  heading("Date");
  if (table.sky) heading("Sky");
  if (table.dated) heading("Calendar");
  for (const char* text : {"Weather", "Where", "Travel", "Met", "Job offer"}) heading(text);
  if (table.noted) heading("Day's notes");
  if (page.full) {
    html.element("th", {}, "Notes");
    html.element("th", {}, "Referee");
  }
  html.close();
  if (page.full && table.events.count(0)) write_set_up_row(html, columns, table.events[0]);
  // Each day read again from the log as its row is written.
  for (size_t index = 0; index < journey.days.size(); ++index) {
    write_day_row(html, table, journey.day(index));
  }
  html.finish();
}

}  // namespace

std::string recap_html(const RecapPage& page, const JourneyRecord& journey) {
  TextChannel text;
  write_page(page, journey, text);
  return std::move(text.text_);
}

void write_recap_html(const RecapPage& page, const JourneyRecord& journey, OutputChannel& out) {
  write_page(page, journey, out);
}

}  // namespace hexwend
