#include "world/world_check.h"

#include "console/file_error.h"
#include "world/coordinates.h"

namespace hexwend {

namespace {

std::string hex_name(int column, int diagonal) {
  return "column " + std::to_string(column) + ", diagonal " + std::to_string(diagonal) + " (map " +
         column_label_for(column) + ", diagonal " +
         std::to_string(static_cast<long>(map_diagonal(HexPosition{column, diagonal}))) + ")";
}

}  // namespace

SourceErrors find_map_problems(const HexMap& map, TerrainFile& terrain,
                               const std::string& map_name) {
  SourceErrors problems;
  long count = terrain.record_count();
  // Whether a code's record has been read: each link is tested once per code.
  std::vector<char> checked(static_cast<size_t>(count) + 1, 0);
  for (int column = 1; column <= kMapColumns; ++column) {
    // Only the last diagonal of a column can lie off the map.
    int last = is_off_map(column, kMapDiagonals) ? kMapDiagonals - 1 : kMapDiagonals;
    for (int diagonal = 1; diagonal <= last; ++diagonal) {
      int code = map.code_at(column, diagonal);
      if (code < 1) {
        problems.push_back({map_name, 0,
                            "terrain code " + std::to_string(code) + " at " +
                                hex_name(column, diagonal) + ": codes start at 1"});
        continue;
      }
      if (code > count) {
        problems.push_back({map_name, 0,
                            "terrain code " + std::to_string(code) + " at " +
                                hex_name(column, diagonal) + " is past the last record (" +
                                std::to_string(count) + ") of " + terrain.name()});
        continue;
      }
      // A bad link is named once, at the first hex that uses the record.
      if (checked[static_cast<size_t>(code)]) continue;
      checked[static_cast<size_t>(code)] = 1;
      long link = terrain.read(code).next_record;
      if (link > count) {
        problems.push_back({map_name, 0,
                            "record " + std::to_string(code) + " (used at " +
                                hex_name(column, diagonal) + ") continues in record " +
                                std::to_string(link) + ", past the last record (" +
                                std::to_string(count) + ") of " + terrain.name()});
      }
    }
  }
  return problems;
}

void check_map_against_terrain(const HexMap& map, TerrainFile& terrain) {
  SourceErrors problems = find_map_problems(map, terrain);
  if (!problems.empty()) {
    throw FileError(kMapCodeError, kMapFileName, problems.front().reason);
  }
}

}  // namespace hexwend
