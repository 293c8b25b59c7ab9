#include "run/journey_record.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include <nlohmann/json.hpp>

#include "console/file_error.h"
#include "world/hex_map.h"
#include "run/journey_fields.h"
#include "run/log_line_json.h"

namespace hexwend {

namespace {

using Json = nlohmann::json;

constexpr int kNewestVersion = 1;

using Node = LogLineJson::Value;
using Kind = LogLineJson::Kind;

// The kind of value a field holds, in the words a reason gives it.
const char* kind_of(const Node& value) {
  switch (value.kind()) {
    case Kind::kString: return "a text";
    case Kind::kBoolean: return "true or false";
    case Kind::kObject: return "an object";
    case Kind::kArray: return "a list";
    case Kind::kNull: return "null";
    default: return "a number";
  }
}

// The fields of one object of a line, each read by the type the game writes
// it in. A field that is missing takes its empty value; one of another type
// is a fault of the line, and the first such fault is kept as its reason.
class Fields {
 public:
  // An object missing from its line reads as an empty one.
  Fields(std::optional<Node> object, std::string path, std::string* fault)
      : object_(object), path_(std::move(path)), fault_(fault) {}

  bool has(const char* key) const { return found(key).has_value(); }

  std::string text(const char* key) const {
    std::optional<Node> value = find(key, Kind::kString, "a text");
    return value ? value->text() : "";
  }

  // A number, or null where the game had none it could write.
  double number(const char* key) const {
    std::optional<Node> value = found(key);
    if (!value || value->is_null()) return 0;
    if (!value->is_number()) {
      wrong(key, *value, "a number");
      return 0;
    }
    return value->number();
  }

  bool flag(const char* key) const {
    std::optional<Node> value = find(key, Kind::kBoolean, "true or false");
    return value && value->flag();
  }

  // The object of that name, missing or empty alike.
  Fields object(const char* key) const {
    return nested(find(key, Kind::kObject, "an object"), path_ + key + ".");
  }

  // The list of that name; nothing when missing.
  std::optional<Node> list(const char* key) const { return find(key, Kind::kArray, "a list"); }

  // Another object of the same line, named by its path.
  Fields nested(std::optional<Node> object, std::string path) const {
    return Fields(object, std::move(path), fault_);
  }
  // The value of that name, whatever its kind.
  std::optional<Node> found(const char* key) const {
    if (!object_ || !object_->is_object()) return std::nullopt;
    return object_->find(key);
  }
  void complain(const std::string& reason) const {
    if (fault_->empty()) *fault_ = reason;
  }

 private:
  void wrong(const char* key, const Node& value, const char* wanted) const {
    complain(path_ + key + " is " + kind_of(value) + ", not " + wanted);
  }

  std::optional<Node> find(const char* key, Kind kind, const char* wanted) const {
    std::optional<Node> value = found(key);
    if (!value || value->kind() == kind) return value;
    wrong(key, *value, wanted);
    return std::nullopt;
  }

