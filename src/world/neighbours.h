#ifndef HEXWEND_WORLD_NEIGHBOURS_H_
#define HEXWEND_WORLD_NEIGHBOURS_H_

#include <array>
#include <string_view>

#include "world/hex_map.h"
#include "world/hex_position.h"

namespace hexwend {

// One of the six directions a party can move, with its answer at the
// direction prompt, its code, the code of the opposite direction and how a
// step changes the position. Columns are numbered from east to west and odd
// columns sit half a hex further north than even ones, so a step east or west
// changes the diagonal by an amount that depends on the column it starts from.
struct Direction {
  std::string_view answer;
  int code;
  int opposite;
  int column_change;
  int diagonal_change_from_odd;
  int diagonal_change_from_even;
};

inline constexpr std::array<Direction, 6> kDirections{{
    {"N", 1, 4, 0, -1, -1},
    {"NE", 2, 5, -1, -1, 0},
    {"SE", 3, 6, -1, 0, +1},
    {"S", 4, 1, 0, +1, +1},
    {"SW", 5, 2, +1, 0, +1},
    {"NW", 6, 3, +1, -1, 0},
}};

// The direction of a code from 1 to 6, or nothing for any other value.
const Direction* direction_for_code(double code);
// The direction of an answer such as "NE", or nothing ("H" is no direction).
const Direction* direction_for_answer(std::string_view answer);

// How a step in a direction changes the diagonal from a column.
inline int diagonal_change(double column, const Direction& direction) {
  return is_even_column(column) ? direction.diagonal_change_from_even
                                : direction.diagonal_change_from_odd;
}

// The neighbour of a hex in a direction.
inline HexPosition neighbour_of(HexPosition from, const Direction& direction) {
  return {from.column + direction.column_change,
          from.diagonal + diagonal_change(from.column, direction)};
}

// The same for the party's position, which keeps any fraction it has: a
// party between hexes steps on between hexes. Each number is added in double
// and stored as a single, as every step of the party's has been.
inline PartyPosition neighbour_of(PartyPosition from, const Direction& direction) {
  return {static_cast<float>(double{from.column} + direction.column_change),
          static_cast<float>(double{from.diagonal} + diagonal_change(from.column, direction))};
}

// The way the party goes on a day: a stay, code 0, or one of the six
// directions, kept as the number an autosave writes. A number that is
// neither (a position typed by hand leaves its map diagonal there) is no
// stay and no step.
class Heading {
 public:
  constexpr Heading() = default;  // a stay
  static constexpr Heading stay() { return Heading(); }
  static constexpr Heading toward(const Direction& direction) {
    return from_code(static_cast<float>(direction.code));
  }
  // The heading of a number as a file or the position entry left it.
  static constexpr Heading from_code(float code) {
    Heading heading;
    heading.code_ = code;
    return heading;
  }

  constexpr bool is_stay() const { return code_ == 0; }
  // The direction of the step, or nothing for a stay or any other number.
  const Direction* direction() const { return direction_for_code(code_); }
  constexpr float code() const { return code_; }

  bool operator==(const Heading&) const = default;

 private:
  float code_ = 0;
};

// The report lists the neighbours in this order: N, S, NE, SE, NW, SW.
inline constexpr std::array<int, 6> kReportOrder{1, 4, 2, 3, 6, 5};

}  // namespace hexwend

#endif  // HEXWEND_WORLD_NEIGHBOURS_H_
