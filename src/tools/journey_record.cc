/*
 * Turns the JSON lines log of a played journey into numbered days, jumps and events, with errors
 * for the lines it refuses. Lines are taken in order, and the count of days kept so far is the
 * clock: it numbers the next day and files the jumps and events in between. An undo shortens that
 * count and removes what hung on the lost day, so the numbers run on without a gap. explored_hexes
 * works apart from the log, on hexes alone.
 */
#include "tools/journey_record.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "map/hex_map.h"
#include "tools/svg_layout.h"

namespace {

using Json = nlohmann::json;

constexpr int kNewestVersion = 1;

// A missing key and a value that is no string both read as empty text, so a caller cannot tell
// them apart. number_of does the same with 0.
std::string text_of(const Json& line, const char* key) {
  auto found = line.find(key);
  if (found == line.end() || !found->is_string()) return "";
  return found->get<std::string>();
}

double number_of(const Json& line, const char* key) {
  auto found = line.find(key);
  if (found == line.end() || !found->is_number()) return 0;
  return found->get<double>();
}

// Whole numbers as they are written, fractions as they come.
std::string shown_number(double value) {
  // The bound keeps the cast within a 32-bit long; 585.0 becomes "585".
  if (value == std::floor(value) && std::fabs(value) < 1e9) {
    return std::to_string(static_cast<long>(value));
  }
  // std::to_string gives six decimals, so 12.5 comes as "12.500000" and sheds five zeros.
  std::string text = std::to_string(value);
  while (text.back() == '0') text.pop_back();
  return text;
}

// The hex of a line or position object, or the reason it is none.
std::optional<HexPosition> hex_of(const Json& fields, std::string* reason) {
  // A missing field reads as 0 and is judged as that coordinate. Fractions are refused before the
  // casts at the end, which would turn 10.5 into 10.
  double column = number_of(fields, "column");
  double diagonal = number_of(fields, "diagonal");
  if (column != std::floor(column) || diagonal != std::floor(diagonal) ||
      is_off_map(column, diagonal)) {
    *reason = "column " + shown_number(column) + ", diagonal " + shown_number(diagonal) +
              " is not a hex on the map";
    return std::nullopt;
  }
  return HexPosition{static_cast<int>(column), static_cast<int>(diagonal)};
}

// Number and hex come from the caller, which has counted and checked them. A field missing from
// the line is no error: it leaves a gap in the text, a 0 or the default.
LoggedDay day_of(const Json& line, int number, HexPosition hex) {
  LoggedDay day;
  day.number = number;
  day.hex = hex;
  day.date = shown_number(number_of(line, "day_of_month")) + " " + text_of(line, "month") + " " +
             shown_number(number_of(line, "year"));
  day.weather = text_of(line, "day_weather") + " by day, " + text_of(line, "night_weather") +
                " by night";
  day.temperatures = shown_number(number_of(line, "day_temperature")) + "F by day, " +
                     shown_number(number_of(line, "night_temperature")) + "F by night";
  day.wind = text_of(line, "wind");
  day.terrain = text_of(line, "terrain");
  std::string more = text_of(line, "terrain_more");
  if (!more.empty()) day.terrain += "; " + more;
  day.notes = text_of(line, "notes");
  std::string more_notes = text_of(line, "notes_more");
  // The separator goes in only when text stands before it: "Smugglers" and "a cave" give
  // "Smugglers; a cave", while empty notes give "a cave" alone.
  if (!more_notes.empty()) day.notes += (day.notes.empty() ? "" : "; ") + more_notes;
  day.miles = number_of(line, "miles");
  day.encounters = number_of(line, "encounters");
  // What was met, each entry's text in the order drawn.
  if (auto met = line.find("met"); met != line.end() && met->is_array()) {
    for (const Json& encounter : *met) {
      // An entry that is no object, or has no text, is skipped, so met can list fewer than the
      // encounters field counts.
      std::string text = encounter.is_object() ? text_of(encounter, "text") : "";
      if (text.empty()) continue;
      day.met += (day.met.empty() ? "" : "; ") + text;
    }
  }
  if (line.contains("job_offer")) day.job_offer = text_of(line, "job_offer");
  day.stay = line.value("stay", false);
  day.travel = text_of(line, "travel");
  return day;
}

// A help-menu line: a jump when it moved the party, else an event worth a
// line in the referee's recap.
void read_menu(const Json& line, int after_day, JourneyRecord& record) {
  std::string action = text_of(line, "action");
  std::string failure = text_of(line, "failure");
  std::string file = text_of(line, "file");
  const Json* position = nullptr;
  auto changes = line.find("changes");
  if (changes != line.end() && changes->is_object() && changes->contains("position")) {
    position = &(*changes)["position"];
  }
  bool load = action == "load" || action == "load_first_version";
  bool teleport = action == "teleport" || action == "random_teleport";
  // A load or teleport that failed moved nobody, so it makes no jump, yet it still becomes an
  // event below.
  if (failure.empty() && position != nullptr && (load || teleport)) {
    std::string reason;
    // Both reasons are dropped. A target that is no hex yields neither a jump nor an error; a bad
    // old position just leaves the jump without its starting hex.
    std::optional<HexPosition> to = hex_of(position->value("new", Json::object()), &reason);
    std::optional<HexPosition> from = hex_of(position->value("old", Json::object()), &reason);
    if (to) {
      LoggedJump::Kind kind = load                         ? LoggedJump::Kind::kLoad
                              : action == "random_teleport" ? LoggedJump::Kind::kRandomTeleport
                                                            : LoggedJump::Kind::kTeleport;
      record.jumps.push_back({kind, after_day, from, *to, file});
    }
  }
  std::string text = "help menu: " + action;
  if (!file.empty()) text += " " + file;
  if (changes != line.end() && changes->is_object()) {
    for (const auto& [field, change] : changes->items()) {
      // The position stays out of the event text. Other values are dumped as JSON, so strings keep
      // their quotes and an absent old or new shows as null.
      if (field == "position") continue;
      text += ", " + field + " " + change.value("old", Json()).dump() + " to " +
              change.value("new", Json()).dump();
    }
  }
  if (!failure.empty()) text += " (failed: " + failure + ")";
  if (action != "return") record.events.push_back({after_day, text});
}

}  // namespace

