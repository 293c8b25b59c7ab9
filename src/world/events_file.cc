/*
 * Turns the text of a dated events file into a table of events and a list of problems, and answers
 * which events fall on a day. EventsParser does its work in its constructor: it cuts the text into
 * lines and takes each through a chain of checks, where the first that fails records one problem
 * and drops the line. The check for room on the day comes last because it also counts the event.
 * read_events_for_check gives back every problem, while read_events_file builds on it and throws
 * for the first.
 */
#include "world/events_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <utility>

#include "console/file_error.h"

namespace hexwend {

namespace {

// Also sizes the counters by day, which have one place more so that the day itself is the index;
// place 0 stays unused.
constexpr int kLastDayOfYear = 365;

// Gives a view into the same characters, not a copy. The '\r' is among the blanks so that files
// with \r\n line ends read like others.
std::string_view trimmed(std::string_view text) {
  size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// A whole number that stands alone in `text`, within the bounds given.
std::optional<int> whole_number(std::string_view text, int lowest, int highest) {
  int value = 0;
  const char* end = text.data() + text.size();
  // from_chars skips no blanks and stops at the first character that does not fit: '12.5' gives 12
  // with `stop` at the point, which the test against `end` refuses. Empty text and numbers too
  // large for an int come back as errors.
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || value < lowest || value > highest) return std::nullopt;
  return value;
}

// Keeps a reference to the file name, which must therefore outlive the parser; parse_events makes
// and uses the parser within one expression.
class EventsParser {
 public:
  EventsParser(std::string_view text, const std::string& file) : file_(file) {
    int line = 0;
    size_t start = 0;
    // A final '\n' begins no further line: for "5 a\n" the next start is 4, the size of the text.
    // A last line without '\n' is still read, as its end is set to the size.
    while (start < text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      read_line(text.substr(start, end - start), ++line);
      start = end + 1;
    }
  }

  // Moves the result out, so it can be called once only.
  EventsRead result() { return std::move(read_); }

 private:
  void fail(int line, const std::string& reason) {
    read_.problems.push_back({file_, line, reason});
  }

  void read_line(std::string_view text, int line) {
    // Measured before trimming, so blanks at the end and a '\r' count, and a comment that is too
    // long is refused as well.
    if (text.size() > EventsLimits::kLineLength) {
      fail(line, "the line is " + std::to_string(text.size()) + " characters; a line holds at most " +
                     std::to_string(EventsLimits::kLineLength));
      return;
    }
    std::string_view content = trimmed(text);
    if (content.empty() || content[0] == '#') return;
    size_t gap = content.find_first_of(" \t");
    std::string_view date = content.substr(0, gap);
    // The content is already trimmed, so `words` is empty only when no blank follows the date, as
    // in '100'.
    std::string_view words = gap == std::string_view::npos ? "" : trimmed(content.substr(gap));
    DatedEvent event;
    event.line = line;
    if (!take_date(date, event, line)) return;
    if (words.empty()) {
      fail(line, "the event on " + std::string(date) + " has no text");
      return;
    }
    for (char c : words) {
      // Where char is signed, byte 226 would be reported as -30 without this cast. A tab inside
      // the text is byte 9 and is refused.
      auto byte = static_cast<unsigned char>(c);
      if (byte < 32 || byte > 126) {
        fail(line, "the text holds byte " + std::to_string(byte) +
                       "; the screen prints single printable characters");
        return;
      }
    }
    if (words.size() > EventsLimits::kTextLength) {
      fail(line, "the text is " + std::to_string(words.size()) +
                     " characters; the report's line holds at most " +
                     std::to_string(EventsLimits::kTextLength));
      return;
    }
    if (!room_on_the_day(event, line)) return;
    // Copies the characters, so the event does not depend on the text that was parsed.
    event.text = words;
    read_.events.add(std::move(event));
  }

