#include "run/journey_record.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "world/hex_map.h"
#include "run/journey_fields.h"

namespace hexwend {

namespace {

using Json = nlohmann::json;

constexpr int kNewestVersion = 1;

// The kind of value a field holds, in the words a reason gives it.
const char* kind_of(const Json& value) {
  switch (value.type()) {
    case Json::value_t::string: return "a text";
    case Json::value_t::boolean: return "true or false";
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "a list";
    case Json::value_t::null: return "null";
    case Json::value_t::discarded: return "nothing";
    default: return "a number";
  }
}

// The fields of one object of a line, each read by the type the game writes
// it in. A field that is missing takes its empty value; one of another type
// is a fault of the line, and the first such fault is kept as its reason.
class Fields {
 public:
  Fields(const Json& object, std::string path, std::string* fault)
      : object_(object), path_(std::move(path)), fault_(fault) {}

  bool has(const char* key) const { return object_.is_object() && object_.contains(key); }

  std::string text(const char* key) const {
    const Json* value = find(key, Json::value_t::string, "a text");
    return value == nullptr ? "" : value->get<std::string>();
  }

  // A number, or null where the game had none it could write.
  double number(const char* key) const {
    const Json* value = find_number(key);
    return value == nullptr || value->is_null() ? 0 : value->get<double>();
  }

  bool flag(const char* key) const {
    const Json* value = find(key, Json::value_t::boolean, "true or false");
    return value != nullptr && value->get<bool>();
  }

  // The object of that name, missing or empty alike.
  Fields object(const char* key) const {
    const Json* value = find(key, Json::value_t::object, "an object");
    return nested(value == nullptr ? empty() : *value, path_ + key + ".");
  }

  // The list of that name; empty when missing.
  const Json& list(const char* key) const {
    const Json* value = find(key, Json::value_t::array, "a list");
    return value == nullptr ? empty_list() : *value;
  }

  // Another object of the same line, named by its path.
  Fields nested(const Json& object, std::string path) const {
    return Fields(object, std::move(path), fault_);
  }
  const Json& json() const { return object_; }
  void complain(const std::string& reason) const {
    if (fault_->empty()) *fault_ = reason;
  }

 private:
  static const Json& empty() {
    static const Json kEmpty = Json::object();
    return kEmpty;
  }
  static const Json& empty_list() {
    static const Json kEmpty = Json::array();
    return kEmpty;
  }

  const Json* found(const char* key) const {
    if (!object_.is_object()) return nullptr;
    auto at = object_.find(key);
    return at == object_.end() ? nullptr : &*at;
  }

  const Json* wrong(const char* key, const Json& value, const char* wanted) const {
    complain(path_ + key + " is " + kind_of(value) + ", not " + wanted);
    return nullptr;
  }

  const Json* find(const char* key, Json::value_t type, const char* wanted) const {
    const Json* value = found(key);
    if (value == nullptr || value->type() == type) return value;
    return wrong(key, *value, wanted);
  }

  const Json* find_number(const char* key) const {
    const Json* value = found(key);
    if (value == nullptr || value->is_number() || value->is_null()) return value;
    return wrong(key, *value, "a number");
  }

