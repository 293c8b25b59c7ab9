/*
 * Checks a world folder and turns what it finds into console text. survey_world runs a Surveyor,
 * which loads the map and the terrain first, derives hex counts, keyword counts and places from
 * the two together, and then checks the hooks, the encounter tables, the description and the
 * events. The steps share one WorldSurvey, and later ones read what earlier ones put there, so
 * their order matters. A file that fails is recorded and the others are still checked.
 * survey_report only formats the finished WorldSurvey and reads no file.
 */
#include "worldtool/world_survey.h"

#include <map>
#include <memory>
#include <optional>
#include <set>

#include "console/file_error.h"
#include "console/items.h"
#include "world/encounter_tables.h"
#include "world/hooks_file.h"
#include "world/coordinates.h"
#include "rules/movement/hex_lookup.h"
#include "world/hex_map.h"
#include "world/terrain_file.h"
#include "world/world_check.h"
#include "console/counted.h"
#include "worldtool/sky_summary.h"
#include "draw/terrain_keywords.h"
#include "worldtool/terrain_source.h"
#include "rules/travel/terrain_keywords.h"

namespace hexwend {


namespace {

// The place of the first byte that the report could not print as one
// character of its own, or nothing when every byte is printable.
std::optional<size_t> unprintable_at(const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    // The cast makes the test see bytes as 0 to 255 whether or not char is signed, so 200 is
    // caught as above 126 and not as a negative number.
    auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 32 || byte > 126) return i;
  }
  return std::nullopt;
}

// Gathers one WorldSurvey from one folder. An object serves for a single run(), because run()
// moves the result out of survey_.
class Surveyor {
 public:
  // Files is kept by reference and must outlive the Surveyor; the folder name is copied.
  Surveyor(Files& files, const std::string& folder) : files_(files), folder_(folder) {}

  // survey_map() has to come before survey_hooks(), which asks whether a place is special, and
  // before survey_encounter_tables(), which reads the keyword counts. Without a map or terrain
  // both stay empty, so a missing hooks file is then only a warning; the failed load has already
  // made the world unplayable.
  WorldSurvey run() {
    std::optional<HexMap> map = load_map();
    std::unique_ptr<TerrainFile> terrain = open_terrain();
    if (map && terrain) survey_map(*map, *terrain);
    survey_hooks();
    survey_encounter_tables();
    // Null pointers stand for a map or terrain that failed to load. The description's lines are
    // still checked then, but not its example, which needs both.
    survey_description(map ? &*map : nullptr, terrain.get());
    survey_events();
    return std::move(survey_);
  }

 private:
  void problem(const FileError& error) { survey_.problems.push_back(error.message()); }

  std::optional<HexMap> load_map() {
    std::string name = path_in(folder_, kMapFileName);
    FileResult<std::string> text = files_.read_text(name);
    if (!text) {
      problem(text.problem());
      return std::nullopt;
    }
    FileResult<HexMap> map = parse_map(text.value(), name);
    if (!map) {
      problem(map.problem());
      return std::nullopt;
    }
    return std::move(map).value();
  }

  std::unique_ptr<TerrainFile> open_terrain() {
    FileResult<TerrainFile> terrain = TerrainFile::open(files_, path_in(folder_, kTerrainFileName));
    if (!terrain) {
      problem(terrain.problem());
      return nullptr;
    }
    // Read before the move below, which empties the result. The count stays 0 when the file could
    // not be opened.
    survey_.records = terrain.value().record_count();
    return std::make_unique<TerrainFile>(std::move(terrain).value());
  }

