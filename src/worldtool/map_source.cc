/*
 * Turns the text form of a map into a HexMap and back, and writes and recognises the
 * comma-separated map file. Compiling takes two passes: MapCompiler first reads each line into a
 * legend, raw grid rows, a fill, an offset and places, then result() paints the map from them.
 * Because symbols are looked up only in the second pass, the sections may come in any order.
 * Mistakes are collected with their line numbers and reading goes on, so one run can report many
 * of them.
 */
#include "worldtool/map_source.h"

#include <map>
#include <optional>
#include <vector>

#include "console/numbers.h"
#include "world/line_scanner.h"

namespace hexwend {

namespace {

// Says how a line that opens with no keyword is read. The section lasts until a keyword changes
// it; fill and offset leave it as it is.
enum class Section { kNone, kLegend, kGrid, kPlaces };

// One line of the places section, already checked. The diagonal is the map's own index, not the
// map diagonal typed in the source, and the line is kept to report a second place on the same hex.
struct Place {
  int column;
  int diagonal;
  int16_t code;
  int line;
};

// A column label as the referee types it: a letter and a cycle from 1 to 6.
std::optional<int> column_of_label(std::string_view label) {
  if (label.size() != 2) return std::nullopt;
  char letter = label[0];
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  if (letter < 'A' || letter > 'Z' || label[1] < '1' || label[1] > '6') return std::nullopt;
  // The letters run through the alphabet once per cycle: B1 is 2 + 26 * 0 = 2 and Q6 is 17 + 26 *
  // 5 = 147, the last column. R6 would be 148 and is refused below.
  int column = (letter - 'A' + 1) + 26 * (label[1] - '1');
  if (column > kMapColumns) return std::nullopt;
  return column;
}

// "1 row", "98 rows".
std::string rows_text(size_t rows) { return std::to_string(rows) + (rows == 1 ? " row" : " rows"); }

// Holds one source while it is compiled. The grid rows are views into the text given to the
// constructor, so that text must outlive the object, and result() is to be called once, since it
// moves the errors out.
class MapCompiler {
 public:
  MapCompiler(std::string_view text, const std::string& file_name) : file_(file_name) {
    std::vector<std::string_view> lines = split_lines(text);
    for (size_t i = 0; i < lines.size(); ++i) read_line(lines[i], static_cast<int>(i) + 1);
  }

  // Checks the grid from the outside in: that there is one, that it has its rows, that it lies on
  // the map. Only then are its symbols looked up. A map comes back even when there are errors, so
  // a caller has to look at the errors before using it.
  MapCompile result() {
    MapCompile compiled;
    if (grid_line_ == 0) {
      fail(1, "the source has no grid line");
    } else if (rows_.size() < grid_rows_) {
      fail(grid_line_, "the grid has " + rows_text(rows_.size()) + "; " +
                           (grid_rows_ == kMapDiagonals ? "a map has " : "its line names ") +
                           std::to_string(grid_rows_));
    } else if (fits_map()) {
      fill_grid(compiled.map);
    }
    // The extent is given whether or not the grid was accepted, hence the guard for a source
    // without rows. The width is that of the first row.
    compiled.grid = {static_cast<int>(rows_.empty() ? 0 : rows_.front().first.size()),
                     static_cast<int>(rows_.size()), west_column(), north_diagonal(),
                     fill_.has_value()};
    // Places go on last, so a place overrides both the grid and the fill on its hex.
    for (const Place& place : places_) compiled.map.set(place.column, place.diagonal, place.code);
    compiled.errors = std::move(errors_);
    return compiled;
  }

 private:
  void fail(int line, std::string reason) { errors_.push_back({file_, line, std::move(reason)}); }

  void read_line(std::string_view text, int line) {
    // Until the grid has its rows, every line is one, taken as it stands: a blank line or one that
    // begins with "legend" counts as a row too.
    if (section_ == Section::kGrid && rows_.size() < grid_rows_) {
      rows_.push_back({text, line});
      return;
    }
    LineScanner scanner(text);
    if (scanner.at_end()) return;
    std::string word = scanner.word();
    // Keywords are tried before the section's own lines. None can be mistaken for an entry, as a
    // legend symbol has one character and a column label two.
    if (word == "legend" || word == "places") {
      open_section(word);
      // The section is already open by now, so the lines after a heading with a stray word are
      // still read as its entries.
      if (!scanner.at_end()) fail(line, "unexpected '" + scanner.word() + "' after " + word);
      return;
    }
    if (word == "grid") {
      open_grid(scanner, line);
      return;
    }
    if (word == "fill") {
      read_fill(scanner, line);
      return;
    }
    if (word == "offset") {
      read_offset(scanner, line);
      return;
    }
    switch (section_) {
      case Section::kLegend:
        read_symbol(word, scanner, line);
        return;
      case Section::kPlaces:
        read_place(word, scanner, line);
        return;
      // The section stays kGrid after its last row, so a further line with no keyword is reported
      // here as one row too many.
      case Section::kGrid:
        fail(line, "the grid already has its " + rows_text(grid_rows_) +
                       "; expected legend, places, fill or offset");
        return;
      case Section::kNone:
        fail(line, "expected legend, grid, places, fill or offset before '" + word + "'");
        return;
    }
  }

