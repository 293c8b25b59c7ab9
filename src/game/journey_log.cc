#include "game/journey_log.h"

#include <cmath>
#include <utility>

#include "console/capitals.h"
#include "console/number_text.h"

void JourneyLog::set_session(std::optional<uint32_t> seed, std::string requested_name) {
  seed_ = seed;
  requested_name_ = std::move(requested_name);
}

namespace {

// The longest first line looked at to tell a journey log from another file.
constexpr size_t kLongestFirstLine = size_t{1} << 16;

// Why the file of that name must not be appended to, or nothing: a new or
// empty file, or one whose first line is a line of a journey log, may take
// the lines of this session. Anything else (the map, a saved game, a
// transcript, named by a slip of the keys) is left as it is.
std::optional<std::string> refusal_to_log_in(Files& files, const std::string& name) {
  std::string first;
  try {
    std::unique_ptr<LineChannel> lines = files.open_lines(name);
    if (!lines->next_line(&first, kLongestFirstLine)) return std::nullopt;
  } catch (const FileError& error) {
    if (error.name() == std::string_view(kFileNotFound)) return std::nullopt;
    if (error.name() == std::string_view(kStringTooLong)) return "not a journey log";
    throw;
  }
  JourneyLine line = JourneyLine::parse(first, nullptr, false);
  if (line.is_object() && line.contains("version")) return std::nullopt;
  return "not a journey log";
}

}  // namespace

void JourneyLog::open(Files& files, const std::string& name, JourneyLine start_fields) {
  if (is_on() || failed_) return;
  name_ = name;
  try {
    if (std::optional<std::string> refusal = refusal_to_log_in(files, name)) {
      throw FileError(kBadFileName, name, *refusal);
    }
    channel_ = files.open_append(name);
  } catch (const FileError& error) {
    stop(error);
    return;
  }
  add_field(start_fields, "log", name);
  add_field(start_fields, "seed", seed_ ? JourneyLine(*seed_) : JourneyLine(nullptr));
  write("session_start", start_fields);
}

void JourneyLog::write(std::string_view type, const JourneyLine& fields) {
  if (!is_on()) return;
  // Bytes that are not UTF-8 (a hand-edited terrain file in Latin-1, say)
  // are replaced rather than refused: the line is still written.
  std::string body = fields.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // The three fields every line leads with; the types are the log's own names.
  std::string text = "{\"version\":" + std::to_string(kJourneyLogVersion) + ",\"type\":\"";
  text.reserve(text.size() + type.size() + body.size() + 24);
  text += type;
  text += "\",\"session_day\":" + std::to_string(session_day_);
  if (body.size() > 2) {
    text += ',';
    text.append(body, 1);
  } else {
    text += '}';
  }
  text += '\n';
  put(text);
}

void JourneyLog::end(const JourneyLine& fields) {
  write("session_end", fields);
  if (!is_on()) return;
  try {
    std::unique_ptr<OutputChannel> channel = std::move(channel_);
    channel->close();
  } catch (const FileError& error) {
    stop(error);
  }
}

void JourneyLog::put(const std::string& text) {
  try {
    channel_->write(text);
    channel_->flush();
  } catch (const FileError& error) {
    stop(error);
  }
}

void JourneyLog::stop(const FileError& error) {
  channel_.reset();
  failed_ = true;
  notice_ = "Journey log off: " + error.message();
}

std::string journey_log_beside(const std::string& transcript_name) {
  // The transcript's ending in any case, as the name was typed ("TRIP.TXT").
  constexpr std::string_view kTranscriptEnd = ".txt";
  std::string_view base = transcript_name;
  if (base.size() >= kTranscriptEnd.size() &&
      capitals(base.substr(base.size() - kTranscriptEnd.size())) == capitals(kTranscriptEnd)) {
    base.remove_suffix(kTranscriptEnd.size());
  }
  return std::string(base) + ".jsonl";
}

JourneyLine single_value(float value) {
  if (!std::isfinite(value)) return nullptr;
  constexpr float kWholeLimit = 1e9f;
  if (value == std::floor(value) && std::fabs(value) < kWholeLimit) return static_cast<long>(value);
  return std::stod(bare_single_text(value));
}

void add_field(JourneyLine& line, const char* name, JourneyLine value) {
  if (!line.is_object()) line = JourneyLine::object();
  // The object keeps its fields in a vector, in order; its own insertion
  // looks for the name first.
  JourneyLine::object_t& fields = line.get_ref<JourneyLine::object_t&>();
  fields.Container::emplace_back(name, std::move(value));
}
