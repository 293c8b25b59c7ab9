#ifndef HEXWEND_WORLD_HEX_MAP_H_
#define HEXWEND_WORLD_HEX_MAP_H_

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "console/file_result.h"

#include "world/hex_position.h"

namespace hexwend {

inline constexpr int kMapColumns = 147;
inline constexpr int kMapDiagonals = 98;
inline constexpr const char* kMapFileName = "MAP.DAT";

// The world's terrain codes by column and diagonal. Cells run from column 0
// to 148 and diagonal 0 to 98; only columns 1-147 and diagonals 1-98 are
// filled from the map file, the border stays 0.
class HexMap {
 public:
  HexMap() { cells_.fill(0); }

  // The cell at the position, both rounded to whole numbers; 0 outside the
  // stored cells.
  int16_t cell(double column, double diagonal) const;
  int16_t cell(PartyPosition position) const { return cell(position.column, position.diagonal); }
  // The same for whole numbers, without the rounding, for loops over the
  // whole map; 0 outside the stored cells.
  int16_t code_at(int column, int diagonal) const {
    if (column < 0 || column >= kStoredColumns || diagonal < 0 || diagonal >= kStoredDiagonals) {
      return 0;
    }
    return cells_[index(column, diagonal)];
  }
  // Diagonals 1 to 98 of a column of the map (1-147), for passes over the
  // whole map; throws std::out_of_range for any other column.
  std::span<const int16_t, kMapDiagonals> column_codes(int column) const;
  // Throws std::out_of_range for a cell outside the stored ones.
  void set(int column, int diagonal, int16_t code);
  // Diagonals 1 to 98 of a column of the map (1-147) at once; throws
  // std::out_of_range for any other column.
  void set_column(int column, const std::array<int16_t, kMapDiagonals>& codes);

 private:
  static constexpr int kStoredColumns = kMapColumns + 2;
  static constexpr int kStoredDiagonals = kMapDiagonals + 1;
  static size_t index(int column, int diagonal) {
    return static_cast<size_t>(column) * kStoredDiagonals + static_cast<size_t>(diagonal);
  }
  std::array<int16_t, kStoredColumns * kStoredDiagonals> cells_;
};

// Odd columns are those where INT(c / 2) differs from c / 2; they sit half a
// hex further north than the even ones and hold one hex more.
bool is_even_column(double column);

// Off the map: a diagonal below 1 or above 98, a column below 1 or above 147,
// or diagonal 98 of an even column (odd columns hold 98 hexes, even ones 97).
bool is_off_map(double column, double diagonal);
template <typename Number>
bool is_off_map(BasicHexPosition<Number> position) {
  return is_off_map(static_cast<double>(position.column), static_cast<double>(position.diagonal));
}
template <typename Number>
bool is_on_map(BasicHexPosition<Number> position) {
  return !is_off_map(position);
}

// Reads the 147 x 98 codes of a map file's text, column by column, by the
// file item rules. A missing value, a value that is not a whole number or one
// outside 16 bits is the problem given back, naming the value, its column
// and diagonal.
FileResult<HexMap> parse_map(std::string_view text, const std::string& file_name = kMapFileName);
// The same, read into a map that is kept (the game's), so that start-up
// holds no second map of 29 KiB on its stack to copy.
FileStatus parse_map_into(HexMap& map, std::string_view text,
                          const std::string& file_name = kMapFileName);

}  // namespace hexwend

#endif  // HEXWEND_WORLD_HEX_MAP_H_