JourneyRecord read_journey_log(std::string_view text, const std::string& file_name) {
  JourneyRecord record;
  int number = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // True for a last line without a newline, even a complete one. A complete one is still read;
    // one that does not parse is passed over below without an error, as a write that broke off.
    bool last_cut_short = end == std::string_view::npos;
    std::string_view line_text = text.substr(start, last_cut_short ? end : end - start);
    start = last_cut_short ? text.size() : end + 1;
    // Blank lines are counted too, so the numbers in the errors match the lines of the file.
    ++number;
    if (line_text.find_first_not_of(" \t\r") == std::string_view::npos) continue;
    Json line = Json::parse(line_text, nullptr, false);
    if (line.is_discarded() || !line.is_object()) {
      if (!last_cut_short) record.errors.push_back({file_name, number, "not a JSON object"});
      continue;
    }
    // The version is checked before any other field, so a line in a newer format is refused rather
    // than misread.
    auto version = line.find("version");
    if (version == line.end() || !version->is_number_integer()) {
      record.errors.push_back({file_name, number, "no version field"});
      continue;
    }
    if (version->get<long>() > kNewestVersion) {
      record.errors.push_back({file_name, number,
                               "version " + version->dump() + " is newer than this tool reads (" +
                                   std::to_string(kNewestVersion) + ")"});
      continue;
    }
    // A type that matches none of the branches is passed over without an error.
    std::string type = text_of(line, "type");
    // The number of the latest day kept, 0 before the first. With two days read it is 2: a jump is
    // filed after day 2 and the next day line becomes day 3. A refused day line does not raise it.
    int after_day = static_cast<int>(record.days.size());
    if (type == "day") {
      std::string reason;
      std::optional<HexPosition> hex = hex_of(line, &reason);
      if (!hex) {
        record.errors.push_back({file_name, number, reason});
        continue;
      }
      record.days.push_back(day_of(line, after_day + 1, *hex));
    } else if (type == "menu") {
      read_menu(line, after_day, record);
    } else if (type == "over_water") {
      // The question comes before the day's report, so it belongs to the day that follows.
      record.events.push_back({after_day + 1, "over water: " + text_of(line, "answer")});
    } else if (type == "water") {
      record.events.push_back({after_day, "water " + text_of(line, "source") + ": " +
                                              shown_number(number_of(line, "gained")) + " days"});
    } else if (type == "undo") {
      // The referee took the day back: the journey goes on from the day
      // before, and what the undone day did is no part of it.
      if (!record.days.empty()) {
        int undone = record.days.back().number;
        record.days.pop_back();
        int kept = static_cast<int>(record.days.size());
        // A jump filed after day n leads on to day n + 1. Undoing day 3 leaves kept at 2, so a
        // jump with after_day 2 goes as well, while the events of day 2 stay.
        std::erase_if(record.jumps, [&](const LoggedJump& jump) { return jump.after_day >= kept; });
        std::erase_if(record.events, [&](const LoggedEvent& event) { return event.day > kept; });
        // Filed under the day now last. If day 2 is undone next, this event about day 3 goes with
        // it and one about day 2 is filed under day 1.
        record.events.push_back({kept, "day " + std::to_string(undone) + " undone"});
      }
    } else if (type == "session_start") {
      std::string seed = line.contains("seed") && line["seed"].is_number()
                             ? ", seed " + line["seed"].dump()
                             : "";
      // Filed under the day about to be played, whereas a session_end goes to the last day played.
      record.events.push_back({after_day + 1, "session began" + seed});
    } else if (type == "session_end") {
      record.events.push_back({after_day, "session ended: " + text_of(line, "reason")});
    }
  }
  if (record.days.empty() && record.errors.empty()) {
    record.errors.push_back({file_name, number, "no day line in the journey log"});
  }
  return record;
}

// The set makes a hex count once, however often it was stood in or bordered on. The given hexes go
// in unchecked and must lie on the map; neighbours beyond its edge are dropped.
std::set<std::pair<int, int>> explored_hexes(const std::vector<HexPosition>& stood_in) {
  std::set<std::pair<int, int>> seen;
  for (HexPosition hex : stood_in) {
    seen.insert({hex.column, hex.diagonal});
    for (HexPosition next : neighbours_of(hex)) {
      if (!is_off_map(next.column, next.diagonal)) seen.insert({next.column, next.diagonal});
    }
  }
  return seen;
}
