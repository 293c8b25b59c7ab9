#include "world/world_check.h"

#include <span>
#include <vector>

#include "console/file_error.h"
#include "world/coordinates.h"

namespace hexwend {

namespace {

std::string hex_name(int column, int diagonal) {
  return "column " + std::to_string(column) + ", diagonal " + std::to_string(diagonal) + " (map " +
         column_label_for(column) + ", diagonal " +
         std::to_string(static_cast<long>(map_diagonal(HexPosition{column, diagonal}))) + ")";
}

// Nearly every map is sound: one quick pass tells so, and only a map with a
// problem is walked again hex by hex, to name each problem in its place and
// order. The pass asks more than the walk (every record's link, where the walk
// asks only those of the records the map uses), so a map it doubts may still
// be sound; the walk then finds nothing.
bool map_is_sound(const HexMap& map, TerrainFile& terrain) {
  long count = terrain.record_count();
  if (count < 1) return false;
  // A code from 1 to count is below count once one is taken from it, as an
  // unsigned number; a code of 0 or less wraps to far above it.
  auto past_last = static_cast<unsigned>(count);
  unsigned out_of_range = 0;
  for (int column = 1; column <= kMapColumns; ++column) {
    int last = is_off_map(column, kMapDiagonals) ? kMapDiagonals - 1 : kMapDiagonals;
    std::span<const int16_t, kMapDiagonals> codes = map.column_codes(column);
    for (int diagonal = 0; diagonal < last; ++diagonal) {
      out_of_range |= static_cast<unsigned>(codes[static_cast<size_t>(diagonal)] - 1) >= past_last;
    }
  }
  if (out_of_range) return false;
  for (long code = 1; code <= count; ++code) {
    // A record that cannot be read is told by the walk, in its order.
    FileResult<int16_t> link = terrain.next_record_of(code);
    if (!link || link.value() > count) return false;
  }
  return true;
}

}  // namespace

SourceErrors find_map_problems(const HexMap& map, TerrainFile& terrain,
                               const std::string& map_name) {
  SourceErrors problems;
  if (map_is_sound(map, terrain)) return problems;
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
      FileResult<int16_t> next = terrain.next_record_of(code);
      if (!next) {
        problems.push_back({map_name, 0,
                            "record " + std::to_string(code) + " (used at " +
                                hex_name(column, diagonal) + ") cannot be read: " +
                                next.problem().message()});
        continue;
      }
      long link = next.value();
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