  // Fills in the year only when there is a '/', and an event left without one is yearly. The first
  // '/' divides the date, so in '585/10/2' the day is '10/2', which is no number.
  bool take_date(std::string_view date, DatedEvent& event, int line) {
    size_t slash = date.find('/');
    std::string_view day = slash == std::string_view::npos ? date : date.substr(slash + 1);
    if (slash != std::string_view::npos) {
      std::optional<int> year = whole_number(date.substr(0, slash), INT16_MIN, INT16_MAX);
      if (!year) {
        fail(line, "'" + shown_item(date) + "' needs a whole year from " +
                       std::to_string(INT16_MIN) + " to " + std::to_string(INT16_MAX) +
                       " before the '/'");
        return false;
      }
      // The bounds given to whole_number make this narrowing lossless.
      event.year = static_cast<int16_t>(*year);
    }
    std::optional<int> number = whole_number(day, 1, kLastDayOfYear);
    if (!number) {
      fail(line, "'" + shown_item(date) + "' is no date: a day of the year (1 to 365), or a "
                     "year and a day such as 585/140, then the event's text");
      return false;
    }
    event.day = *number;
    return true;
  }

  // The yearly events of a day count on that day of every year, the events
  // of one year only on their own date.
  bool room_on_the_day(const DatedEvent& event, int line) {
    size_t day = static_cast<size_t>(event.day);
    // An event of one year shares the day with the yearly ones and those of its own year. A yearly
    // event falls in every year, so it must fit the fullest one, which is what most_once_ holds.
    size_t on_day = yearly_[day] + (event.year ? once_[{*event.year, event.day}] : most_once_[day]);
    if (on_day >= EventsLimits::kEventsADay) {
      std::string date = event.year ? "day " + std::to_string(event.day) + " of year " +
                                          std::to_string(*event.year)
                                    : "day " + std::to_string(event.day);
      fail(line, date + " already has " + std::to_string(EventsLimits::kEventsADay) +
                     " events; the report shows at most that many on one day");
      return false;
    }
    if (event.year) {
      size_t& once = once_[{*event.year, event.day}];
      // The count goes up before it is compared. The larger value is kept because another year may
      // be fuller: after two events on 585/5, a first one on 586/5 leaves the most at 2.
      most_once_[day] = std::max(most_once_[day], ++once);
    } else {
      ++yearly_[day];
    }
    return true;
  }

  const std::string& file_;
  EventsRead read_;
  // Events counted by day of the year: the yearly ones, and the most of
  // one year's own on that day.
  std::array<size_t, kLastDayOfYear + 1> yearly_{};
  std::array<size_t, kLastDayOfYear + 1> most_once_{};
  std::map<std::pair<int, int>, size_t> once_;  // by year and day
};

}  // namespace

// Clears `texts` first, so a caller can use one vector again and again. The views point into the
// stored events, and a later add may move those and leave the views dangling.
void DatedEvents::on(int year, int julian_day, std::vector<std::string_view>& texts) const {
  texts.clear();
  for (const DatedEvent& event : events_) {
    if (event.day == julian_day && (!event.year || *event.year == year)) texts.push_back(event.text);
  }
}

size_t DatedEvents::yearly() const {
  size_t count = 0;
  for (const DatedEvent& event : events_) count += event.year ? 0 : 1;
  return count;
}

EventsRead parse_events(std::string_view text, const std::string& file_name) {
  return EventsParser(text, file_name).result();
}

// Three outcomes are kept apart: a problem with the file itself, an empty optional when there is
// no file, and a parsed result that may hold problems of its own.
FileResult<std::optional<EventsRead>> read_events_for_check(Files& files,
                                                            const std::string& name) {
  // The file is optional: a world without one has no dated events.
  if (!files.identity(name)) return std::optional<EventsRead>();
  FileResult<std::string> text = files.read_text(name, EventsLimits::kFileBytes);
  if (!text) {
    // The file can vanish between the question above and the read, which then counts as having
    // none.
    if (text.problem().name() == kFileNotFound) return std::optional<EventsRead>();
    return text.problem();
  }
  return std::optional<EventsRead>(parse_events(text.value(), name));
}

std::optional<DatedEvents> read_events_file(Files& files, const std::string& name) {
  std::optional<EventsRead> read = read_events_for_check(files, name).or_end_run();
  if (!read) return std::nullopt;
  // One bad line refuses the whole file, good lines included. Lines are read in order, so the
  // front problem is the one nearest the top.
  if (!read->problems.empty()) {
    throw FileError(kBadEventsFile, name, read->problems.front().within_file());
  }
  return std::move(read->events);
}

}  // namespace hexwend