  void survey_map(const HexMap& map, TerrainFile& terrain) {
    std::string map_name = path_in(folder_, kMapFileName);
    // This loop is what reports a code or a link past the last record. The steps below pass over
    // such values silently because they have been named here.
    for (const SourceError& found : find_map_problems(map, terrain, map_name)) {
      problem(FileError(kMapCodeError, found.file, found.within_file()));
    }
    std::vector<TerrainRecord> records = read_all_records(terrain);
    // Grouping by code lets each record be examined once and not once per hex. The map is ordered,
    // so places come out by rising code, and each list runs by column and then diagonal, which
    // makes front() the hex in the lowest column.
    std::map<int, std::vector<HexPosition>> hexes_by_code;
    for (int column = 1; column <= kMapColumns; ++column) {
      for (int diagonal = 1; diagonal <= kMapDiagonals; ++diagonal) {
        // Cells off the map are neither counted nor grouped, so a code stored there cannot make a
        // record look used.
        if (is_off_map(column, diagonal)) continue;
        ++survey_.hexes;
        hexes_by_code[map.cell(column, diagonal)].push_back({column, diagonal});
      }
    }
    std::map<std::string, int> keyword_count;
    for (const auto& [code, hexes] : hexes_by_code) {
      // Codes count from 1 and the vector from 0, so code 64 is records[63]. A code outside the
      // range would index outside the vector; its hexes stay in the total but enter no other
      // count.
      if (code < 1 || code > static_cast<int>(records.size())) continue;
      ++survey_.codes_used;
      const TerrainRecord& record = records[code - 1];
      int count = static_cast<int>(hexes.size());
      if (is_landing_code(code)) survey_.landing_hexes += count;
      std::vector<std::string> keywords = keywords_in(record.description);
      // The set keeps a keyword that a description names twice from counting its hexes twice. Two
      // different keywords in one description each get all its hexes, so the keyword counts may
      // add up to more than the hexes.
      std::set<std::string> distinct(keywords.begin(), keywords.end());
      for (const std::string& keyword : distinct) keyword_count[keyword] += count;
      if (distinct.empty()) survey_.hexes_without_keyword += count;
      check_texts(record, code, hexes.front());
      survey_place(records, code, hexes);
    }
    for (std::string_view keyword : travel_keywords()) {
      std::string word(keyword);
      // operator[] gives 0 for a keyword that no hex holds, so keyword_hexes gets an entry for
      // each travel keyword, in the order of travel_keywords().
      survey_.keyword_hexes.emplace_back(word, keyword_count[word]);
    }
  }

  // Only records that some hex uses come here, and the hex is just the first one found. A record
  // reached as a continuation is checked in survey_place().
  void check_texts(const TerrainRecord& record, int code, HexPosition hex) {
    std::string where =
        "record " + std::to_string(code) + " (used at " + referee_coordinates(hex) + ")";
    check_text(record.description, where + " description");
    check_text(record.notes, where + " notes");
  }

  void check_text(const std::string& text, const std::string& what) {
    // Only the first bad byte of a text is named, with its place counted from 1: a tab at index 5
    // is byte 9 at character 6. The cast keeps byte 200 from printing as -56 where char is signed.
    if (std::optional<size_t> at = unprintable_at(text)) {
      survey_.problems.push_back(
          FileError("Bad terrain text", path_in(folder_, kTerrainFileName),
                    what + " holds byte " + std::to_string(static_cast<unsigned char>(text[*at])) +
                        " at character " + std::to_string(*at + 1) +
                        "; the report prints single printable characters")
              .message());
    }
  }

  void survey_place(const std::vector<TerrainRecord>& records, int code,
                    const std::vector<HexPosition>& hexes) {
    const TerrainRecord& record = records[code - 1];
    // A link of 0 makes no place. Other values go on, even a negative one, which is not marked but
    // may still be listed.
    if (record.next_record == 0) return;
    PlaceSummary place;
    place.code = code;
    place.description = trim_right(record.description);
    place.link = record.next_record;
    place.hexes = hexes;
    place.marked = is_marked(record);
    const TerrainRecord* continuation = nullptr;
    // The marked test keeps the index from falling below 0, and the size test keeps it inside the
    // vector. Link 99 among 64 records leaves continuation null, so the place is kept without a
    // continuation text.
    if (place.marked && record.next_record <= static_cast<int>(records.size())) {
      continuation = &records[record.next_record - 1];
    }
    // The continuation is passed as well because its own link can decide. Say record 2 continues
    // in record 3: if 3 links on to 6 the place is special, and if 3 has no link it is only
    // marked.
    place.special = is_special_place(record, continuation);
    if (continuation != nullptr) {
      place.continuation = trim_right(continuation->description);
      std::string where = "record " + std::to_string(record.next_record) + " (continuing record " +
                          std::to_string(code) + ")";
      check_text(continuation->description, where + " description");
      check_text(continuation->notes, where + " notes");
    }
    survey_.places.push_back(std::move(place));
  }

