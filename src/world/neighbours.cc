/*
 * Looks a direction up in kDirections by code or by exact answer; the pointer given back leads
 * into that constant table.
 */
#include "world/neighbours.h"

#include "world/hex_map.h"

namespace hexwend {

const Direction* direction_for_code(double code) {
  for (const Direction& direction : kDirections) {
    // Compared as a double, a code of 2.5 matches nothing.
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

}  // namespace hexwend
