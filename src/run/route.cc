#include "run/route.h"

#include <cmath>
#include <cstdio>

#include "console/items.h"
#include "world/hex_map.h"
#include "world/neighbours.h"
#include "run/position_line.h"
#include "run/saved_game_layout.h"
#include "world/line_scanner.h"

namespace hexwend {

namespace {

// The number written after the label, up to the next space.
std::optional<double> number_after(std::string_view line, std::string_view label) {
  size_t at = line.find(label);
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view rest = line.substr(at + label.size());
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  return parse_number(rest.substr(0, rest.find(' ')));
}

// A number as a message shows it, however large: %g never overflows.
std::string number_shown(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// A whole-numbered position on the map, or the reason it is not one. Only a
// position on the map is turned into whole numbers; the reason shows any
// other as it was written, however large.
std::optional<HexPosition> to_position(double column, double diagonal, std::string* reason) {
  if (column != std::floor(column) || diagonal != std::floor(diagonal)) {
    *reason = "the column and diagonal are not whole numbers";
    return std::nullopt;
  }
  if (is_off_map(column, diagonal)) {
    *reason = "column " + number_shown(column) + ", diagonal " + number_shown(diagonal) +
              " is off the map";
    return std::nullopt;
  }
  return HexPosition{static_cast<int>(column), static_cast<int>(diagonal)};
}

// Whether a position line was cut short: the game ends every one with a
// space after the diagonal's number, the last thing it writes on the line.
bool is_torn(std::string_view line) {
  size_t at = line.find("Horizontal=");
  if (at == std::string_view::npos) return true;
  std::string_view rest = line.substr(at + std::string_view("Horizontal=").size());
  size_t digits = rest.find_first_not_of(' ');
  return digits == std::string_view::npos || rest.find(' ', digits) == std::string_view::npos;
}

}  // namespace

RouteRead read_transcript_route(std::string_view text, const std::string& file_name) {
  RouteRead route;
  int number = 0;
  for (std::string_view line : split_lines(text)) {
    ++number;
    if (!line.starts_with(kPositionLineStart)) continue;
    if (is_torn(line)) {
      route.warnings.push_back({file_name, number, "a position line cut short, left out"});
      continue;
    }
    std::optional<double> column = number_after(line, position_label(kPositionColumn));
    std::optional<double> diagonal = number_after(line, position_label(kPositionDiagonal));
    if (!column || !diagonal) {
      route.errors.push_back(
          {file_name, number,
           "a position line needs numbers after " + std::string(position_label(kPositionColumn)) +
               " and " + std::string(position_label(kPositionDiagonal))});
      continue;
    }
    std::string reason;
    if (std::optional<HexPosition> position = to_position(*column, *diagonal, &reason)) {
      route.positions.push_back(*position);
    } else {
      route.errors.push_back({file_name, number, reason});
    }
  }
  if (route.positions.empty() && route.errors.empty()) {
    route.errors.push_back(
        {file_name, number,
         "no whole position line (one beginning " + std::string(kPositionLineStart) +
             ") in the transcript"});
  }
  return route;
}

SavedPosition read_saved_position(std::string_view text, const std::string& file_name) {
  SavedPosition saved;
  ItemReader reader(without_byte_order_mark(text));
  // The items of the layout up to the party's column and diagonal, each
  // read by its type; the rest of the line is not looked at.
  std::optional<double> column, diagonal;
  for (const SavedGameItem& item : kSavedGameLayout) {
    if (column && diagonal) break;
    bool read = false;
    double value = 0;
    if (is_text_item(item)) {
      read = reader.next_text().has_value();
    } else {
      read = reader.next_number(&value) == ItemReader::Status::kOk;
    }
    if (!read) {
      saved.errors.push_back(
          {file_name, reader.line(), "a saved game begins with the party's column and diagonal"});
      return saved;
    }
    if (is_item_of(item, kSavedColumn)) column = value;
    if (is_item_of(item, kSavedDiagonal)) diagonal = value;
  }
  std::string reason;
  saved.position = to_position(*column, *diagonal, &reason);
  if (!saved.position) saved.errors.push_back({file_name, reader.line(), reason});
  return saved;
}

std::array<HexPosition, 6> neighbours_of(HexPosition hex) {
  std::array<HexPosition, 6> neighbours;
  for (size_t i = 0; i < kReportOrder.size(); ++i) {
    neighbours[i] = neighbour_of(hex, *direction_for_code(kReportOrder[i]));
  }
  return neighbours;
}

bool are_neighbours(HexPosition a, HexPosition b) {
  for (const Direction& direction : kDirections) {
    if (neighbour_of(a, direction) == b) return true;
  }
  return false;
}

}  // namespace hexwend