  bool has_special_place() const {
    for (const PlaceSummary& place : survey_.places) {
      if (place.special) return true;
    }
    return false;
  }

  void survey_hooks() {
    std::string name = path_in(folder_, kHooksFileName);
    FileResult<std::string> read = files_.read_text(name);
    if (!read) {
      // The game opens the hooks file only for a job offer, in a special hex.
      if (has_special_place()) {
        survey_.problems.push_back(read.problem().message() +
                                   " (the special places need it for job offers)");
      } else {
        survey_.warnings.push_back(read.problem().message() +
                                   " (no place offers jobs, so no game reads it)");
      }
      return;
    }
    const std::string& text = read.value();
    HookList list = parse_hooks(text);
    // The field starts at -1, which the report prints as no hooks file. A file that was read but
    // holds no hook gives 0.
    survey_.hooks = static_cast<int>(list.hooks.size());
    // A missing marker is a problem even where no place offers jobs. It is tested first, so an
    // empty file is reported once, for the marker, and not again for having no hooks.
    if (!list.has_marker) {
      survey_.problems.push_back(
          FileError(kInputPastEnd, name,
                    "no item 999 ends the hooks; a job offer reads past the end")
              .message());
    } else if (list.hooks.empty() && has_special_place()) {
      survey_.problems.push_back(
          FileError("No hooks", name, "nothing before the end marker 999, so a job offer shows 999")
              .message());
    }
    warn_about_hook_lines(text, name);
  }

  // A comma outside double quotes splits a line into two hooks, an empty
  // line is a hook with no text, and a long hook runs over the screen's
  // width: all are legal, and all are seldom meant.
  void warn_about_hook_lines(std::string_view text, const std::string& name) {
    ItemReader reader(text);
    std::map<int, int> items_per_line;
    while (std::optional<std::string> item = reader.next_text()) {
      // Items behind the marker are not looked at, so text after 999 raises no warning.
      if (*item == kHooksEndMarker) break;
      ++items_per_line[reader.line()];
      std::string line = name + " line " + std::to_string(reader.line()) + ": ";
      if (item->empty()) survey_.warnings.push_back(line + "an empty hook");
      // The job offer is one line of the 80-column screen.
      if (item->size() >= 80) {
        survey_.warnings.push_back(line + "a hook of " + std::to_string(item->size()) +
                                   " characters wraps on the screen");
      }
    }
    for (const auto& [line, count] : items_per_line) {
      if (count > 1) {
        survey_.warnings.push_back(
            name + " line " + std::to_string(line) + ": " + std::to_string(count) +
            " hooks on one line; a comma outside double quotes splits a hook");
      }
    }
  }

  // The game reads the tables at start-up and refuses a file with any bad
  // line, so each is a problem, named "file:line: reason".
  void survey_encounter_tables() {
    std::string name = path_in(folder_, kEncounterTablesFileName);
    FileResult<std::optional<EncounterTablesRead>> result =
        read_encounter_tables(files_, name, travel_keywords());
    if (!result) {
      problem(result.problem());
      return;
    }
    const std::optional<EncounterTablesRead>& found = result.value();
    // An empty optional is no failure: the file is optional, so its absence gives neither a
    // problem nor a warning.
    if (!found) return;
    survey_.has_encounter_file = true;
    const EncounterTablesRead& read = *found;
    for (const SourceError& found : read.problems) survey_.problems.push_back(found.text());
    for (const EncounterTable& table : read.tables.tables) survey_.encounter_tables.push_back(table.key);
    if (read.tables.find(kDefaultTable) != nullptr) return;
    // Without a default table, a hex whose keywords have no table meets
    // nothing the referee can read.
    for (const auto& [keyword, hexes] : survey_.keyword_hexes) {
      if (hexes > 0 && read.tables.find(keyword) == nullptr) {
        survey_.warnings.push_back(name + ": no table for " + keyword + " (" +
                                   counted(hexes, "hex", "hexes") + ") and no default table");
      }
    }
    if (survey_.hexes_without_keyword > 0) {
      survey_.warnings.push_back(name + ": no default table for the " +
                                 std::to_string(survey_.hexes_without_keyword) +
                                 " hexes without a keyword");
    }
  }

