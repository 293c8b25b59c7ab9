#include "run/journey_log.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <utility>

#include "console/capitals.h"
#include "console/number_text.h"
#include "run/journey_fields.h"

namespace hexwend {

namespace {

template <typename Out, typename Number>
void append_number(Out& out, Number number);
void append_number(TextBuffer& out, long number) { journey_text_detail::append_whole(out, number); }
template <typename Out>
void append_real(Out& out, double value);
template <typename Out>
void append_single(Out& out, float value);

}  // namespace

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
FileResult<std::optional<std::string>> refusal_to_log_in(Files& files, const std::string& name) {
  std::string first;
  FileResult<bool> read = false;
  if (FileResult<std::unique_ptr<LineChannel>> lines = files.open_lines(name); !lines) {
    read = lines.problem();
  } else {
    read = lines.value()->next_line(&first, kLongestFirstLine);
  }
  if (!read.has_value()) {
    const FileError& error = read.problem();
    if (error.name() == std::string_view(kFileNotFound)) return std::optional<std::string>();
    if (error.name() == std::string_view(kStringTooLong)) {
      return std::optional<std::string>("not a journey log");
    }
    return error;
  }
  if (!read.value()) return std::optional<std::string>();
  JourneyLine line = JourneyLine::parse(first, nullptr, false);
  if (line.is_object() && line.contains(journey_field::kVersion)) {
    return std::optional<std::string>();
  }
  // A first line torn by a fault still begins as every line of the log does.
  const std::string start = std::string("{\"") + journey_field::kVersion + "\":";
  if (first.starts_with(start) && !line.is_object()) return std::optional<std::string>();
  return std::optional<std::string>("not a journey log");
}

}  // namespace

void JourneyLog::open(Files& files, const std::string& name, JourneyLine start_fields) {
  if (is_on() || failed_) return;
  name_ = name;
  FileResult<std::optional<std::string>> refusal = refusal_to_log_in(files, name);
  if (!refusal) {
    stop(refusal.problem());
    return;
  }
  if (refusal.value()) {
    stop(FileError(kBadFileName, name, *refusal.value()));
    return;
  }
  // A line torn by an earlier fault (a full disk) is ended first, so that
  // this session's first line stands on a line of its own.
  bool torn = files.ends_mid_line(name);
  FileResult<std::unique_ptr<OutputChannel>> opened = files.open_append(name);
  if (!opened) {
    stop(opened.problem());
    return;
  }
  channel_ = std::move(opened).value();
  if (FileStatus ended = torn ? channel_->write("\n") : succeeded(); !ended) {
    stop(ended.problem());
    return;
  }
  add_field(start_fields, journey_field::kLog, name);
  add_field(start_fields, journey_field::kSeed, seed_ ? JourneyLine(*seed_) : JourneyLine(nullptr));
  write(journey_line::kSessionStart, start_fields);
}

void JourneyLog::write(std::string_view type, const JourneyLine& fields) {
  if (!is_on()) return;
  std::string body;
  append_json(body, fields);
  // The fields without the braces of their object, each after a comma.
  write_line(type, body.size() > 2 ? "," + body.substr(1, body.size() - 2) : std::string());
}

void JourneyLog::write(std::string_view type, const JourneyText& fields) {
  if (!is_on()) return;
  write_line(type, fields.text());
}

void JourneyLog::write_line(std::string_view type, std::string_view fields) {
  // The three fields every line leads with; the types are the log's own names.
  line_.clear();
  line_ += "{\"";
  line_ += journey_field::kVersion;
  line_ += "\":";
  append_number(line_, kJourneyLogVersion);
  line_ += ",\"";
  line_ += journey_field::kType;
  line_ += "\":\"";
  line_ += type;
  line_ += "\",\"";
  line_ += journey_field::kSessionDay;
  line_ += "\":";
  append_number(line_, session_day_);
  line_ += fields;
  line_ += "}\n";
  put(line_.view());
}

void JourneyLog::end(const JourneyLine& fields) {
  write(journey_line::kSessionEnd, fields);
  if (!is_on()) return;
  std::unique_ptr<OutputChannel> channel = std::move(channel_);
  if (FileStatus closed = channel->close(); !closed) stop(closed.problem());
}

// Each line goes to the system as soon as it is made, in one call.
void JourneyLog::put(std::string_view text) {
  if (FileStatus written = channel_->write_and_flush(text); !written) stop(written.problem());
}

