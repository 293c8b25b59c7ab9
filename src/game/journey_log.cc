#include "game/journey_log.h"

#include <cmath>
#include <utility>

#include "console/number_text.h"

namespace {

constexpr const char* kProgram = "hexwend 1.1";

}  // namespace

void JourneyLog::set_session(std::optional<uint32_t> seed, std::string requested_name) {
  seed_ = seed;
  requested_name_ = std::move(requested_name);
}

void JourneyLog::open(Files& files, const std::string& name, JourneyLine start_fields) {
  if (is_on() || failed_) return;
  name_ = name;
  try {
    channel_ = files.open_append(name);
  } catch (const FileError& error) {
    stop(error);
    return;
  }
  JourneyLine fields = {{"program", kProgram}, {"log", name}};
  fields["seed"] = seed_ ? JourneyLine(*seed_) : JourneyLine(nullptr);
  fields.update(start_fields);
  write("session_start", fields);
}

void JourneyLog::write(const std::string& type, const JourneyLine& fields) {
  if (!is_on()) return;
  JourneyLine line = {{"version", kJourneyLogVersion}, {"type", type}, {"session_day", session_day_}};
  line.update(fields);
  put(line);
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

void JourneyLog::put(const JourneyLine& line) {
  // Bytes that are not UTF-8 (a hand-edited terrain file in Latin-1, say)
  // are replaced rather than refused: the line is still written.
  std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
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
  constexpr std::string_view kTranscriptEnd = ".txt";
  std::string_view base = transcript_name;
  if (base.ends_with(kTranscriptEnd)) base.remove_suffix(kTranscriptEnd.size());
  return std::string(base) + ".jsonl";
}

JourneyLine single_value(float value) {
  if (!std::isfinite(value)) return nullptr;
  constexpr float kWholeLimit = 1e9f;
  if (value == std::floor(value) && std::fabs(value) < kWholeLimit) return static_cast<long>(value);
  return std::stod(bare_single_text(value));
}
