#include "world/hex_map.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "console/file_error.h"
#include "console/items.h"
#include "console/numbers.h"

namespace hexwend {

int16_t HexMap::cell(double column, double diagonal) const {
  double c = round_half_even(column);
  double d = round_half_even(diagonal);
  if (!(c >= 0 && c < kStoredColumns && d >= 0 && d < kStoredDiagonals)) return 0;
  return cells_[index(static_cast<int>(c), static_cast<int>(d))];
}

namespace {

// Kept apart from set, which the map file calls for every hex, so that set
// itself stays small.
[[noreturn]] void throw_no_cell(int column, int diagonal) {
  throw std::out_of_range("no map cell at column " + std::to_string(column) + ", diagonal " +
                          std::to_string(diagonal));
}

}  // namespace

void HexMap::set(int column, int diagonal, int16_t code) {
  if (column < 0 || column >= kStoredColumns || diagonal < 0 || diagonal >= kStoredDiagonals) {
    throw_no_cell(column, diagonal);
  }
  cells_[index(column, diagonal)] = code;
}

std::span<const int16_t, kMapDiagonals> HexMap::column_codes(int column) const {
  if (column < 1 || column > kMapColumns) throw_no_cell(column, 1);
  return std::span<const int16_t, kMapDiagonals>(cells_.data() + index(column, 1), kMapDiagonals);
}

void HexMap::set_column(int column, const std::array<int16_t, kMapDiagonals>& codes) {
  if (column < 1 || column > kMapColumns) throw_no_cell(column, 1);
  std::copy(codes.begin(), codes.end(), cells_.begin() + static_cast<std::ptrdiff_t>(index(column, 1)));
}

bool is_even_column(double column) { return int_floor(column / 2) == column / 2; }

bool is_off_map(double column, double diagonal) {
  // Written so that a position that is not a number counts as off the map.
  if (!(diagonal >= 1 && diagonal <= kMapDiagonals)) return true;
  if (!(column >= 1 && column <= kMapColumns)) return true;
  return is_even_column(column) && diagonal > kMapDiagonals - 1;
}

namespace {

// A code that is not a plain one, read by the whole item rules: a sign, a
// point or an exponent, blanks around it, or a value too large, checked and
// reported with the place it stands.
FileResult<int16_t> read_other_code(ItemReader& reader, int column, int diagonal,
                                    const std::string& file_name) {
  auto where = [&] {
    return "\"" + shown_item(reader.raw()) + "\" at column " + std::to_string(column) +
           ", diagonal " + std::to_string(diagonal) + ", line " + std::to_string(reader.line());
  };
  double value = 0;
  switch (reader.next_number(&value)) {
    case ItemReader::Status::kPastEnd:
      return FileError(kInputPastEnd, file_name,
                       "it ends before column " + std::to_string(column) + ", diagonal " +
                           std::to_string(diagonal) + "; a map holds 147 x 98 values");
    case ItemReader::Status::kNotNumber:
      return FileError(kTypeMismatch, file_name, where() + " is not a whole number");
    case ItemReader::Status::kOk: break;
  }
  if (value >= -32768 && value <= 32767 && value == static_cast<int16_t>(value)) {
    return static_cast<int16_t>(value);
  }
  if (value != std::floor(value)) {
    return FileError(kTypeMismatch, file_name, where() + " is not a whole number");
  }
  std::optional<int16_t> code = to_int16(value);
  if (!code) return FileError(kOverflow, file_name, where() + " does not fit in 16 bits");
  return *code;
}

}  // namespace

FileResult<HexMap> parse_map(std::string_view text, const std::string& file_name) {
  HexMap map;
  if (FileStatus read = parse_map_into(map, text, file_name); !read) return read.problem();
  return map;
}

FileStatus parse_map_into(HexMap& map, std::string_view text, const std::string& file_name) {
  ItemReader reader(text);
  std::array<int16_t, kMapDiagonals> codes{};
  for (int column = 1; column <= kMapColumns; ++column) {
    // Nearly every code is a few digits and a comma, read in one run; any
    // other item is read on its own, by the whole item rules.
    size_t read = 0;
    while (read < codes.size()) {
      read += reader.next_plain_codes(codes.data() + read, codes.size() - read);
      if (read == codes.size()) break;
      FileResult<int16_t> code =
          read_other_code(reader, column, static_cast<int>(read) + 1, file_name);
      if (!code) return code.problem();
      codes[read] = code.value();
      ++read;
    }
    map.set_column(column, codes);
  }
  return succeeded();
}

}  // namespace hexwend