  void open_section(const std::string& word) {
    section_ = word == "legend" ? Section::kLegend : Section::kPlaces;
  }

  // "grid" alone opens the 98 rows of a whole map; "grid 6" a grid of six
  // rows, which a fill completes.
  void open_grid(LineScanner& scanner, int line) {
    // Line numbers start at 1, so 0 can stand for "no grid yet". A second grid leaves the section
    // at kNone, which keeps its rows from being added to those of the first.
    if (grid_line_ != 0) {
      fail(line, "a second grid; the first begins at line " + std::to_string(grid_line_));
      section_ = Section::kNone;
      return;
    }
    size_t rows = kMapDiagonals;
    if (!scanner.at_end()) {
      std::string count_word = scanner.word();
      std::optional<int> count = parse_int16_word(count_word);
      // The last test refuses anything after the count, as in "grid 6 7".
      if (!count || *count < 1 || *count > kMapDiagonals || !scanner.at_end()) {
        fail(line, "grid takes the number of its rows, 1 to 98, not '" + count_word + "'");
        section_ = Section::kNone;
        return;
      }
      rows = static_cast<size_t>(*count);
    }
    grid_rows_ = rows;
    grid_line_ = line;
    section_ = Section::kGrid;
  }

  // "fill ~": the legend symbol of every hex the grid does not cover.
  void read_fill(LineScanner& scanner, int line) {
    // Whether the symbol is in the legend is left to fill_grid, because the legend may come later
    // in the source.
    std::string symbol = scanner.word();
    if (symbol.size() != 1 || !scanner.at_end()) {
      fail(line, "fill takes one legend symbol, not '" + symbol + "'");
      return;
    }
    // The first fill stands and a later one is only reported; offset follows the same rule.
    if (fill_) {
      fail(line, "a second fill; the first is at line " + std::to_string(fill_->second));
      return;
    }
    fill_ = std::make_pair(symbol[0], line);
  }

  // "offset 10 40": the grid starts 10 columns east of the map's west edge
  // (column 147) and 40 rows south of its north edge (diagonal 1).
  void read_offset(LineScanner& scanner, int line) {
    std::string east_word = scanner.word();
    std::string south_word = scanner.word();
    std::optional<int> east = parse_int16_word(east_word);
    std::optional<int> south = parse_int16_word(south_word);
    // The largest offsets, 146 and 97, still leave one column and one row for a grid to start in.
    if (!east || !south || *east < 0 || *east >= kMapColumns || *south < 0 ||
        *south >= kMapDiagonals || !scanner.at_end()) {
      fail(line, "offset takes the columns east of the west edge (0 to 146) and the rows south "
                 "of the north edge (0 to 97)");
      return;
    }
    if (offset_line_ != 0) {
      fail(line, "a second offset; the first is at line " + std::to_string(offset_line_));
      return;
    }
    offset_ = {*east, *south};
    offset_line_ = line;
  }

  // Columns count up from east to west, so going east takes away from 147: "offset 10 40" starts
  // at column 147 - 10 = 137 and diagonal 1 + 40 = 41.
  int west_column() const { return kMapColumns - offset_.first; }
  int north_diagonal() const { return 1 + offset_.second; }

  // Whether the grid, with its offset, lies on the map, and a grid smaller
  // than the map has a fill for the rest.
  bool fits_map() {
    // There is a first row to ask, since result() comes here only once the grid has all its rows,
    // and a grid has at least one.
    size_t width = rows_.front().first.size();
    if (!fill_) {
      // A whole grid reports each row of the wrong length by itself.
      if (rows_.size() == kMapDiagonals && offset_line_ == 0) return true;
      // The offset line gets the blame when there is one, else the grid line.
      fail(offset_line_ ? offset_line_ : grid_line_,
           offset_line_ ? std::string("an offset grid needs a fill symbol for the rest of the map (fill ~)")
                        : "a grid of " + std::to_string(rows_.size()) +
                              " rows is smaller than the map's 98; name a fill symbol for the rest "
                              "(fill ~)");
      return false;
    }
    // The columns from west_column() down to 1 are all that lie east of the start, so the width
    // may not exceed that number. With "offset 10 40" a grid may be 137 symbols wide and 58 rows
    // high, as 41 + 58 - 1 = 98.
    if (static_cast<int>(width) > west_column() ||
        north_diagonal() + static_cast<int>(rows_.size()) - 1 > kMapDiagonals) {
      fail(offset_line_ ? offset_line_ : grid_line_,
           "a grid of " + std::to_string(width) + " x " + std::to_string(rows_.size()) +
               " symbols from column " + std::to_string(west_column()) + ", diagonal " +
               std::to_string(north_diagonal()) + " runs off the map");
      return false;
    }
    return true;
  }