  const Json& object_;
  std::string path_;
  std::string* fault_;
};

// Whole numbers as they are written, fractions as they come.
std::string shown_number(double value) {
  if (value == std::floor(value) && std::fabs(value) < 1e15) {
    return std::to_string(static_cast<long long>(value));
  }
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// The hex of a line or position object, or the reason it is none.
std::optional<HexPosition> hex_of(const Fields& fields, std::string* reason) {
  double column = fields.number(journey_field::kColumn);
  double diagonal = fields.number(journey_field::kDiagonal);
  if (!reason->empty()) return std::nullopt;
  if (column != std::floor(column) || diagonal != std::floor(diagonal) ||
      is_off_map(column, diagonal)) {
    *reason = "column " + shown_number(column) + ", diagonal " + shown_number(diagonal) +
              " is not a hex on the map";
    return std::nullopt;
  }
  return HexPosition{static_cast<int>(column), static_cast<int>(diagonal)};
}

// The texts of what was met, in the order drawn.
std::string met_of(const Fields& line) {
  std::string met;
  const Json& encounters = line.list(journey_field::kMet);
  for (size_t i = 0; i < encounters.size(); ++i) {
    const Json& encounter = encounters[i];
    if (!encounter.is_object()) {
      line.complain("met[" + std::to_string(i) + "] is " + kind_of(encounter) + ", not an object");
      return met;
    }
    std::string text =
        line.nested(encounter, "met[" + std::to_string(i) + "].").text(journey_field::kText);
    if (!text.empty()) met += (met.empty() ? "" : "; ") + text;
  }
  return met;
}
// A lost party's day names the hex it believed it was in; one the map
// cannot hold is left out, and the day shows where the party truly was.
void read_believed_hex(const Fields& line, LoggedDay& day) {
  if (!line.flag(journey_field::kLost) || !line.has(journey_field::kBelievedColumn)) return;
  double column = line.number(journey_field::kBelievedColumn);
  double diagonal = line.number(journey_field::kBelievedDiagonal);
  if (column != std::floor(column) || diagonal != std::floor(diagonal) ||
      is_off_map(column, diagonal)) {
    return;
  }
  day.believed = HexPosition{static_cast<int>(column), static_cast<int>(diagonal)};
}

// The moons' phases and the sun's hours of a day's line, as one text.
std::string sky_of(const Fields& line) {
  std::string text;
  const Json& moons = line.list(journey_field::kMoons);
  for (size_t i = 0; i < moons.size(); ++i) {
    Fields moon = line.nested(moons[i], "moons[" + std::to_string(i) + "].");
    if (!moons[i].is_object()) continue;
    text += (text.empty() ? "" : ", ") + moon.text(journey_field::kName) + " " +
            moon.text(journey_field::kPhase);
  }
  if (line.has(journey_field::kDaylight)) {
    std::string sun = "sun ";
    // Null where the sun does not rise or set that day.
    auto time_of = [&](const char* key) {
      const Json& json = line.json();
      bool none = !json.is_object() || !json.contains(key) || json.at(key).is_null();
      return none ? std::string() : line.text(key);
    };
    std::string rise = time_of(journey_field::kSunrise);
    std::string set = time_of(journey_field::kSunset);
    double daylight = line.number(journey_field::kDaylight);
    if (!rise.empty() && !set.empty()) {
      sun += rise + " to " + set + ", " + shown_number(daylight) + " hours";
    } else {
      sun += daylight >= 24 ? "does not set" : "does not rise";
    }
    text += (text.empty() ? "" : "; ") + sun;
  }
  return text;
}

// The calendar's events of a day's line, "; " between them.
std::string dated_events_of(const Fields& line) {
  std::string text;
  for (const Json& event : line.list(journey_field::kEvents)) {
    if (event.is_string()) text += (text.empty() ? "" : "; ") + event.get<std::string>();
  }
  return text;
}

LoggedDay day_of(const Fields& line, int number, HexPosition hex) {
  LoggedDay day;
  day.number = number;
  day.hex = hex;
  day.date = shown_number(line.number(journey_field::kDayOfMonth)) + " " +
             line.text(journey_field::kMonth) + " " +
             shown_number(line.number(journey_field::kYear));
  day.weather = line.text(journey_field::kDayWeather) + " by day, " +
                line.text(journey_field::kNightWeather) + " by night";
  day.temperatures = shown_number(line.number(journey_field::kDayTemperature)) + "F by day, " +
                     shown_number(line.number(journey_field::kNightTemperature)) + "F by night";
  day.wind = line.text(journey_field::kWind);
  day.terrain = line.text(journey_field::kTerrain);
  std::string more = line.text(journey_field::kTerrainMore);
  if (!more.empty()) day.terrain += "; " + more;
  day.notes = line.text(journey_field::kNotes);
  std::string more_notes = line.text(journey_field::kNotesMore);
  if (!more_notes.empty()) day.notes += (day.notes.empty() ? "" : "; ") + more_notes;
  day.miles = line.number(journey_field::kMiles);
  day.encounters = line.number(journey_field::kEncounters);
  day.met = met_of(line);
  if (line.has(journey_field::kJobOffer)) day.job_offer = line.text(journey_field::kJobOffer);
  day.stay = line.flag(journey_field::kStay);
  day.travel = line.text(journey_field::kTravel);
  read_believed_hex(line, day);
  day.sky = sky_of(line);
  day.dated_events = dated_events_of(line);
  return day;
}

// A value of a change as the referee's recap shows it.
std::string change_value(const Json& change, const char* key) {
  auto found = change.find(key);
  return found == change.end() ? "null" : found->dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A help-menu line: a jump when it moved the party, else an event worth a
// line in the referee's recap.
void read_menu(const Fields& line, int after_day, JourneyRecord& record, std::string* fault) {
  std::string action = line.text(journey_field::kAction);
  std::string failure = line.text(journey_field::kFailure);
  std::string file = line.text(journey_field::kFile);
  Fields changes = line.object(journey_field::kChanges);
  bool moved = changes.has(journey_field::kPosition);
  Fields position = changes.object(journey_field::kPosition);
  Fields old_hex = position.object(journey_field::kOld);
  Fields new_hex = position.object(journey_field::kNew);
  std::string text = "help menu: " + action;
  if (!file.empty()) text += " " + file;
  for (const auto& [field, change] : changes.json().items()) {
    if (field == journey_field::kPosition) continue;
    if (!change.is_object()) {
      changes.complain("changes." + field + " is " + kind_of(change) + ", not an object");
      break;
    }
    text += ", " + field + " " + change_value(change, journey_field::kOld) + " to " +
            change_value(change, journey_field::kNew);
  }
  if (!fault->empty()) return;
  bool load = action == menu_action::kLoad || action == menu_action::kLoadFirstVersion;
  bool teleport = action == menu_action::kTeleport || action == menu_action::kRandomTeleport;
  if (failure.empty() && moved && (load || teleport)) {
    std::string reason;
    std::optional<HexPosition> to = hex_of(new_hex, &reason);
    std::string from_reason;
    std::optional<HexPosition> from = hex_of(old_hex, &from_reason);
    if (to) {
      LoggedJump::Kind kind = load ? LoggedJump::Kind::kLoad
                              : action == menu_action::kRandomTeleport
                                  ? LoggedJump::Kind::kRandomTeleport
                                  : LoggedJump::Kind::kTeleport;
      record.jumps.push_back({kind, after_day, from, *to, file});
    }
  }
  if (!failure.empty()) text += " (failed: " + failure + ")";
  // A note is shown as itself, on its day.
  if (action != menu_action::kReturn && action != menu_action::kNote)
    record.events.push_back({after_day, text});
}

// Reads one line that is a JSON object into the record, or gives the reason
// it cannot be.
// Notes written before the day they belong to (from the set-up, or before
// the first day of a log) wait in `pending_notes` for that day.
std::string read_line(const Json& json, JourneyRecord& record,
                      std::vector<std::string>& pending_notes) {
  auto version = json.find(journey_field::kVersion);
  if (version == json.end() || !version->is_number_integer()) return "no version field";
  bool newer = version->is_number_unsigned() ? version->get<uint64_t>() > kNewestVersion
                                             : version->get<int64_t>() > kNewestVersion;
  if (newer) {
    return "version " + version->dump() + " is newer than this tool reads (" +
           std::to_string(kNewestVersion) + ")";
  }
  std::string fault;
  Fields line(json, "", &fault);
  std::string type = line.text(journey_field::kType);
  int after_day = static_cast<int>(record.days.size());
  // Read into a copy first, so that a line at fault adds nothing.
  JourneyRecord read;
  if (type == journey_line::kDay) {
    std::optional<HexPosition> hex = hex_of(line, &fault);
    if (hex) read.days.push_back(day_of(line, after_day + 1, *hex));
  } else if (type == journey_line::kNote) {
    std::string text = line.text(journey_field::kText);
    bool for_next_day = line.number(journey_field::kSessionDay) == 0 || record.days.empty();
    if (!fault.empty()) return fault;
    if (for_next_day) {
      pending_notes.push_back(text);
    } else {
      record.days.back().day_notes.push_back(text);
    }
    return "";
  } else if (type == journey_line::kMenu) {
    read_menu(line, after_day, read, &fault);
  } else if (type == journey_line::kOverWater) {
    // The question comes before the day's report, so it belongs to the day that follows.
    read.events.push_back({after_day + 1, "over water: " + line.text(journey_field::kAnswer)});
  } else if (type == journey_line::kWater) {
    read.events.push_back({after_day, "water " + line.text(journey_field::kSource) + ": " +
                                          shown_number(line.number(journey_field::kGained)) +
                                          " days"});
  } else if (type == journey_line::kUndo) {
    // The referee took the day back: the journey goes on from the day
    // before, and what the undone day did is no part of it.
    if (!record.days.empty()) {
      int undone = record.days.back().number;
      record.days.pop_back();
      int kept = static_cast<int>(record.days.size());
      std::erase_if(record.jumps, [&](const LoggedJump& jump) { return jump.after_day >= kept; });
      std::erase_if(record.events, [&](const LoggedEvent& event) { return event.day > kept; });
      record.events.push_back({kept, "day " + std::to_string(undone) + " undone"});
    }
    return "";
  } else if (type == journey_line::kSessionStart) {
    // Null when the die was seeded from the clock.
    double seed = line.number(journey_field::kSeed);
    bool seeded = line.has(journey_field::kSeed) && json.at(journey_field::kSeed).is_number();
    std::string seed_text = seeded ? ", seed " + shown_number(seed) : "";
    read.events.push_back({after_day + 1, "session began" + seed_text});
  } else if (type == journey_line::kSessionEnd) {
    read.events.push_back({after_day, "session ended: " + line.text(journey_field::kReason)});
  }
  if (!fault.empty()) return fault;
  if (!read.days.empty()) {
    read.days.front().day_notes = std::move(pending_notes);
    pending_notes.clear();
  }
  record.days.insert(record.days.end(), read.days.begin(), read.days.end());
  record.jumps.insert(record.jumps.end(), read.jumps.begin(), read.jumps.end());
  record.events.insert(record.events.end(), read.events.begin(), read.events.end());
  return "";
}

// Reads the log's lines one at a time from next_line(&line, &cut_short),
// which returns false past the last one: a log of any length costs its
// record and its longest line, never the whole file at once.
template <typename NextLine>
JourneyRecord read_log_lines(NextLine next_line, const std::string& file_name) {
  JourneyRecord record;
  SourceErrors broken;
  bool any_journey_line = false;
  std::vector<std::string> pending_notes;
  int number = 0;
  std::string_view line_text;
  bool last_cut_short = false;
  while (next_line(&line_text, &last_cut_short)) {
    ++number;
    if (line_text.find_first_not_of(" \t\r") == std::string_view::npos) continue;
    Json line = Json::parse(line_text, nullptr, false);
    if (line.is_discarded() || !line.is_object()) {
      if (!last_cut_short) broken.push_back({file_name, number, "not a JSON object"});
      continue;
    }
    any_journey_line = true;
    std::string reason = read_line(line, record, pending_notes);
    if (!reason.empty()) record.errors.push_back({file_name, number, reason});
  }
  // Broken lines among journey lines are a torn write, left out; a file of
  // nothing but broken lines is no journey log at all.
  if (any_journey_line) {
    for (SourceError& line : broken) {
      line.reason += ", left out";
      record.warnings.push_back(std::move(line));
    }
  } else {
    record.errors.insert(record.errors.begin(), broken.begin(), broken.end());
  }
  if (record.days.empty() && record.errors.empty()) {
    record.errors.push_back({file_name, number, "no day line in the journey log"});
  }
  return record;
}

}  // namespace

JourneyRecord read_journey_log(std::string_view text, const std::string& file_name) {
  size_t start = 0;
  return read_log_lines(
      [&](std::string_view* line, bool* cut_short) {
        if (start >= text.size()) return false;
        size_t end = text.find('\n', start);
        *cut_short = end == std::string_view::npos;
        *line = text.substr(start, *cut_short ? end : end - start);
        start = *cut_short ? text.size() : end + 1;
        return true;
      },
      file_name);
}

JourneyRecord read_journey_log(LineChannel& lines, const std::string& file_name) {
  std::string held;
  return read_log_lines(
      [&](std::string_view* line, bool* cut_short) {
        if (!lines.next_line(&held, kLongestLogLine)) return false;
        *cut_short = held.empty() || held.back() != '\n';
        *line = held;
        if (!*cut_short) line->remove_suffix(1);
        return true;
      },
      file_name);
}

std::string day_notes_text(const LoggedDay& day, bool for_players) {
  std::string text;
  for (const std::string& note : day.day_notes) {
    if (for_players && is_referee_only(note)) continue;
    text += (text.empty() ? "" : "; ") + note;
  }
  return text;
}

std::set<HexPosition> explored_hexes(const std::vector<HexPosition>& stood_in) {
  std::set<HexPosition> seen;
  for (HexPosition hex : stood_in) {
    seen.insert(hex);
    for (HexPosition next : neighbours_of(hex)) {
      if (!is_off_map(next)) seen.insert(next);
    }
  }
  return seen;
}

}  // namespace hexwend