void JourneyLog::sync() {
  if (!channel_) return;
  if (FileStatus synced = channel_->sync(); !synced) stop(synced.problem());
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

namespace {

constexpr auto kReplaceBadBytes = nlohmann::json::error_handler_t::replace;

// Whether none of the eight bytes of a word keeps a text from being written
// as it stands: a byte of 0x80 or over, one below a space, DEL, a quote or a
// backslash. A word has a zero byte exactly when (word - 0x01..01) & ~word
// has the high bit of some byte set; with no high bit set in the word, the
// lowest byte below a space is left with its high bit set when 0x20 is
// taken from every byte.
[[gnu::always_inline]] inline bool is_plain_word(uint64_t word) {
  constexpr uint64_t kOnes = 0x0101010101010101ULL;
  constexpr uint64_t kHighs = 0x8080808080808080ULL;
  auto has_zero_byte = [](uint64_t bytes) { return ((bytes - kOnes) & ~bytes & kHighs) != 0; };
  return (word & kHighs) == 0 && ((word - 0x20 * kOnes) & kHighs) == 0 &&
         !has_zero_byte(word ^ (0x7F * kOnes)) && !has_zero_byte(word ^ ('"' * kOnes)) &&
         !has_zero_byte(word ^ ('\\' * kOnes));
}

template <typename Word>
uint64_t load(const char* bytes) {
  Word word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

void append_pieces(TextBuffer& out, std::string_view first, std::string_view second,
                   std::string_view third) {
  out.append(first, second, third);
}
void append_pieces(std::string& out, std::string_view first, std::string_view second,
                   std::string_view third) {
  out += first;
  out += second;
  out += third;
}

template <typename Out>
void append_text(Out& out, std::string_view text) {
  if (!journey_text_detail::is_plain_text(text)) {
    out += std::string_view(JourneyLine(std::string(text)).dump(-1, ' ', false, kReplaceBadBytes));
    return;
  }
  append_pieces(out, "\"", text, "\"");
}

template <typename Out, typename Number>
void append_number(Out& out, Number number) {
  char digits[24];
  const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  out += std::string_view(digits, static_cast<size_t>(end - digits));
}


template <typename Out>
void append_json_to(Out& out, const JourneyLine& value);

// A decimal of at most this many digits after its point, and below
// kLargestPlainReal, is the one text of its length that reads back as its
// double, and it lies far enough inside that double's rounding interval
// (a fiftieth of a unit of the last place at least) that dump's digit
// search, which works in a slightly narrowed interval, finds those same
// digits: such a real can be written as dump writes it without asking dump.
// Reals with more digits after the point, or larger, are left to dump.
constexpr size_t kMostPlainDecimals = 2;
constexpr double kLargestPlainReal = 1e9;

// The digits of a real that are its shortest text ("-12.5", ".05", "3"),
// written as dump writes a real: a zero before a leading point, and ".0"
// after a whole one. False, with nothing written, when they are not plain
// enough to be sure of.
template <typename Out>
bool append_plain_digits(Out& out, std::string_view digits) {
  size_t point = digits.find('.');
  if (digits.find_first_of("eE") != std::string_view::npos) return false;
  if (point != std::string_view::npos && digits.size() - point - 1 > kMostPlainDecimals) {
    return false;
  }
  if (point == 0 || (point == 1 && digits[0] == '-')) {
    // ".5" and "-.5" as a single's text writes them: dump leads with a zero.
    out += digits.substr(0, point);
    out += '0';
    out += digits.substr(point);
    return true;
  }
  out += digits;
  if (point == std::string_view::npos) out += ".0";
  return true;
}

// A real of at most two decimals, as the log's hundredths are, written as
// dump writes it: "9.75", "0.05", "-0.0", and a whole one with ".0".
template <typename Out>
void append_real(Out& out, double value) {
  double magnitude = std::fabs(value);
  if (magnitude < kLargestPlainReal) {
    auto hundredths = static_cast<long>(std::llround(magnitude * 100));
    if (static_cast<double>(hundredths) / 100 == magnitude) {
      if (std::signbit(value)) out += '-';
      append_number(out, hundredths / 100);
      long fraction = hundredths % 100;
      const char digits[] = {'.', static_cast<char>('0' + fraction / 10),
                             static_cast<char>('0' + fraction % 10)};
      out += std::string_view(digits, fraction % 10 != 0 ? 3 : 2);
      return;
    }
  }
  out += std::string_view(JourneyLine(value).dump(-1, ' ', false, kReplaceBadBytes));
}

// The same text as append_json_to(single_value(value)): null for a value
// JSON cannot hold, a whole number as one, and otherwise the real its seven
// digits read back as, whose shortest digits are those seven digits.
template <typename Out>
void append_single(Out& out, float value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  constexpr float kWholeLimit = 1e9f;
  if (value == std::floor(value) && std::fabs(value) < kWholeLimit) {
    append_number(out, static_cast<long>(value));
    return;
  }
  char digits[kNumberTextRoom];
  std::string_view text(digits, put_bare_single_text(value, digits));
  if (!append_plain_digits(out, text)) append_json_to(out, single_value(value));
}


template <typename Out>
void append_json_to(Out& out, const JourneyLine& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::object: {
      out += '{';
      bool first = true;
      for (const auto& [name, field] : value.get_ref<const JourneyLine::object_t&>()) {
        if (!first) out += ',';
        first = false;
        append_text(out, name);
        out += ':';
        append_json_to(out, field);
      }
      out += '}';
      return;
    }
    case nlohmann::json::value_t::array: {
      out += '[';
      bool first = true;
      for (const JourneyLine& item : value) {
        if (!first) out += ',';
        first = false;
        append_json_to(out, item);
      }
      out += ']';
      return;
    }
    case nlohmann::json::value_t::string:
      append_text(out, value.get_ref<const std::string&>());
      return;
    case nlohmann::json::value_t::boolean: out += value.get<bool>() ? "true" : "false"; return;
    case nlohmann::json::value_t::null: out += "null"; return;
    case nlohmann::json::value_t::number_integer: append_number(out, value.get<int64_t>()); return;
    case nlohmann::json::value_t::number_unsigned:
      append_number(out, value.get<uint64_t>());
      return;
    case nlohmann::json::value_t::number_float:
      append_real(out, value.get<double>());
      return;
    default:
      // The rest (binary values, discarded ones) as dump writes them.
      out += std::string_view(value.dump(-1, ' ', false, kReplaceBadBytes));
      return;
  }
}

}  // namespace

// A text that dump writes as it stands between its quotes: printable ASCII
// without a quote or a backslash, as nearly every text of the game is. It is
// looked at eight bytes at a time; the bytes of a short text or of the end
// of a long one are gathered into a word of their own, some of them twice,
// which changes nothing for a test of every byte.
bool journey_text_detail::is_plain_text(std::string_view text) {
  const char* bytes = text.data();
  size_t size = text.size();
  if (size >= 8) {
    for (size_t at = 0; at + 8 <= size; at += 8) {
      if (!is_plain_word(load<uint64_t>(bytes + at))) return false;
    }
    return size % 8 == 0 || is_plain_word(load<uint64_t>(bytes + size - 8));
  }
  uint64_t word = 0;
  if (size >= 4) {
    word = load<uint32_t>(bytes) | load<uint32_t>(bytes + size - 4) << 32;
  } else if (size > 0) {
    auto byte = [&](size_t at) { return uint64_t{static_cast<unsigned char>(bytes[at])}; };
    uint64_t three = byte(0) | byte(size / 2) << 8 | byte(size - 1) << 16 | byte(0) << 24;
    word = three | three << 32;
  } else {
    return true;
  }
  return is_plain_word(word);
}

void journey_text_detail::append_escaped(TextBuffer& out, std::string_view text) {
  out += std::string_view(JourneyLine(std::string(text)).dump(-1, ' ', false, kReplaceBadBytes));
}

void append_json(std::string& out, const JourneyLine& value) { append_json_to(out, value); }

// Room for a day's line at once.
JourneyText::JourneyText() { text_.reserve(1024); }

void JourneyText::add(std::string_view field, std::initializer_list<std::string_view> texts) {
  name(field);
  text_ += '[';
  bool first = true;
  for (std::string_view text : texts) {
    if (text.empty()) continue;
    if (!first) text_ += ',';
    first = false;
    append_text(text_, text);
  }
  text_ += ']';
}



void JourneyText::add_single_value(float value) { append_single(text_, value); }

void JourneyText::add_real_value(double value) { append_real(text_, value); }

void JourneyText::add_null(std::string_view field) {
  name(field);
  text_ += "null";
}


void JourneyText::add(std::string_view field, const JourneyLine& value) {
  name(field);
  append_json_to(text_, value);
}

void JourneyText::begin_list(std::string_view field) {
  name(field);
  text_ += '[';
  first_in_list_ = true;
}

void JourneyText::begin_object() {
  if (!first_in_list_) text_ += ',';
  first_in_list_ = false;
  text_ += '{';
  first_in_object_ = true;
}



void JourneyText::member(std::string_view field, const JourneyLine& value) {
  member_name(field);
  append_json_to(text_, value);
}

void JourneyText::member(std::string_view field, long number) {
  member_name(field);
  append_number(text_, number);
}


void JourneyText::add_texts(std::string_view field, const std::vector<std::string_view>& texts) {
  name(field);
  text_ += '[';
  for (size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) text_ += ',';
    append_text(text_, texts[i]);
  }
  text_ += ']';
}

}  // namespace hexwend