  // The next word as a terrain code, a record number from 1 up; a bad one
  // is refused with the line.
  std::optional<int16_t> read_code(LineScanner& scanner, int line) {
    std::string code_word = scanner.word();
    std::optional<int> code = parse_int16_word(code_word);
    if (!code || *code < 1) {
      fail(line, "terrain code '" + code_word + "' is not a whole number from 1 to 32767");
      return std::nullopt;
    }
    return static_cast<int16_t>(*code);
  }

  void read_symbol(const std::string& symbol, LineScanner& scanner, int line) {
    if (symbol.size() != 1) {
      fail(line, "legend symbol '" + symbol + "' must be one character");
      return;
    }
    std::optional<int16_t> code = read_code(scanner, line);
    // A symbol with a bad code stays out of the legend, so each grid hex that uses it is reported
    // as well once the grid is filled.
    if (!code) return;
    // The first meaning of a symbol stands; a repeat is refused even when it gives the same code.
    auto earlier = legend_.find(symbol[0]);
    if (earlier != legend_.end()) {
      fail(line, "symbol '" + symbol + "' is already in the legend at line " +
                     std::to_string(earlier->second.second));
      return;
    }
    // The rest of the line names the terrain for the reader of the source.
    legend_.emplace(symbol[0], std::make_pair(*code, line));
  }

  void read_place(const std::string& label, LineScanner& scanner, int line) {
    std::optional<int> column = column_of_label(label);
    if (!column) {
      fail(line, "'" + label + "' is not a column label (a letter and a cycle, A1 to Q6)");
      return;
    }
    std::string diagonal_word = scanner.word();
    std::optional<int> map_diag = parse_int16_word(diagonal_word);
    if (!map_diag) {
      fail(line, "map diagonal '" + diagonal_word + "' is not a whole number");
      return;
    }
    // The source gives map diagonals, which run ahead of the map's own index by half the column,
    // rounded down. D4 86 is column 82, so its diagonal is 86 - 41 = 45.
    int diagonal = *map_diag - static_cast<int>(int_floor(*column / 2.0));
    // Checked on the converted diagonal, so a hex that reaches places_ lies on the map and
    // result() can set it without asking again.
    if (is_off_map(*column, diagonal)) {
      fail(line, label + " " + diagonal_word + " is off the map");
      return;
    }
    std::optional<int16_t> code = read_code(scanner, line);
    if (!code) return;
    // Hexes are compared by their numbers, so "b1 5" and "B1 5" count as the same place.
    for (const Place& place : places_) {
      if (place.column == *column && place.diagonal == diagonal) {
        fail(line, label + " " + diagonal_word + " is already placed at line " +
                       std::to_string(place.line));
        return;
      }
    }
    // The rest of the line names the place for the reader of the source.
    places_.push_back({*column, diagonal, *code, line});
  }

  void fill_grid(HexMap& map) {
    // The fill covers the whole map first and the grid is painted over it. The other order would
    // wipe out the grid.
    if (fill_) {
      auto symbol = legend_.find(fill_->first);
      if (symbol == legend_.end()) {
        fail(fill_->second, "fill symbol '" + std::string(1, fill_->first) + "' is not in the legend");
        return;
      }
      for (int column = 1; column <= kMapColumns; ++column) {
        for (int diagonal = 1; diagonal <= kMapDiagonals; ++diagonal) {
          map.set(column, diagonal, symbol->second.first);
        }
      }
    }
    // Every row as long as the first: a short or long row is a slip of the
    // pen, never meant as fill.
    size_t width = fill_ ? rows_.front().first.size() : static_cast<size_t>(kMapColumns);
    for (size_t r = 0; r < rows_.size(); ++r) {
      auto [row, line] = rows_[r];
      // A row of the wrong length is skipped whole, because there is no telling which column its
      // symbols were meant for.
      if (row.size() != width) {
        fail(line, "grid row " + std::to_string(r + 1) + " has " + std::to_string(row.size()) +
                       " symbols; " +
                       (fill_ ? "its first row has " + std::to_string(width)
                              : std::string("a row has 147, column 147 first")));
        continue;
      }
      int diagonal = north_diagonal() + static_cast<int>(r);
      for (size_t i = 0; i < row.size(); ++i) {
        // A row is read from west to east while the column numbers fall: at offset 10 its first
        // symbol is column 137, the next 136.
        int column = west_column() - static_cast<int>(i);
        auto symbol = legend_.find(row[i]);
        if (symbol == legend_.end()) {
          fail(line, "symbol '" + std::string(1, row[i]) + "' (column " + std::to_string(column) +
                         ", diagonal " + std::to_string(diagonal) + ") is not in the legend");
          // The hex keeps what it had, the fill if there is one, and the rest of the row is still
          // checked.
          continue;
        }
        map.set(column, diagonal, symbol->second.first);
      }
    }
  }

