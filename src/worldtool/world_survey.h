#ifndef HEXWEND_WORLDTOOL_WORLD_SURVEY_H_
#define HEXWEND_WORLDTOOL_WORLD_SURVEY_H_

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/files.h"
#include "world/events_file.h"
#include "world/hex_position.h"
#include "world/world_description.h"

namespace hexwend {


// A terrain code whose hexes the report marks (its record continues in
// another record) or treats as special (the record the report leaves in the
// buffer has a link of its own, so staying there brings a job offer).
struct PlaceSummary {
  int code = 0;
  std::string description;                 // without its trailing spaces
  int link = 0;                            // the record's next_record
  std::string continuation;                // the continuation's description
  bool marked = false;                     // link above 0
  bool special = false;                    // the link the special-hex rule reads is not 0
  std::vector<HexPosition> hexes;
};

// What the check of a world folder found: the problems that keep the game
// from playing it, the doubtful things that do not, and the summary.
struct WorldSurvey {
  std::vector<std::string> problems;
  std::vector<std::string> warnings;
  int hexes = 0;
  int codes_used = 0;
  long records = 0;
  std::vector<std::pair<std::string, int>> keyword_hexes;  // each keyword, hexes holding it
  int hexes_without_keyword = 0;
  int landing_hexes = 0;  // codes 64 and 87, where the travel modes are cleared
  std::vector<PlaceSummary> places;
  int hooks = -1;  // -1 when the hooks file could not be read
  std::vector<std::string> encounter_tables;  // the keys of the tables, in the file's order
  bool has_encounter_file = false;
  // The world's description file as read, when the folder has one.
  std::optional<WorldDescriptionRead> description;
  // The world's dated events, when the folder has a file of them.
  std::optional<DatedEvents> events;

  bool playable() const { return problems.empty(); }
};

// Reads the map, terrain, hooks and description files of the folder, as the
// game would.
WorldSurvey survey_world(Files& files, const std::string& folder);

// The summary and the problems, for the console.
std::string survey_report(const WorldSurvey& survey, const std::string& folder);

// folder/name, with one slash between them.
std::string path_in(const std::string& folder, const std::string& name);

}  // namespace hexwend

#endif  // HEXWEND_WORLDTOOL_WORLD_SURVEY_H_
