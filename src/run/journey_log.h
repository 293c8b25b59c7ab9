#ifndef HEXWEND_RUN_JOURNEY_LOG_H_
#define HEXWEND_RUN_JOURNEY_LOG_H_

#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "console/file_error.h"
#include "console/files.h"
#include "console/text_buffer.h"

namespace hexwend {

// One line of the journey log: a JSON object whose fields keep the order they
// were set in, so that "version" and "type" lead every line.
using JourneyLine = nlohmann::ordered_json;
class JourneyText;

// Raised whenever a line changes its meaning or loses a field; a reader that
// meets a larger version knows to be careful.
inline constexpr int kJourneyLogVersion = 1;

namespace journey_text_detail {
// Whether a text is written as it stands between its quotes (printable
// ASCII without a quote or a backslash), and the text written otherwise.
bool is_plain_text(std::string_view text);
void append_escaped(TextBuffer& out, std::string_view text);

// The text without the spaces it ends with, as a fixed-width field of the
// terrain file is written: looked at a word at a time from its end.
std::string_view without_trailing_spaces(std::string_view text);

// The most a whole number takes: a sign and a long's 19 digits.
inline constexpr size_t kLongestWhole = 20;

// A piece copied to `to`; the end of it is returned.
[[gnu::always_inline]] inline char* put_piece(char* to, std::string_view piece) {
  TextBuffer::copy(to, piece.data(), piece.size());
  return to + piece.size();
}

// The digits of a whole number written at `to`, two at a time from the
// right, their count found first so that they go straight to their places;
// the end of them is returned.
[[gnu::always_inline]] inline char* put_whole(char* to, long number) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  // The magnitude of the most negative number is worked out unsigned.
  unsigned long rest = number < 0 ? 0 - static_cast<unsigned long>(number)
                                  : static_cast<unsigned long>(number);
  if (number < 0) *to++ = '-';
  size_t count = 1;
  // The largest magnitude, 2^63, is below 10^19: the bound never passes it.
  for (unsigned long bound = 10; rest >= bound; bound *= 10) ++count;
  char* end = to + count;
  char* at = end;
  while (rest >= 100) {
    unsigned long pair = rest % 100 * 2;
    rest /= 100;
    *--at = kPairs[pair + 1];
    *--at = kPairs[pair];
  }
  if (rest >= 10) {
    at[-1] = kPairs[rest * 2 + 1];
    at[-2] = kPairs[rest * 2];
  } else {
    at[-1] = static_cast<char>('0' + rest);
  }
  return end;
}

[[gnu::always_inline]] inline void append_whole(TextBuffer& out, long number) {
  out.set_end(put_whole(out.room(kLongestWhole), number));
}
}  // namespace journey_text_detail

