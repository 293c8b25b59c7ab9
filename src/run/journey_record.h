#ifndef HEXWEND_RUN_JOURNEY_RECORD_H_
#define HEXWEND_RUN_JOURNEY_RECORD_H_

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/files.h"
#include "run/route.h"
#include "world/source_error.h"

namespace hexwend {

// One day of a journey as its log tells it. Days are numbered from 1 over
// the whole log, across its sessions.
struct LoggedDay {
  int number = 0;
  HexPosition hex;
  std::string date;     // "3 Kindlemoot 585"
  std::string weather;  // "Clear by day, Rain by night"
  std::string temperatures;
  std::string wind;
  std::string terrain;  // what the party saw of its hex
  std::string notes;    // the referee's notes of the hex, never for players
  double miles = 0;
  double encounters = 0;
  std::string met;  // what was met, where the log says
  std::optional<std::string> job_offer;
  bool stay = false;
  std::string travel;  // the direction of the day's travel, as typed the day before
  // Where a lost party believed it was that day; the players see this hex.
  std::optional<HexPosition> believed;
  std::string sky;     // "Lantern full, Wisp new; sun 06:46 to 17:14, 10.5 hours"
  std::string dated_events;  // the calendar's events of the day, "; " between them
  // The referee's notes for the day, as typed; one that begins with '!' is
  // the referee's alone and never for the players.
  std::vector<std::string> day_notes;
};

// The hex the players know of for the day: where they believed they were
// while lost, else where they were.
inline HexPosition players_hex(const LoggedDay& day) { return day.believed.value_or(day.hex); }

// Whether a note of the day is kept from the players.
inline bool is_referee_only(const std::string& note) { return !note.empty() && note[0] == '!'; }
// The notes of a day that a page may show: all of them for the referee,
// those without '!' for the players; "; " between them.
std::string day_notes_text(const LoggedDay& day, bool for_players);

// A jump across the map by the help menu: a teleport, or a saved game loaded.
struct LoggedJump {
  enum class Kind { kTeleport, kRandomTeleport, kLoad };
  Kind kind;
  int after_day = 0;  // the number of the last day before it (0: before the first)
  std::optional<HexPosition> from;
  HexPosition to;
  std::string file;  // the saved game, for a load
};

// Anything else the referee did or answered, for the recap's full version.
struct LoggedEvent {
  int day = 0;  // the day it belongs to (0: a set-up before the first day)
  std::string text;
};

// A day as a record keeps it, in a few bytes whatever the day held: where
// the party was and believed it was, what marks the day on a map, and where
// the rest of it was set aside, to be read again when the day is shown.
struct KeptDay {
  enum Mark : uint8_t {
    kStay = 1,
    kJobOffer = 2,
    kEncounters = 4,  // more than none
    kSky = 8,
    kDatedEvents = 16,
  };
  // The bytes of the day's texts in the record's scratch file, where the
  // days lie one after the other; under 16 MiB, as a line of the log is.
  uint32_t length : 24 = 0;
  uint32_t marks : 8 = 0;
  // A hex of the map fits a byte each way (147 columns, 98 diagonals).
  uint8_t column = 0;
  uint8_t diagonal = 0;
  uint8_t believed_column = 0;  // 0: the party knew where it was
  uint8_t believed_diagonal = 0;

  HexPosition hex() const { return {column, diagonal}; }
  std::optional<HexPosition> believed() const {
    if (believed_column == 0) return std::nullopt;
    return HexPosition{believed_column, believed_diagonal};
  }
  // The hex the players know of, as players_hex.
  HexPosition players_hex() const { return believed().value_or(hex()); }
  bool has(Mark mark) const { return (marks & mark) != 0; }
};
static_assert(sizeof(KeptDay) == 8);

// What a journey log holds, kept small: the days as KeptDay, their texts
// set aside in a scratch file as the log is read and read back one day at a
// time when they are shown, so that a journey of any length costs a few
// bytes a day of memory, and each line of the log is parsed once.
class JourneyRecord {
 public:
  // In blocks, so that a long journey's days never stand twice in memory
  // while their list grows.
  std::deque<KeptDay> days;
  std::vector<LoggedJump> jumps;
  std::vector<LoggedEvent> events;
  // The referee's notes of each day that has any, by its number.
  std::map<int, std::vector<std::string>> day_notes;
  SourceErrors errors;    // the log cannot be drawn from
  SourceErrors warnings;  // lines left out, the rest drawn all the same

  // The day of that index (0 for day 1), as the log told it when it was
  // read: a log changed since then changes nothing here. A scratch file
  // that fails ends the run (it throws FileError).
  LoggedDay day(size_t index) const;
  // Where the texts of the day of that index begin in the scratch file.
  uint64_t texts_offset(size_t index) const;

  // Where the days' texts are set aside; made by the reader.
  std::shared_ptr<ScratchFile> kept_texts;
  // Where the texts of every kDaysABlock-th day begin there, the days
  // between found by their lengths.
  static constexpr size_t kDaysABlock = 64;
  std::vector<uint64_t> block_starts;
  std::string file_name;
};

// Reads a journey log. A line that lacks its version, is of a newer version,
// holds a field of the wrong type or puts a day off the map is refused. A
// line that is not a JSON object is broken (a write torn by a full disk, with
// the next session's first line after it) and is left out with a warning; in
// a file with no journey line at all, every such line is refused instead. A
// last line cut short (the game may be writing it now) is left out quietly.
// A line longer than kLongestLogLine, or a file that fails, ends the run
// (it throws FileError): only the world tool reads logs, and such a failure
// ends its command.
// The days' texts are held in memory.
JourneyRecord read_journey_log(std::string_view text, const std::string& file_name);
// The same, read from the file one line at a time, the days' texts set
// aside in a scratch file of `files`.
JourneyRecord read_journey_log(Files& files, const std::string& file_name);
inline constexpr size_t kLongestLogLine = size_t{1} << 20;

// The hexes the party stood in and those it saw around it, as the report
// shows the six neighbours every day.
std::set<HexPosition> explored_hexes(const std::vector<HexPosition>& stood_in);

}  // namespace hexwend

#endif  // HEXWEND_RUN_JOURNEY_RECORD_H_