  // The description is optional; every bad line of it is a problem, as is
  // an example the map cannot take, since the game refuses both at start-up.
  void survey_description(const HexMap* map, TerrainFile* terrain) {
    std::string name = path_in(folder_, kWorldFileName);
    FileResult<std::string> text = files_.read_text(name, kWorldFileLimit);
    if (!text) {
      // A missing file is the ordinary case of a world without words of its own. Other failures to
      // read it are problems; either way survey_.description stays empty.
      if (text.problem().name() != kFileNotFound) problem(text.problem());
      return;
    }
    WorldDescriptionRead read = parse_world_description(text.value(), name);
    for (const SourceError& found : read.problems) {
      problem(FileError(kBadWorldDescription, found.file, found.within_file()));
    }
    if (map && terrain) {
      std::optional<std::string> reason = example_problem(read.description, *map, *terrain);
      if (reason && read.gave("example")) problem(FileError(kBadWorldDescription, name, *reason));
      // The game takes the sample world's example then, and shows it as it is.
      if (reason && !read.gave("example")) {
        survey_.warnings.push_back(name + " gives no example, so the entry question shows the "
                                   "sample world's: " + *reason);
      }
    }
    // Kept even when lines were bad, so the report can still show the words. The move comes last
    // because the checks above read it.
    survey_.description = std::move(read);
  }

  // The game refuses an events file with any bad line, so each is a problem.
  void survey_events() {
    std::string name = path_in(folder_, kEventsFileName);
    FileResult<std::optional<EventsRead>> result = read_events_for_check(files_, name);
    if (!result) {
      problem(result.problem());
      return;
    }
    std::optional<EventsRead>& read = result.value();
    if (!read) return;
    for (const SourceError& found : read->problems) {
      problem(FileError(kBadEventsFile, found.file, found.within_file()));
    }
    // events_warnings() reads the events, so they may be moved into the survey only after this
    // loop.
    for (std::string& warning : events_warnings(read->events, name)) {
      survey_.warnings.push_back(std::move(warning));
    }
    survey_.events = std::move(read->events);
  }

  Files& files_;
  std::string folder_;
  WorldSurvey survey_;
};

// Fills up to the width but never cuts. At width 10 "marked" gains four spaces, while "special,
// unmarked" keeps its 17 characters and pushes the rest of the line to the right.
std::string pad(std::string text, size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

std::string place_line(const PlaceSummary& place) {
  std::string line = "  code " + pad(std::to_string(place.code), 5);
  std::string kind = place.special ? (place.marked ? "special" : "special, unmarked") : "marked";
  line += pad(kind, 10);
  std::string where;
  // At most three hexes are named and the rest are counted, so five hexes end in "and 2 more".
  for (size_t i = 0; i < place.hexes.size() && i < 3; ++i) {
    where += (i ? ", " : "") + referee_coordinates(place.hexes[i]);
  }
  if (place.hexes.size() > 3) where += " and " + std::to_string(place.hexes.size() - 3) + " more";
  // A text with a control byte is a problem of its own; here it is only shown.
  line += pad(where, 14) + " " + printable(place.description) + "\n";
  if (!place.continuation.empty()) {
    line += pad("", 33) + "then: " + printable(place.continuation) + "\n";
  }
  return line;
}

// The words the game will show, and where they come from.
std::string description_lines(const WorldSurvey& survey) {
  if (!survey.description) {
    return std::string("Description: no ") + kWorldFileName + ", so the sample world's words (" +
           WorldDescription().title() + ")\n";
  }
  const WorldDescription& d = survey.description->description;
  std::string lines = std::string("Description (") + kWorldFileName + "): " + d.title() +
                      "; example " + d.example_column + " " +
                      std::to_string(d.example_map_diagonal) + "\n";
  bool own_calendar = false;
  for (const std::string& key : survey.description->keys_given) {
    // rfind(word, 0) == 0 asks whether the key starts with the word, since keys carry a row
    // number, as in "label 16". One such key is enough to have the whole calendar printed.
    own_calendar = own_calendar || key.rfind("label", 0) == 0 || key.rfind("season", 0) == 0;
  }
  if (!own_calendar) return lines + "  the sample world's calendar words\n";
  // One line for each run of rows in one season, in day order, wrapped
  // to the width of a terminal.
  const CalendarLabels& rows = d.calendar;
  // The step is first = end at the bottom. It always advances, because a row matches its own
  // season. A season that comes back after another one gets a second line.
  for (size_t first = 0; first < rows.size();) {
    size_t end = first;
    while (end < rows.size() && rows[end].season == rows[first].season) ++end;
    std::string line = "  " + rows[first].season + ":";
    for (size_t row = first; row < end; ++row) {
      std::string item = " " + rows[row].label + (row + 1 < end ? "," : "");
      // The item is measured with its leading space and its comma. An item is not split, so one
      // that is too long by itself still makes a line over 78.
      if (line.size() + item.size() > 78) {
        lines += line + "\n";
        line = "   ";
      }
      line += item;
    }
    lines += line + "\n";
    first = end;
  }
  return lines;
}

}  // namespace