  std::optional<Node> object_;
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
  std::optional<Node> encounters = line.list(journey_field::kMet);
  if (!encounters) return met;
  size_t i = 0;
  for (Node encounter : *encounters) {
    std::string path = "met[" + std::to_string(i++) + "]";
    if (!encounter.is_object()) {
      line.complain(path + " is " + kind_of(encounter) + ", not an object");
      return met;
    }
    std::string text = line.nested(encounter, path + ".").text(journey_field::kText);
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
  if (std::optional<Node> moons = line.list(journey_field::kMoons)) {
    size_t i = 0;
    for (Node moon_value : *moons) {
      Fields moon = line.nested(moon_value, "moons[" + std::to_string(i++) + "].");
      if (!moon_value.is_object()) continue;
      text += (text.empty() ? "" : ", ") + moon.text(journey_field::kName) + " " +
              moon.text(journey_field::kPhase);
    }
  }
  if (line.has(journey_field::kDaylight)) {
    std::string sun = "sun ";
    // Null where the sun does not rise or set that day.
    auto time_of = [&](const char* key) {
      std::optional<Node> value = line.found(key);
      return !value || value->is_null() ? std::string() : line.text(key);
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
  std::optional<Node> events = line.list(journey_field::kEvents);
  if (!events) return text;
  for (Node event : *events) {
    if (event.is_string()) text += (text.empty() ? "" : "; ") + event.text();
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

// A day's line read whole: the day, or the reason the line is at fault.
std::optional<LoggedDay> read_day(const Fields& line, int number, std::string* fault) {
  std::optional<HexPosition> hex = hex_of(line, fault);
  if (!hex) return std::nullopt;
  LoggedDay day = day_of(line, number, *hex);
  if (!fault->empty()) return std::nullopt;
  return day;
}

// A day's texts and numbers, as they are set aside: each text its length
// and its bytes, each number its bytes, in the order below.
void put_text(std::string& out, std::string_view text) {
  uint32_t length = static_cast<uint32_t>(text.size());
  out.append(reinterpret_cast<const char*>(&length), sizeof length);
  out += text;
}

void put_number(std::string& out, double number) {
  out.append(reinterpret_cast<const char*>(&number), sizeof number);
}

void encode_day(const LoggedDay& day, std::string& out) {
  out.clear();
  for (const std::string* text : {&day.date, &day.weather, &day.temperatures, &day.wind,
                                  &day.terrain, &day.notes, &day.met, &day.travel, &day.sky,
                                  &day.dated_events}) {
    put_text(out, *text);
  }
  put_text(out, day.job_offer.value_or(""));
  put_number(out, day.miles);
  put_number(out, day.encounters);
}

// Reads back what encode_day wrote; false where the bytes are not that.
class DayDecoder {
 public:
  explicit DayDecoder(std::string_view bytes) : bytes_(bytes) {}
  bool text(std::string* text) {
    uint32_t length = 0;
    if (!take(&length, sizeof length) || bytes_.size() - at_ < length) return false;
    text->assign(bytes_.substr(at_, length));
    at_ += length;
    return true;
  }
  bool number(double* number) { return take(number, sizeof *number); }
  bool at_end() const { return at_ == bytes_.size(); }

 private:
  bool take(void* into, size_t size) {
    if (bytes_.size() - at_ < size) return false;
    std::memcpy(into, bytes_.data() + at_, size);
    at_ += size;
    return true;
  }
  std::string_view bytes_;
  size_t at_ = 0;
};

bool decode_day(std::string_view bytes, const KeptDay& kept, LoggedDay& day) {
  DayDecoder in(bytes);
  for (std::string* text : {&day.date, &day.weather, &day.temperatures, &day.wind, &day.terrain,
                            &day.notes, &day.met, &day.travel, &day.sky, &day.dated_events}) {
    if (!in.text(text)) return false;
  }
  std::string offer;
  if (!in.text(&offer) || !in.number(&day.miles) || !in.number(&day.encounters)) return false;
  if (kept.has(KeptDay::kJobOffer)) day.job_offer = std::move(offer);
  day.stay = kept.has(KeptDay::kStay);
  day.hex = kept.hex();
  day.believed = kept.believed();
  return in.at_end();
}

KeptDay kept(const LoggedDay& day, size_t length) {
  KeptDay kept;
  kept.length = static_cast<uint32_t>(length);
  kept.column = static_cast<uint8_t>(day.hex.column);
  kept.diagonal = static_cast<uint8_t>(day.hex.diagonal);
  if (day.believed) {
    kept.believed_column = static_cast<uint8_t>(day.believed->column);
    kept.believed_diagonal = static_cast<uint8_t>(day.believed->diagonal);
  }
  auto mark = [&](bool on, KeptDay::Mark mark) {
    if (on) kept.marks = kept.marks | mark;
  };
  mark(day.stay, KeptDay::kStay);
  mark(day.job_offer.has_value(), KeptDay::kJobOffer);
  mark(day.encounters > 0, KeptDay::kEncounters);
  mark(!day.sky.empty(), KeptDay::kSky);
  mark(!day.dated_events.empty(), KeptDay::kDatedEvents);
  return kept;
}

// A value of a change as the referee's recap shows it.
std::string change_value(const Json& change, const char* key) {
  auto found = change.find(key);
  return found == change.end() ? "null" : found->dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A help-menu line: a jump when it moved the party, else an event worth a
// line in the referee's recap. Its changes are listed by name, each value
// as the JSON library writes it, from `json`, the same line as that library
// reads it.
void read_menu(const Fields& line, const Json& json, int after_day, JourneyRecord& record,
               std::string* fault) {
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
  auto listed = json.find(journey_field::kChanges);
  if (listed != json.end() && listed->is_object()) {
    for (const auto& [field, change] : listed->items()) {
      if (field == journey_field::kPosition) continue;
      if (!change.is_object()) {
        const char* kind = change.is_string()    ? "a text"
                           : change.is_boolean() ? "true or false"
                           : change.is_array()   ? "a list"
                           : change.is_null()    ? "null"
                                                 : "a number";
        changes.complain("changes." + field + " is " + kind + ", not an object");
        break;
      }
      text += ", " + field + " " + change_value(change, journey_field::kOld) + " to " +
              change_value(change, journey_field::kNew);
    }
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

// Whether a line's version is one this tool reads, or the reason it is not.
std::string version_fault(const Node& json) {
  std::optional<Node> version = json.find(journey_field::kVersion);
  if (!version || !version->is_integer()) return "no version field";
  bool unsigned_version = version->kind() == Kind::kUnsigned;
  bool newer = unsigned_version ? version->unsigned_integer() > kNewestVersion
                                : version->integer() > kNewestVersion;
  if (!newer) return "";
  std::string shown = unsigned_version ? std::to_string(version->unsigned_integer())
                                       : std::to_string(version->integer());
  return "version " + shown + " is newer than this tool reads (" + std::to_string(kNewestVersion) +
         ")";
}

// One line of the log as it is read: its text and where it lies.
struct LineRead {
  std::string_view text;
  const Node* json = nullptr;
};

// The notes written before the day they belong to (from the set-up, or
// before the first day of a log) wait in `pending_notes` for that day.
struct ReaderState {
  JourneyRecord& record;
  std::vector<std::string> pending_notes;
  std::string encoded;  // a day's texts on their way to the scratch file
};

// The referee took the day back: the journey goes on from the day before,
// and what the undone day did is no part of it.
void undo_day(JourneyRecord& record) {
  if (record.days.empty()) return;
  int undone = static_cast<int>(record.days.size());
  // Its texts go too, so that the next day's follow the day before's.
  record.kept_texts->cut_to(record.texts_offset(record.days.size() - 1));
  record.days.pop_back();
  if (record.days.size() % JourneyRecord::kDaysABlock == 0) record.block_starts.pop_back();
  record.day_notes.erase(undone);
  int kept = static_cast<int>(record.days.size());
  std::erase_if(record.jumps, [&](const LoggedJump& jump) { return jump.after_day >= kept; });
  std::erase_if(record.events, [&](const LoggedEvent& event) { return event.day > kept; });
  record.events.push_back({kept, "day " + std::to_string(undone) + " undone"});
}

// Reads one line that is a JSON object into the record, or gives the reason
// it cannot be.
std::string read_line(const LineRead& read, ReaderState& state) {
  const Node& json = *read.json;
  JourneyRecord& record = state.record;
  std::string fault = version_fault(json);
  if (!fault.empty()) return fault;
  Fields line(json, "", &fault);
  std::string type = line.text(journey_field::kType);
  int after_day = static_cast<int>(record.days.size());
  // Read into a copy first, so that a line at fault adds nothing.
  JourneyRecord more;
  if (type == journey_line::kDay) {
    std::optional<LoggedDay> day = read_day(line, after_day + 1, &fault);
    if (!day) return fault;
    encode_day(*day, state.encoded);
    // Never so on a line no longer than kLongestLogLine; kept lengths hold 24 bits.
    if (state.encoded.size() >= (size_t{1} << 24)) {
      throw FileError(kStringTooLong, record.file_name, line_too_long(kLongestLogLine));
    }
    uint64_t offset = record.kept_texts->append(state.encoded).or_end_run();
    if (record.days.size() % JourneyRecord::kDaysABlock == 0) record.block_starts.push_back(offset);
    record.days.push_back(kept(*day, state.encoded.size()));
    if (!state.pending_notes.empty()) {
      record.day_notes[after_day + 1] = std::move(state.pending_notes);
      state.pending_notes.clear();
    }
    return "";
  } else if (type == journey_line::kNote) {
    std::string text = line.text(journey_field::kText);
    bool for_next_day = line.number(journey_field::kSessionDay) == 0 || record.days.empty();
    if (!fault.empty()) return fault;
    if (for_next_day) {
      state.pending_notes.push_back(text);
    } else {
      record.day_notes[after_day].push_back(text);
    }
    return "";
  } else if (type == journey_line::kMenu) {
    // Rare lines, and their changes are shown as the JSON library writes them.
    Json whole = Json::parse(read.text, nullptr, false);
    read_menu(line, whole, after_day, more, &fault);
  } else if (type == journey_line::kOverWater) {
    // The question comes before the day's report, so it belongs to the day that follows.
    more.events.push_back({after_day + 1, "over water: " + line.text(journey_field::kAnswer)});
  } else if (type == journey_line::kWater) {
    more.events.push_back({after_day, "water " + line.text(journey_field::kSource) + ": " +
                                          shown_number(line.number(journey_field::kGained)) +
                                          " days"});
  } else if (type == journey_line::kUndo) {
    undo_day(record);
    return "";
  } else if (type == journey_line::kSessionStart) {
    // Null when the die was seeded from the clock.
    double seed = line.number(journey_field::kSeed);
    std::optional<Node> seed_value = line.found(journey_field::kSeed);
    bool seeded = seed_value && seed_value->is_number();
    std::string seed_text = seeded ? ", seed " + shown_number(seed) : "";
    more.events.push_back({after_day + 1, "session began" + seed_text});
  } else if (type == journey_line::kSessionEnd) {
    more.events.push_back({after_day, "session ended: " + line.text(journey_field::kReason)});
  }
  if (!fault.empty()) return fault;
  record.jumps.insert(record.jumps.end(), more.jumps.begin(), more.jumps.end());
  record.events.insert(record.events.end(), more.events.begin(), more.events.end());
  return "";
}

// Reads a line as JSON into *json: by the quick reader, and where it
// refuses the line, by the JSON library, whose word is final (a line only
// the library takes is read again as the library writes it back).
bool parse_line(std::string_view text, LogLineJson* json, std::string* rewritten) {
  if (json->parse(text)) return true;
  Json line = Json::parse(text, nullptr, false);
  if (line.is_discarded()) return false;
  *rewritten = line.dump(-1, ' ', false, Json::error_handler_t::replace);
  return json->parse(*rewritten);
}

// Reads the log's lines one at a time from next_line(&line, &cut_short),
// which returns false past the last one: a log of any length costs its
// record and its longest line, never the whole file at once.
template <typename NextLine>
void read_log_lines(NextLine next_line, JourneyRecord& record) {
  const std::string& file_name = record.file_name;
  ReaderState state{record, {}, {}};
  SourceErrors broken;
  bool any_journey_line = false;
  int number = 0;
  std::string_view line_text;
  bool last_cut_short = false;
  LogLineJson json;
  std::string rewritten;
  while (next_line(&line_text, &last_cut_short)) {
    ++number;
    if (line_text.find_first_not_of(" \t\r") == std::string_view::npos) continue;
    if (!parse_line(line_text, &json, &rewritten) || !json.root().is_object()) {
      if (!last_cut_short) broken.push_back({file_name, number, "not a JSON object"});
      continue;
    }
    any_journey_line = true;
    Node root = json.root();
    std::string reason = read_line({line_text, &root}, state);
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
}

}  // namespace

JourneyRecord read_journey_log(std::string_view text, const std::string& file_name) {
  JourneyRecord record;
  record.file_name = file_name;
  record.kept_texts = held_scratch();
  size_t start = 0;
  read_log_lines(
      [&](std::string_view* line, bool* cut_short) {
        if (start >= text.size()) return false;
        size_t end = text.find('\n', start);
        *cut_short = end == std::string_view::npos;
        *line = text.substr(start, *cut_short ? end : end - start);
        // As a file's lines are read: none longer than the longest kept.
        if (line->size() + (*cut_short ? 0 : 1) > kLongestLogLine) {
          throw FileError(kStringTooLong, file_name, line_too_long(kLongestLogLine));
        }
        start = *cut_short ? text.size() : end + 1;
        return true;
      },
      record);
  return record;
}

JourneyRecord read_journey_log(Files& files, const std::string& file_name) {
  JourneyRecord record;
  record.file_name = file_name;
  // Only the world tool reads a log from a file, and a file that fails ends
  // its command.
  std::unique_ptr<LineChannel> lines = files.open_lines(file_name).or_end_run();
  record.kept_texts = files.open_scratch().or_end_run();
  std::string held;
  read_log_lines(
      [&](std::string_view* line, bool* cut_short) {
        if (!lines->next_line(&held, kLongestLogLine).or_end_run()) return false;
        *cut_short = held.empty() || held.back() != '\n';
        *line = held;
        if (!*cut_short) line->remove_suffix(1);
        return true;
      },
      record);
  return record;
}

uint64_t JourneyRecord::texts_offset(size_t index) const {
  size_t block = index / kDaysABlock;
  uint64_t offset = block_starts.at(block);
  for (size_t day = block * kDaysABlock; day < index; ++day) offset += days[day].length;
  return offset;
}

LoggedDay JourneyRecord::day(size_t index) const {
  const KeptDay& kept = days.at(index);
  std::string bytes;
  kept_texts->read_at(texts_offset(index), kept.length, &bytes).or_end_run();
  LoggedDay day;
  day.number = static_cast<int>(index) + 1;
  if (!decode_day(bytes, kept, day)) {
    throw FileError(kDeviceIoError, file_name, "its days set aside could not be read back");
  }
  auto notes = day_notes.find(day.number);
  if (notes != day_notes.end()) day.day_notes = notes->second;
  return day;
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
