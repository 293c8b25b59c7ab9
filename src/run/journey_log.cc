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
[[gnu::always_inline]] inline void append_number(TextBuffer& out, long number) {
  journey_text_detail::append_whole(out, number);
}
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

namespace {

// The three fields every line leads with, around its type and its day.
struct LineLead {
  std::string before_type;
  std::string before_day;
};

const LineLead& line_lead() {
  static const LineLead lead = {
      std::string("{\"") + journey_field::kVersion + "\":" + std::to_string(kJourneyLogVersion) +
          ",\"" + journey_field::kType + "\":\"",
      std::string("\",\"") + journey_field::kSessionDay + "\":"};
  return lead;
}

}  // namespace

void JourneyLog::write_line(std::string_view type, std::string_view fields) {
  // The types are the log's own names, written as they stand.
  using journey_text_detail::put_piece;
  const LineLead& lead = line_lead();
  line_.clear();
  char* at = line_.room(lead.before_type.size() + type.size() + lead.before_day.size() +
                        journey_text_detail::kLongestWhole + fields.size() + 2);
  at = put_piece(at, lead.before_type);
  at = put_piece(at, type);
  at = put_piece(at, lead.before_day);
  at = journey_text_detail::put_whole(at, session_day_);
  at = put_piece(at, fields);
  *at++ = '}';
  *at++ = '\n';
  line_.set_end(at);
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

// Some high bit set when a byte of the word keeps its text from being
// written as it stands (a byte of 0x80 or over, one below a space, DEL, a
// quote or a backslash), and none for a word of plain bytes. With no high bit set in the word, no byte carries or borrows
// into the next unless it is one of those bytes itself: adding 1 to every
// byte sets the high bit of DEL alone, taking 0x20 sets that of a byte
// below a space, and taking 1 after a quote or a backslash is turned into a
// zero byte sets the high bit of that byte. A carry or a borrow from a byte
// that must be escaped may set other bits, but the word is refused then
// anyway; a high bit in the word is kept by the first term.
[[gnu::always_inline]] inline uint64_t escape_bits(uint64_t word) {
  constexpr uint64_t kOnes = 0x0101010101010101ULL;
  constexpr uint64_t kHighs = 0x8080808080808080ULL;
  return (word | (word + kOnes) | (word - 0x20 * kOnes) | ((word ^ ('"' * kOnes)) - kOnes) |
          ((word ^ ('\\' * kOnes)) - kOnes)) &
         kHighs;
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

// Room for the text put_plain_real writes: a sign, the whole part below
// kLargestPlainReal and two decimals after a point.
constexpr size_t kPlainRealRoom = journey_text_detail::kLongestWhole + 4;

// A real of at most two decimals, as the log's hundredths are, written at
// `to` as dump writes it: "9.75", "0.05", "-0.0", and a whole one with ".0".
// The end is returned, or nothing, with nothing written, for any other real.
char* put_plain_real(char* to, double value) {
  double magnitude = std::fabs(value);
  if (!(magnitude < kLargestPlainReal)) return nullptr;
  // A half added and cut off rounds well enough: the digits are written
  // only when they are exactly the value, and only one number of
  // hundredths can be.
  auto hundredths = static_cast<long>(magnitude * 100 + 0.5);
  if (static_cast<double>(hundredths) / 100 != magnitude) return nullptr;
  if (std::signbit(value)) *to++ = '-';
  to = journey_text_detail::put_whole(to, hundredths / 100);
  long fraction = hundredths % 100;
  *to++ = '.';
  *to++ = static_cast<char>('0' + fraction / 10);
  if (fraction % 10 != 0) *to++ = static_cast<char>('0' + fraction % 10);
  return to;
}

template <typename Out>
void append_real(Out& out, double value) {
  char text[kPlainRealRoom];
  if (char* end = put_plain_real(text, value)) {
    out += std::string_view(text, static_cast<size_t>(end - text));
    return;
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
  // A single of one or two decimals and seven digits in all (the game's
  // half miles) is exactly its decimal, the text of its seven digits: it is
  // written as that real.
  double hundredths = std::fabs(static_cast<double>(value)) * 100;  // exact
  if (hundredths < 1e7 && static_cast<double>(static_cast<long>(hundredths)) == hundredths) {
    append_real(out, static_cast<double>(value));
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
    // The last word overlaps the one before it when the size is not a
    // multiple of eight.
    uint64_t escapes = escape_bits(load<uint64_t>(bytes + size - 8));
    for (size_t at = 0; at + 8 < size; at += 8) escapes |= escape_bits(load<uint64_t>(bytes + at));
    return escapes == 0;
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
  return escape_bits(word) == 0;
}

std::string_view journey_text_detail::without_trailing_spaces(std::string_view text) {
  constexpr uint64_t kSpaces = 0x2020202020202020ULL;
  size_t end = text.size();
  while (end >= 8 && load<uint64_t>(text.data() + end - 8) == kSpaces) end -= 8;
  while (end > 0 && text[end - 1] == ' ') --end;
  return text.substr(0, end);
}

void journey_text_detail::append_escaped(TextBuffer& out, std::string_view text) {
  out += std::string_view(JourneyLine(std::string(text)).dump(-1, ' ', false, kReplaceBadBytes));
}

void append_json(std::string& out, const JourneyLine& value) { append_json_to(out, value); }

// Room for a day's line at once.
JourneyText::JourneyText() { text_.reserve(1024); }

void JourneyText::add_escaped(std::string_view field, std::string_view text) {
  name(field);
  journey_text_detail::append_escaped(text_, text);
}

void JourneyText::add_fractional_single(std::string_view field, float value) {
  name(field);
  append_single(text_, value);
}

void JourneyText::add_real_value(double value) {
  if (char* end = put_plain_real(text_.room(kPlainRealRoom), value)) {
    text_.set_end(end);
    return;
  }
  append_real(text_, value);
}

void JourneyText::add(std::string_view field, const JourneyLine& value) {
  name(field);
  append_json_to(text_, value);
}

void JourneyText::member(std::string_view field, const JourneyLine& value) {
  member_name(field);
  append_json_to(text_, value);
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