  std::string file_;
  Section section_ = Section::kNone;
  int grid_line_ = 0;
  size_t grid_rows_ = kMapDiagonals;
  // The line is kept for two messages: a second fill, and a fill symbol that the legend lacks.
  std::optional<std::pair<char, int>> fill_;  // symbol, line
  std::pair<int, int> offset_ = {0, 0};      // columns east, rows south
  int offset_line_ = 0;
  // Each row with its line in the source, in order from north to south.
  std::vector<std::pair<std::string_view, int>> rows_;
  std::map<char, std::pair<int16_t, int>> legend_;  // symbol -> code, line
  std::vector<Place> places_;
  SourceErrors errors_;
};

}  // namespace

MapCompile compile_map_source(std::string_view text, const std::string& file_name) {
  // The compiler lives only within this expression, while the caller's text is still there for the
  // rows that point into it.
  return MapCompiler(text, file_name).result();
}

bool looks_like_map_source(std::string_view text) {
  for (std::string_view line : split_lines(text)) {
    LineScanner scanner(line);
    if (scanner.at_end()) continue;
    std::string word = scanner.word();
    // The first line that is neither blank nor a comment decides alone; what follows is not looked
    // at.
    return word == "legend" || word == "grid" || word == "places" || word == "fill" ||
           word == "offset";
  }
  return false;
}

std::string map_file_text(const HexMap& map) {
  std::string text;
  text.reserve(kMapColumns * kMapDiagonals * 4);
  // Each line of the file is a column, from 1 up, with its 98 diagonals in order. The source's
  // grid is laid out the other way, a diagonal to a row and column 147 first.
  for (int column = 1; column <= kMapColumns; ++column) {
    for (int diagonal = 1; diagonal <= kMapDiagonals; ++diagonal) {
      if (diagonal > 1) text += ',';
      text += std::to_string(map.cell(column, diagonal));
    }
    text += "\r\n";
  }
  return text;
}

bool looks_like_map_file(std::string_view text) {
  // Only the first 256 characters are looked at, or all of a shorter text. One letter or "#" among
  // them rules the text out, so a source that opens with a keyword or a comment is not taken for a
  // map file.
  std::string_view start = text.substr(0, 256);
  return !start.empty() && start.find_first_not_of("0123456789,-+. \t\r\n") == std::string_view::npos;
}

std::optional<std::string> dump_map_source(const HexMap& map) {
  // Printable symbols that the source reads as themselves: no blank, no '#',
  // which opens a comment, and no double quote.
  static const std::string kSymbols =
      "~.^MFHPSDRLBVW*+=-:;,_|/\\<>()[]{}!?$%&@0123456789"
      "abcdefghijklmnopqrstuvwxyzACEGIJKNOQTUXYZ'`";
  // Symbols are handed out in the order in which codes are met, from the northwest corner along
  // each row: the first code gets "~", the next new one ".". No symbol occurs twice in kSymbols,
  // so no two codes share one.
  std::map<int16_t, char> symbol_of;
  std::string legend = "legend\n";
  std::string grid = "grid\n";
  for (int diagonal = 1; diagonal <= kMapDiagonals; ++diagonal) {
    // The same order in which fill_grid reads a row, west to east from column 147.
    for (int column = kMapColumns; column >= 1; --column) {
      int16_t code = map.cell(column, diagonal);
      auto found = symbol_of.find(code);
      if (found == symbol_of.end()) {
        // Asked before a symbol is picked, so the index stays within kSymbols. A map with more
        // different codes than symbols has no dump at all.
        if (symbol_of.size() == kSymbols.size()) return std::nullopt;
        char symbol = kSymbols[symbol_of.size()];
        found = symbol_of.emplace(code, symbol).first;
        legend += std::string(1, symbol) + " " + std::to_string(code) + "\n";
      }
      grid += found->second;
    }
    grid += "\n";
  }
  // The legend was gathered while the grid was walked, so the two are joined only here. The remark
  // must stay ahead of "grid", as anything after that would be read as a row.
  return "# dumped from a map file: row 1 is diagonal 1, the first symbol column 147\n" + legend +
         grid;
}

}  // namespace hexwend
