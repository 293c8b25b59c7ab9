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

namespace {

int diagonal_change(double column, const Direction& direction) {
  return is_even_column(column) ? direction.diagonal_change_from_even
                                : direction.diagonal_change_from_odd;
}

}  // namespace

HexPosition neighbour_of(HexPosition from, const Direction& direction) {
  return {from.column + direction.column_change,
          from.diagonal + diagonal_change(from.column, direction)};
}

PartyPosition neighbour_of(PartyPosition from, const Direction& direction) {
  // Added in double and stored as singles, as every position's step is.
  return {static_cast<float>(double{from.column} + direction.column_change),
          static_cast<float>(double{from.diagonal} + diagonal_change(from.column, direction))};
}

}  // namespace hexwend