// The fields of a line written straight as text, in the order they are
// added, for a line made every day: the same text append_json gives for an
// object holding them, without the object.
//
// The common kinds are written inline, where the names' lengths are known
// (they are given as they stand in the code), each field into room made for
// all of it at once: a day's line has some forty fields.
class JourneyText {
 public:
  JourneyText();
  [[gnu::always_inline]] void add(std::string_view name, std::string_view text) {
    if (!journey_text_detail::is_plain_text(text)) {
      add_escaped(name, text);
      return;
    }
    add_plain(name, text);
  }
  // A text its maker knows to be plain (as is_plain_text tells), written as
  // it stands.
  [[gnu::always_inline]] void add_plain(std::string_view name, std::string_view text) {
    char* at = text_.room(name.size() + text.size() + 6);
    at = put_name(at, name);
    *at++ = '"';
    at = journey_text_detail::put_piece(at, text);
    *at++ = '"';
    text_.set_end(at);
  }
  [[gnu::always_inline]] void add(std::string_view name, const char* text) {
    add(name, std::string_view(text));
  }
  [[gnu::always_inline]] void add(std::string_view name, const std::string& text) {
    add(name, std::string_view(text));
  }
  [[gnu::always_inline]] void add(std::string_view name, long number) {
    char* at = text_.room(name.size() + 4 + journey_text_detail::kLongestWhole);
    text_.set_end(journey_text_detail::put_whole(put_name(at, name), number));
  }
  [[gnu::always_inline]] void add(std::string_view name, int number) {
    add(name, static_cast<long>(number));
  }
  [[gnu::always_inline]] void add(std::string_view name, bool value) {
    char* at = put_name(text_.room(name.size() + 9), name);
    text_.set_end(journey_text_detail::put_piece(at, value ? std::string_view("true")
                                                           : std::string_view("false")));
  }
  // A number of the game, as append_json writes single_value(value).
  [[gnu::always_inline]] void add_single(std::string_view name, float value) {
    // Most of the game's numbers are whole, and are written as such; the
    // bound is that of single_value.
    if (value > -1e9f && value < 1e9f) {
      auto whole = static_cast<long>(value);
      if (static_cast<float>(whole) == value) {
        add(name, whole);
        return;
      }
    }
    add_fractional_single(name, value);
  }
  // A real, as append_json writes it.
  [[gnu::always_inline]] void add_real(std::string_view name, double value) {
    this->name(name);
    add_real_value(value);
  }
  [[gnu::always_inline]] void add_null(std::string_view name) {
    text_.set_end(journey_text_detail::put_piece(put_name(text_.room(name.size() + 8), name), "null"));
  }
  // An array of the texts given, leaving out the empty ones.
  [[gnu::always_inline]] void add(std::string_view name,
                                  std::initializer_list<std::string_view> texts) {
    this->name(name);
    text_ += '[';
    bool first = true;
    for (std::string_view text : texts) {
      if (text.empty()) continue;
      if (!first) text_ += ',';
      first = false;
      add_text(text);
    }
    text_ += ']';
  }
  // Any other value (a single through single_value, an array).
  void add(std::string_view name, const JourneyLine& value);
  // A list of objects written straight as text, for the day's moons:
  // begin_list, then for each object begin_object, its members and
  // end_object, and end_list.
  [[gnu::always_inline]] void begin_list(std::string_view name) {
    char* at = put_name(text_.room(name.size() + 5), name);
    *at++ = '[';
    text_.set_end(at);
    first_in_list_ = true;
  }
  [[gnu::always_inline]] void begin_object() {
    char* at = text_.room(2);
    if (!first_in_list_) *at++ = ',';
    *at++ = '{';
    text_.set_end(at);
    first_in_list_ = false;
    first_in_object_ = true;
  }
  [[gnu::always_inline]] void member(std::string_view name, std::string_view text) {
    member_name(name);
    add_text(text);
  }
  void member(std::string_view name, const JourneyLine& value);
  [[gnu::always_inline]] void member(std::string_view name, const std::string& text) {
    member(name, std::string_view(text));
  }
  [[gnu::always_inline]] void member(std::string_view name, long number) {
    member_name(name);
    journey_text_detail::append_whole(text_, number);
  }
  [[gnu::always_inline]] void member_real(std::string_view name, double value) {
    member_name(name);
    add_real_value(value);
  }
  void end_object() { text_ += '}'; }
  void end_list() { text_ += ']'; }
  // A list of the texts given, each kept.
  void add_texts(std::string_view name, const std::vector<std::string_view>& texts);
  // The fields, each after a comma: ",\"year\":585,...".
  std::string_view text() const { return text_.view(); }
  void clear() { text_.clear(); }

 private:
  // The names are the log's own, plain words that need no escaping.
  // ,"name": written at `to`, which has room for it; the end is returned.
  [[gnu::always_inline]] static char* put_name(char* to, std::string_view name) {
    to = journey_text_detail::put_piece(to, ",\"");
    to = journey_text_detail::put_piece(to, name);
    return journey_text_detail::put_piece(to, "\":");
  }
  [[gnu::always_inline]] void name(std::string_view name) {
    text_.set_end(put_name(text_.room(name.size() + 4), name));
  }
  [[gnu::always_inline]] void member_name(std::string_view name) {
    if (!first_in_object_) text_ += ',';
    first_in_object_ = false;
    text_.append("\"", name, "\":");
  }
  void add_escaped(std::string_view name, std::string_view text);
  void add_fractional_single(std::string_view name, float value);
  void add_real_value(double value);
  [[gnu::always_inline]] void add_text(std::string_view text) {
    if (journey_text_detail::is_plain_text(text)) {
      text_.append("\"", text, "\"");
    } else {
      journey_text_detail::append_escaped(text_, text);
    }
  }
  TextBuffer text_;
  bool first_in_list_ = true;
  bool first_in_object_ = true;
};

