#ifndef HEXWEND_TOOLS_JOURNEY_RECORD_H_
#define HEXWEND_TOOLS_JOURNEY_RECORD_H_

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
};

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

struct JourneyRecord {
  std::vector<LoggedDay> days;
  std::vector<LoggedJump> jumps;
  std::vector<LoggedEvent> events;
  SourceErrors errors;
};

// Reads a journey log. A line that is not a JSON object, lacks its version,
// is of a newer version, or puts a day off the map is refused; a last line
// cut short (the game was stopped while writing it) is left out quietly.
JourneyRecord read_journey_log(std::string_view text, const std::string& file_name);

// The hexes the party stood in and those it saw around it, as the report
// shows the six neighbours every day.
std::set<std::pair<int, int>> explored_hexes(const std::vector<HexPosition>& stood_in);

}  // namespace hexwend

#endif  // HEXWEND_TOOLS_JOURNEY_RECORD_H_