std::string path_in(const std::string& folder, const std::string& name) {
  // Tested first because back() on an empty string is undefined. The bare name also avoids a
  // leading slash, which would make it an absolute path.
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

WorldSurvey survey_world(Files& files, const std::string& folder) {
  return Surveyor(files, folder).run();
}

std::string survey_report(const WorldSurvey& survey, const std::string& folder) {
  std::string report =
      "World " + printable(folder) + ": " + (survey.playable() ? "playable" : "NOT playable") + "\n";
  report += "  " + counted(survey.hexes, "hex", "hexes") + ", " +
            counted(survey.codes_used, "terrain code") + " on the map, " +
            counted(static_cast<int>(survey.records), "terrain record") + ", ";
  report += survey.hooks < 0 ? std::string("no hooks file") : counted(survey.hooks, "adventure hook");
  report += "\n";
  if (survey.has_encounter_file) {
    report += "  " + std::to_string(survey.encounter_tables.size()) + " encounter tables";
    for (size_t i = 0; i < survey.encounter_tables.size(); ++i) {
      report += (i == 0 ? ": " : " ") + survey.encounter_tables[i];
    }
    report += "\n";
  }
  report += description_lines(survey);
  if (survey.description) report += sky_summary(survey.description->description.sky);
  if (survey.events) report += events_summary(*survey.events);
  // The total stays 0 when the map or the terrain failed to load. The block is then left out,
  // since its zeros would look like findings.
  if (survey.hexes > 0) {
    report += "Hexes by travel keyword (a hex counts once for each keyword of its description):\n";
    for (const auto& [keyword, count] : survey.keyword_hexes) {
      if (count > 0) report += "  " + pad(keyword, 6) + std::to_string(count) + "\n";
    }
    report += "  none  " + std::to_string(survey.hexes_without_keyword) + "\n";
    report += "Landings (codes 64 and 87, which clear the travel modes): " +
              counted(survey.landing_hexes, "hex", "hexes") + "\n";
    // Counted as the drawing's legend counts them: a special place is not
    // counted again among the marked ones.
    int marked = 0;
    int special = 0;
    for (const PlaceSummary& place : survey.places) {
      marked += place.marked && !place.special ? 1 : 0;
      special += place.special ? 1 : 0;
    }
    report += "Places by terrain code: " + counted(marked, "marked place") +
              " (shown with a continuation), " + counted(special, "special place") +
              " (job offers)\n";
    for (const PlaceSummary& place : survey.places) report += place_line(place);
  }
  for (const std::string& warning : survey.warnings) {
    report += "warning: " + printable(warning) + "\n";
  }
  for (const std::string& problem : survey.problems) {
    report += "problem: " + printable(problem) + "\n";
  }
  return report;
}

}  // namespace hexwend
