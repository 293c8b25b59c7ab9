#ifndef HEXWEND_WORLD_EVENTS_FILE_H_
#define HEXWEND_WORLD_EVENTS_FILE_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/files.h"
#include "world/source_error.h"

namespace hexwend {

// The world's dated events (EVENTS.DAT, optional): what falls on a date of
// the calendar, shown in the day's report on that day.
//
//     # festivals and fairs
//     92  The Budding Fair at Marrowick
//     585/140  A comet stands over the northern moors
//
// A line "DAY TEXT" comes every year on that day of the year (1 to 365); a
// line "YEAR/DAY TEXT" once, in that year. Blank lines and lines beginning
// with '#' are left out. The file is read whole at start-up and bounded, so
// that memory never grows with the input; a bad line is refused with its
// number.

inline constexpr const char* kEventsFileName = "EVENTS.DAT";

struct EventsLimits {
  static constexpr size_t kFileBytes = size_t{64} * 1024;
  static constexpr size_t kLineLength = 200;
  // "TODAY: " and the text within one 80-column line.
  static constexpr size_t kTextLength = 72;
  // The report gives a date's events one line each, and has room for three.
  static constexpr size_t kEventsADay = 3;
};

struct DatedEvent {
  std::optional<int16_t> year;  // none: every year
  int day = 0;                  // day of the year, 1 to 365
  std::string text;
  int line = 0;
};

class DatedEvents {
 public:
  // The texts of the events on that day of that year, in the file's order;
  // they live as long as the table.
  void on(int year, int julian_day, std::vector<std::string_view>& texts) const;
  const std::vector<DatedEvent>& all() const { return events_; }
  size_t yearly() const;
  void add(DatedEvent event) { events_.push_back(std::move(event)); }

 private:
  std::vector<DatedEvent> events_;
};

struct EventsRead {
  DatedEvents events;
  SourceErrors problems;  // in the order of their lines
};

// Its problems name the file as `file_name`.
EventsRead parse_events(std::string_view text, const std::string& file_name = kEventsFileName);

// The events of the world in the current folder, nothing when it has no
// events file. A file that is not a regular file, is too large or holds a
// bad line throws FileError naming its first problem.
std::optional<DatedEvents> read_events_file(Files& files, const std::string& name = kEventsFileName);

// The events file read as the world check reads it: nothing when there is
// none, else every problem; the file's problem when it cannot be read.
FileResult<std::optional<EventsRead>> read_events_for_check(Files& files,
                                                            const std::string& name);

// The name of the error a broken events file is refused with.
inline constexpr const char* kBadEventsFile = "Bad events file";

}  // namespace hexwend

#endif  // HEXWEND_WORLD_EVENTS_FILE_H_
