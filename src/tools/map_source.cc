/*
 * Compiles the text form of a map, made of legend, grid and places sections, into a HexMap, and
 * writes a HexMap out as map file text. MapCompiler works in two steps: its constructor sorts the
 * lines into symbols, rows and places, and result then fills the map from them, so a legend may
 * stand after the grid that uses it. A bad line is noted as an error and reading goes on. The map
 * returned may thus be partly filled, and a caller has to look at the errors before using it.
 */
#include "tools/map_source.h"

#include <map>
#include <optional>
#include <vector>

#include "console/numbers.h"
#include "tools/line_scanner.h"

namespace {

enum class Section { kNone, kLegend, kGrid, kPlaces };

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
  // Each cycle spans 26 columns: A1 is 1, D4 is 4 + 26 * 3 = 82, and Q6 is 17 + 26 * 5 = 147, the
  // last column. R6 would be 148 and is refused below.
  int column = (letter - 'A' + 1) + 26 * (label[1] - '1');
  if (column > kMapColumns) return std::nullopt;
  return column;
}

// Good for one compile: result moves the errors out, so it is to be called once. The source text
// must outlive the object, because rows_ keeps views into it.
class MapCompiler {
 public:
  MapCompiler(std::string_view text, const std::string& file_name) : file_(file_name) {
    std::vector<std::string_view> lines = split_lines(text);
    for (size_t i = 0; i < lines.size(); ++i) read_line(lines[i], static_cast<int>(i) + 1);
  }

  MapCompile result() {
    MapCompile compiled;
    // Lines count from 1, so 0 means that no grid line was met.
    if (grid_line_ == 0) {
      fail(1, "the source has no grid line");
    } else if (rows_.size() < static_cast<size_t>(kMapDiagonals)) {
      fail(grid_line_, "the grid has " + std::to_string(rows_.size()) + " rows; a map has " +
                           std::to_string(kMapDiagonals));
    } else {
      fill_grid(compiled.map);
    }
    // Places go in after the grid, so a place overrides the symbol drawn at its hex.
    for (const Place& place : places_) compiled.map.set(place.column, place.diagonal, place.code);
    compiled.errors = std::move(errors_);
    return compiled;
  }

 private:
  void fail(int line, std::string reason) { errors_.push_back({file_, line, std::move(reason)}); }

  void read_line(std::string_view text, int line) {
    // Grid rows are taken raw, before the scanner could treat them as blank, comment or section
    // lines. A grid one row short therefore swallows the line after it, even "places", as its last
    // row.
    if (section_ == Section::kGrid && rows_.size() < static_cast<size_t>(kMapDiagonals)) {
      rows_.push_back({text, line});
      return;
    }
    LineScanner scanner(text);
    if (scanner.at_end()) return;
    std::string word = scanner.word();
    if (word == "legend" || word == "grid" || word == "places") {
      open_section(word, line);
      if (!scanner.at_end()) fail(line, "unexpected '" + scanner.word() + "' after " + word);
      return;
    }
    switch (section_) {
      case Section::kLegend:
        read_symbol(word, scanner, line);
        return;
      case Section::kPlaces:
        read_place(word, scanner, line);
        return;
      case Section::kGrid:
        fail(line, "the grid already has its 98 rows; expected legend or places");
        return;
      case Section::kNone:
        fail(line, "expected legend, grid or places before '" + word + "'");
        return;
    }
  }

  // Legend and places may be opened again and add to what they already hold; the grid may be given
  // once.
  void open_section(const std::string& word, int line) {
    if (word == "legend") section_ = Section::kLegend;
    if (word == "places") section_ = Section::kPlaces;
    if (word != "grid") return;
    if (grid_line_ != 0) {
      fail(line, "a second grid; the first begins at line " + std::to_string(grid_line_));
      // Leaves the grid section, so the rows that follow are reported as standing outside any
      // section.
      section_ = Section::kNone;
      return;
    }
    grid_line_ = line;
    section_ = Section::kGrid;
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
    if (!code) return;
    // The earlier entry stands. Its line number is kept beside the code for this message.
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
    // The referee's diagonal exceeds the stored one by half the column, rounded down. For D4 86,
    // column 82 takes off 41 and leaves 45; in column 1 nothing is taken off.
    int diagonal = *map_diag - static_cast<int>(int_floor(*column / 2.0));
    if (is_off_map(*column, diagonal)) {
      fail(line, label + " " + diagonal_word + " is off the map");
      return;
    }
    std::optional<int16_t> code = read_code(scanner, line);
    if (!code) return;
    // Compared by column number and stored diagonal, so a1 5 and A1 5 are the same place. The
    // first one stands.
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
    for (size_t r = 0; r < rows_.size(); ++r) {
      auto [row, line] = rows_[r];
      // A row of the wrong length is skipped whole, since one missing symbol would shift the
      // columns after it.
      if (row.size() != static_cast<size_t>(kMapColumns)) {
        fail(line, "grid row " + std::to_string(r + 1) + " has " + std::to_string(row.size()) +
                       " symbols; a row has 147, column 147 first");
        continue;
      }
      for (size_t i = 0; i < row.size(); ++i) {
        // The first symbol is column 147 and the last, at i = 146, is column 1.
        int column = kMapColumns - static_cast<int>(i);
        auto symbol = legend_.find(row[i]);
        if (symbol == legend_.end()) {
          // Each unknown symbol gets its own error and its hex is left unset; the rest of the row
          // is still filled in.
          fail(line, "symbol '" + std::string(1, row[i]) + "' (column " + std::to_string(column) +
                         ", diagonal " + std::to_string(r + 1) + ") is not in the legend");
          continue;
        }
        map.set(column, static_cast<int>(r) + 1, symbol->second.first);
      }
    }
  }

  std::string file_;
  Section section_ = Section::kNone;
  int grid_line_ = 0;
  // The row text and its line number, for at most kMapDiagonals rows.
  std::vector<std::pair<std::string_view, int>> rows_;
  std::map<char, std::pair<int16_t, int>> legend_;  // symbol -> code, line
  std::vector<Place> places_;
  SourceErrors errors_;
};

}  // namespace

MapCompile compile_map_source(std::string_view text, const std::string& file_name) {
  return MapCompiler(text, file_name).result();
}

// The first word of the first line that is neither blank nor a comment decides; later lines are
// not looked at. Text without such a line is not a map source.
bool looks_like_map_source(std::string_view text) {
  for (std::string_view line : split_lines(text)) {
    LineScanner scanner(line);
    if (scanner.at_end()) continue;
    std::string word = scanner.word();
    return word == "legend" || word == "grid" || word == "places";
  }
  return false;
}

// Writes one line per column, from column 1 up. The source grid lies the other way: there a line
// is a diagonal and column 147 comes first.
std::string map_file_text(const HexMap& map) {
  std::string text;
  // Room for three digits and a separator per hex; longer codes just make the string grow.
  text.reserve(kMapColumns * kMapDiagonals * 4);
  for (int column = 1; column <= kMapColumns; ++column) {
    for (int diagonal = 1; diagonal <= kMapDiagonals; ++diagonal) {
      if (diagonal > 1) text += ',';
      text += std::to_string(map.cell(column, diagonal));
    }
    text += "\r\n";
  }
  return text;
}
