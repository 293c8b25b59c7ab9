#ifndef HEXWEND_WORLD_HEX_POSITION_H_
#define HEXWEND_WORLD_HEX_POSITION_H_

namespace hexwend {

// A hex of the map: its column (1 to 147, numbered from east to west) and its
// diagonal (1 to 98). Saved games and transcripts keep the two numbers in their
// own older forms; those are read into this type and written from it at the
// files' edges.
struct HexPosition {
  int column = 0;
  int diagonal = 0;
  bool operator==(const HexPosition&) const = default;
};

}  // namespace hexwend

#endif  // HEXWEND_WORLD_HEX_POSITION_H_