// The journey log beside the transcript ("trip.txt" gives "trip.jsonl"), or
// in the file named with --log: one JSON object a line for every day and every
// event of the journey. It is appended to, so the sessions of a campaign
// follow one another in one file, and every line is flushed as it is
// written, so it is on the disk before the program waits for an answer.
//
// A log that cannot be opened or written never ends the game: it switches
// itself off and keeps one line saying why, which the game shows at its next
// question (take_notice).
class JourneyLog {
 public:
  // What main knows before the game starts: the seed given, if any, and the
  // file named with --log (empty: the log goes beside the transcript).
  void set_session(std::optional<uint32_t> seed, std::string requested_name);
  const std::string& requested_name() const { return requested_name_; }

  // Opens the log for appending and writes the session's first line: the
  // fields given (the program, the transcript), the log's name and the seed. Does nothing when it is already open or
  // has failed.
  void open(Files& files, const std::string& name, JourneyLine start_fields);
  bool is_on() const { return channel_ != nullptr; }
  const std::string& name() const { return name_; }

  // A line of the type given: version, type and the day of the session, then
  // the fields. Nothing happens while the log is off.
  void write(std::string_view type, const JourneyLine& fields = JourneyLine::object());
  // The same, with the fields already written as text.
  void write(std::string_view type, const JourneyText& fields);

  // The day's line to be filled, empty, its room kept from day to day.
  JourneyText& day_line() {
    day_line_.clear();
    return day_line_;
  }

  // Asks the disk to keep every line written so far through a power cut.
  void sync();

  // The session's last line, then the file is closed.
  void end(const JourneyLine& fields);

  // The days of the session: 0 during the set-up, then 1 on the first day.
  void begin_day() {
    ++session_day_;
    job_offer_.reset();
  }
  int session_day() const { return session_day_; }
  // An undone day is taken back: the next day has the number it had.
  void set_session_day(int day) { session_day_ = day; }

  // What the day's report showed beside its numbers, kept for the day's line.
  void note_job_offer(const std::string& hook) { job_offer_ = hook; }
  const std::optional<std::string>& job_offer() const { return job_offer_; }
  // The saved-game file the help menu's last save or load asked for.
  void note_game_file(const std::string& name) { game_file_ = name; }
  std::string take_game_file() { return std::exchange(game_file_, ""); }

  // Switches the log off for the rest of the run, with the line that says why.
  void switch_off(const FileError& error) { stop(error); }

  // The line that tells why the log stopped, once; empty otherwise.
  std::string take_notice() { return std::exchange(notice_, ""); }

 private:
  void put(std::string_view text);
  void write_line(std::string_view type, std::string_view fields);
  void stop(const FileError& error);

  std::optional<uint32_t> seed_;
  std::string requested_name_;
  std::string name_;
  std::unique_ptr<OutputChannel> channel_;
  bool failed_ = false;
  std::string notice_;
  int session_day_ = 0;
  std::optional<std::string> job_offer_;
  std::string game_file_;
  TextBuffer line_;  // the line being written, its room kept from line to line
  JourneyText day_line_;
};

// Appends the value as dump(-1, ' ', false, replace) writes it (compact, the
// bytes of a text kept, those that are not UTF-8 replaced), with the common
// kinds (whole numbers, plain texts, true, false, null, objects and arrays of
// them) written straight away and the others left to dump itself.
void append_json(std::string& out, const JourneyLine& value);


// Adds a field at the end of a line being built. The fields of a line are
// distinct by how it is built, so no earlier field of the name is looked for:
// a day's line is made every day, and the search would cost more than the rest.
void add_field(JourneyLine& line, const char* name, JourneyLine value);
// The same for a line written as text.
template <typename Value>
[[gnu::always_inline]] inline void add_field(JourneyText& line, std::string_view name,
                                             const Value& value) {
  line.add(name, value);
}

// A number of the game as the report prints it, so that 0.1 is 0.1 and not
// the nearest single; a value JSON cannot hold (infinite, not a number) is null.
JourneyLine single_value(float value);

// The log's name beside a transcript: "trip.txt" gives "trip.jsonl", and a
// name without ".txt" gets ".jsonl" added.
std::string journey_log_beside(const std::string& transcript_name);

}  // namespace hexwend

#endif  // HEXWEND_RUN_JOURNEY_LOG_H_
