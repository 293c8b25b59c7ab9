#include "world/neighbours.h"

#include "world/hex_map.h"

namespace hexwend {

const Direction* direction_for_code(double code) {
  for (const Direction& direction : kDirections) {
    if (direction.code == code) return &direction;
  }
  return nullptr;
}

const Direction* direction_for_answer(std::string_view answer) {
  for (const Direction& direction : kDirections) {
    if (direction.answer == answer) return &direction;
  }
  return nullptr;
}

Position neighbour_of(Position from, const Direction& direction) {
  int diagonal_change = is_even_column(from.column) ? direction.diagonal_change_from_even
                                                    : direction.diagonal_change_from_odd;
  return {from.column + direction.column_change, from.diagonal + diagonal_change};
}

}  // namespace hexwend
