/*
 * Reads the optional description of a world, made of "key = value" lines, into a WorldDescription
 * that starts from the standard calendar labels. The parser goes through the text line by line,
 * collects a problem for each line it refuses, and then checks the sky lines that depend on one
 * another. read_world_description turns the first problem into an error, while
 * parse_world_description hands back the whole list. Whether the example hex is on land needs the
 * map and the terrain file, so that is a separate step after parsing.
 */
#include "world/world_description.h"

#include <algorithm>

#include "console/capitals.h"
#include "console/file_error.h"
#include "console/numbers.h"
#include "world/world_sky_lines.h"
#include "world/terrain_record.h"
#include "world/travel_words.h"
#include "world/calendar.h"

namespace hexwend {


namespace {

// Shown when a key is refused, so it has to be kept in step with known().
const std::string kKeys =
    std::string("name, example, random entry, label 1 to 16, season 1 to 16, lost [WORD], forage [WORD], ") +
    kSkyKeys;

// The carriage return is trimmed too, so lines ending in CR LF read the same. The result is a view
// into the text given, empty when there is nothing but blanks.
std::string_view trimmed(std::string_view text) {
  size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// The key in one form whatever its case and spacing: "Label  3" is "label 3".
std::string normal_key(std::string_view key) {
  std::string normal;
  bool gap = false;
  for (char c : key) {
    if (c == ' ' || c == '\t') {
      gap = true;
      continue;
    }
    // A gap is written only between two characters that are kept, so blanks at either end vanish
    // and a run of them becomes one space.
    if (gap && !normal.empty()) normal += ' ';
    gap = false;
    normal += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return normal;
}

// The calendar row (1 to 16) of a key such as "label 3", or 0.
int row_of(std::string_view key, std::string_view word) {
  // The shortest key that fits is the word, a space and one digit. Testing the length first keeps
  // the index of the space in range.
  if (key.size() < word.size() + 2 || key.substr(0, word.size()) != word ||
      key[word.size()] != ' ') {
    return 0;
  }
  std::string_view digits = key.substr(word.size() + 1);
  if (digits.empty() || digits.size() > 2 ||
      digits.find_first_not_of("0123456789") != std::string_view::npos) {
    return 0;
  }
  // At most two digits get here, so the conversion cannot overflow; "label 0" and "label 17" are
  // turned away by the range below.
  int row = std::stoi(std::string(digits));
  return row >= 1 && row <= 16 ? row : 0;
}

// The column of a label of a letter and a cycle (D4 is column 82), or 0.
int column_of(std::string_view label) {
  if (label.size() != 2 || label[0] < 'A' || label[0] > 'Z' || label[1] < '1' || label[1] > '6') {
    return 0;
  }
  // For D4 this is 4 + 26 * 3 = 82. Only capitals are known here, so take_example raises the label
  // first.
  int column = (label[0] - 'A' + 1) + 26 * (label[1] - '1');
  return column <= kMapColumns ? column : 0;
}

// The storage diagonal of a hex given by its map diagonal.
int diagonal_of(int column, int map_diagonal) {
  // The map's diagonals shift by one every two columns: column 3, map diagonal 8 is stored at 8 -
  // 1 = 7.
  return map_diagonal - static_cast<int>(int_floor(column / 2.0));
}

// Does all its reading in the constructor and goes on after a bad line, so one problem does not
// hide the next. result() moves the outcome out and is meant to be called once. The text and the
// file name must outlive the parser, which keeps a view of one and a reference to the other.
class DescriptionParser {
 public:
  DescriptionParser(std::string_view text, const std::string& file) : file_(file) {
    // Written out whole, so that whoever reads the description sees every word.
    read_.description.calendar = standard_calendar_labels();
    int line = 0;
    size_t start = 0;
    while (start < text.size()) {
      size_t end = text.find('\n', start);
      // The last line may lack its newline. A newline at the very end starts no further line, as
      // start then equals the size.
      if (end == std::string_view::npos) end = text.size();
      read_line(text.substr(start, end - start), ++line);
      start = end + 1;
    }
    // Problems of the sky are added after those of single lines, so the first in the list is a
    // line's own problem when there is one.
    check_sky();
  }

  WorldDescriptionRead result() { return std::move(read_); }

 private:
  void fail(int line, const std::string& reason) {
    read_.problems.push_back({file_, line, reason});
  }

  // Tests run from the form of the line to its meaning, and the first that fails ends the line
  // with one problem. The key must pass known() before take() sees it, because take() treats
  // whatever is left at its end as a season.
  void read_line(std::string_view text, int line) {
    std::string_view content = trimmed(text);
    // A # opens a comment only at the start of a line; after the equals sign it is part of the
    // value.
    if (content.empty() || content[0] == '#') return;
    // The first equals sign divides the line, so the value may hold more of them.
    size_t equals = content.find('=');
    if (equals == std::string_view::npos) {
      fail(line, "'" + shown_item(content) + "' is no 'key = value' line");
      return;
    }
    std::string key = normal_key(content.substr(0, equals));
    std::string_view value = trimmed(content.substr(equals + 1));
    if (!known(key)) {
      fail(line, "unknown key '" + shown_item(key) + "'; the keys are " + kKeys);
      return;
    }
    // Keys are compared in their normal form, so "Name" and "name" are the same key.
    auto earlier = std::find(read_.keys_given.begin(), read_.keys_given.end(), key);
    if (earlier != read_.keys_given.end()) {
      fail(line, key + " is given twice, first at line " +
                     std::to_string(key_lines_[static_cast<size_t>(earlier - read_.keys_given.begin())]));
      return;
    }
    if (value.empty()) {
      fail(line, key + " has no value");
      return;
    }
    for (char c : value) {
      auto byte = static_cast<unsigned char>(c);
      // A tab inside the value is refused as byte 9, those at the ends being gone already. The
      // unsigned byte makes 0xE9 read as 233 and not as a negative number.
      if (byte < 32 || byte > 126) {
        fail(line, key + " holds byte " + std::to_string(byte) +
                       "; the screen prints single printable characters");
        return;
      }
    }
    written_key_ = content.substr(0, equals);
    // A refused line is not recorded, so a later line with the same key is no repeat, and gave()
    // does not count it.
    if (!take(key, value, line)) return;
    read_.keys_given.push_back(key);
    key_lines_.push_back(line);
  }

  // The sky's lines that make sense only together, checked once all are read
  // and told at the line that broke them.
  void check_sky() {
    const WorldSky& sky = read_.description.sky;
    // The sun is checked once at most, at the line of midsummer, or at that of tilt when midsummer
    // was not given; with neither there is no check.
    for (const char* key : {"midsummer", "tilt"}) {
      int line = line_of([&](const std::string& given) { return given == key; });
      if (line == 0) continue;
      if (std::optional<std::string> problem = sun_problem(sky)) fail(line, *problem);
      break;
    }
    if (std::optional<std::string> problem = moons_problem(sky)) {
      // A search back from place 0 can match only at the start, so this asks whether the key
      // begins with "moon ". Without such a key the line is 0, the file as a whole.
      fail(line_of([](const std::string& given) { return given.rfind("moon ", 0) == 0; }),
           *problem);
    }
  }

  // The line of the last key given that is one of those sought, or 0.
  template <typename Sought>
  int line_of(Sought sought) const {
    int line = 0;
    for (size_t i = 0; i < read_.keys_given.size(); ++i) {
      if (sought(read_.keys_given[i])) line = key_lines_[i];
    }
    return line;
  }

  static bool known(const std::string& key) {
    return key == "name" || key == "example" || key == "random entry" || row_of(key, "label") != 0 ||
           row_of(key, "season") != 0 || is_road_key(key) || is_sky_key(key);
  }

  bool fits(const std::string& key, std::string_view value, size_t longest,
            const char* field, int line) {
    // The limit itself still fits; one character more is refused.
    if (value.size() <= longest) return true;
    fail(line, key + " is " + std::to_string(value.size()) + " characters; " + field +
                   " holds at most " + std::to_string(longest));
    return false;
  }

  bool take(const std::string& key, std::string_view value, int line) {
    WorldDescription& d = read_.description;
    if (key == "name") {
      if (!fits(key, value, kLongestWorldName, "the title line", line)) return false;
      d.name = value;
      return true;
    }
    if (key == "example") return take_example(value, line);
    if (key == "random entry") return take_random_entry(value, line);
    if (is_road_key(key)) return take_road(key, value, line);
    if (is_sky_key(key)) {
      std::optional<std::string> problem = take_sky_line(d.sky, key, written_key_, value);
      if (problem) fail(line, *problem);
      return !problem;
    }
    if (int row = row_of(key, "label")) {
      if (!fits(key, value, kLongestLabel, "the date's field", line)) return false;
      d.calendar[static_cast<size_t>(row - 1)].label = value;
      return true;
    }
    // Only a season key can be left, since known() has refused the rest, so row is 1 to 16 and the
    // place 0 to 15.
    int row = row_of(key, "season");
    if (!fits(key, value, kLongestSeason, "the season's field", line)) return false;
    d.calendar[static_cast<size_t>(row - 1)].season = value;
    return true;
  }

  bool take_random_entry(std::string_view value, int line) {
    std::string word = capitals(value);
    if (word != "LAND" && word != "ANYWHERE") {
      fail(line, "random entry '" + shown_item(value) + "' is neither land nor anywhere");
      return false;
    }
    read_.description.random_entry_on_land = word == "LAND";
    return true;
  }

  bool take_road(const std::string& key, std::string_view value, int line) {
    static const std::vector<std::string_view> words(kTravelWords.begin(), kTravelWords.end());
    std::optional<std::string> problem = take_road_line(key, value, words, read_.description.road);
    // The reason comes back without a place in the file, so the line number is added here.
    if (problem) fail(line, *problem);
    return !problem;
  }

  bool take_example(std::string_view value, int line) {
    // Without a gap the whole value becomes the label and rest is empty, which is refused below
    // for want of a diagonal.
    size_t gap = value.find_first_of(" \t");
    std::string label = capitals(value.substr(0, gap));
    std::string_view rest = gap == std::string_view::npos ? "" : trimmed(value.substr(gap));
    int column = column_of(label);
    if (column == 0) {
      fail(line, "example '" + shown_item(value) +
                     "' needs a column label (a letter and a cycle, A1 to Q6) and a map diagonal");
      return false;
    }
    std::optional<int> map_diagonal;
    // The map's diagonals run to 170, so four digits are more than enough.
    if (!rest.empty() && rest.size() <= 4 && rest.find_first_not_of("0123456789") == std::string_view::npos) {
      map_diagonal = std::stoi(std::string(rest));
    }
    if (!map_diagonal) {
      fail(line, "example '" + shown_item(value) + "' needs a whole map diagonal after " + label);
      return false;
    }
    // The hex is tested by its storage diagonal, so the map diagonal is converted first.
    if (is_off_map(column, diagonal_of(column, *map_diagonal))) {
      fail(line, "example " + label + " " + std::to_string(*map_diagonal) + " is off the map");
      return false;
    }
    // Both parts are set only after every test has passed, so a refused example leaves the earlier
    // pair whole.
    read_.description.example_column = label;
    read_.description.example_map_diagonal = *map_diagonal;
    return true;
  }

  const std::string& file_;
  WorldDescriptionRead read_;
  // Grows together with keys_given: a key's place there is the place of its line here.
  std::vector<int> key_lines_;  // the line of each key given, beside keys_given
  std::string_view written_key_;  // the key of the line being read, as written
};

}  // namespace

// The words of the travel rules that put a party on water: deep water asks
// how to cross it, and the sea and the ocean hold no water to find.
bool describes_water(std::string_view description) {
  // Only the first 70 characters, the width of the field, are searched, in capitals, so "Open sea,
  // calm" counts as water.
  std::string words = capitals(description.substr(0, TerrainRecord::kDescriptionLength));
  for (const char* keyword : {"FATH", "SEA,", "OCEA"}) {
    if (words.find(keyword) != std::string::npos) return true;
  }
  return false;
}

// The key is compared exactly, so it has to be asked for in lower case with single spaces.
bool WorldDescriptionRead::gave(std::string_view key) const {
  return std::find(keys_given.begin(), keys_given.end(), key) != keys_given.end();
}

WorldDescriptionRead parse_world_description(std::string_view text, const std::string& file_name) {
  return DescriptionParser(text, file_name).result();
}

std::optional<std::string> example_problem(const WorldDescription& description, const HexMap& map,
                                           TerrainFile& terrain) {
  int column = column_of(description.example_column);
  int diagonal = diagonal_of(column, description.example_map_diagonal);
  std::string where = "example " + description.example_column + " " +
                      std::to_string(description.example_map_diagonal);
  if (column == 0 || is_off_map(column, diagonal)) return where + " is off the map";
  int16_t code = map.cell(column, diagonal);
  // This also keeps the read below within the records, where a number out of range would throw.
  if (code < 1 || code > terrain.record_count()) return std::nullopt;  // the map check names it
  std::string text = trim_right(terrain.read(code).description);
  if (describes_water(text)) {
    return where + " is water (code " + std::to_string(code) + ", \"" + text +
           "\"); the example names a land hex";
  }
  return std::nullopt;
}

WorldDescriptionRead read_world_description(Files& files, const std::string& name) {
  // The file is optional: a world without one keeps the sample world's words.
  // Asked first, so that the usual case costs no failed open.
  if (!files.identity(name)) return parse_world_description("");
  FileResult<std::string> text = files.read_text(name, kWorldFileLimit);
  // The file is optional: a world without one keeps the sample world's words.
  if (!text && text.problem().name() == kFileNotFound) return parse_world_description("");
  WorldDescriptionRead read = parse_world_description(std::move(text).or_end_run(), name);
  if (!read.problems.empty()) {
    // The file name is passed on its own, so the detail gives just the line and the reason.
    throw FileError(kBadWorldDescription, name, read.problems.front().within_file());
  }
  return read;
}

void check_example_against_map(const WorldDescriptionRead& read, const HexMap& map,
                               TerrainFile& terrain, const std::string& name) {
  // An example the file does not set is not held against this world's map.
  if (!read.gave("example")) return;
  if (std::optional<std::string> problem = example_problem(read.description, map, terrain)) {
    throw FileError(kBadWorldDescription, name, *problem);
  }
}

}  // namespace hexwend
