#ifndef HEXWEND_WORLD_HEX_POSITION_H_
#define HEXWEND_WORLD_HEX_POSITION_H_

#include <compare>

namespace hexwend {

// A place on the map: its column (1 to 147, numbered from east to west) and
// its diagonal (1 to 98). Positions order by column, then by diagonal.
template <typename Number>
struct BasicHexPosition {
  Number column = 0;
  Number diagonal = 0;
  auto operator<=>(const BasicHexPosition&) const = default;
};

// A hex of the map, as the map, the drawings, the planner and the readers of
// a journey's files name it.
using HexPosition = BasicHexPosition<int>;

// The party's position as a run keeps it: a single for each number. Every
// position the game makes is a whole hex, but a hand-edited saved game may
// put the party between hexes or far off the map, and the rules go on from
// there with the numbers as they are, so that such a game plays and saves
// back as it always did.
using PartyPosition = BasicHexPosition<float>;

// The party's position for a whole hex.
constexpr PartyPosition party_position(HexPosition hex) {
  return {static_cast<float>(hex.column), static_cast<float>(hex.diagonal)};
}

// The whole hex of a party's position, each number cut to a whole one, for a
// position on the map.
constexpr HexPosition whole_hex(PartyPosition position) {
  return {static_cast<int>(position.column), static_cast<int>(position.diagonal)};
}

}  // namespace hexwend

#endif  // HEXWEND_WORLD_HEX_POSITION_H_
