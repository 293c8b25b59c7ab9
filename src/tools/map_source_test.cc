/*
 * Compiles map sources held in strings and checks the cells, the errors and the map file text
 * written from them, then compiles the source in the world folder and compares it with the map
 * file beside it. source_with_row supplies a fixed head of seven lines and a full grid, so a test
 * changes one row or adds places and knows beforehand which line each part falls on.
 */
#include "tools/map_source.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// A source whose grid is all sea but for one row; the rows are diagonals
// and the first symbol of a row is column 147.
std::string source_with_row(int diagonal, const std::string& row, const std::string& places = "") {
  std::string source =
      "# test world\nlegend\n~ 1 sea\n. 9 plains\n# comment lines may stand here\nM 17 "
      "mountains\ngrid\n";
  for (int d = 1; d <= kMapDiagonals; ++d) {
    source += (d == diagonal ? row : std::string(kMapColumns, '~')) + "\n";
  }
  return source + places;
}

// A file that cannot be opened gives empty text. Binary mode keeps the line ends as they are on
// disk, which the comparison byte for byte needs.
std::string read_file(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(MapSourceTest, RowsAreDiagonalsAndTheFirstSymbolIsTheWestEdge) {
  std::string row(kMapColumns, '.');
  row.front() = 'M';  // column 147
  row.back() = '~';   // column 1
  MapCompile compiled = compile_map_source(source_with_row(5, row), "m.src");
  ASSERT_TRUE(compiled.errors.empty()) << compiled.errors.front().text();
  // The legend makes M 17, the dot 9 and ~ 1. The last check, on diagonal 4, shows that the row
  // changed no diagonal but its own there.
  EXPECT_EQ(compiled.map.cell(147, 5), 17);
  EXPECT_EQ(compiled.map.cell(146, 5), 9);
  EXPECT_EQ(compiled.map.cell(1, 5), 1);
  EXPECT_EQ(compiled.map.cell(2, 5), 9);
  EXPECT_EQ(compiled.map.cell(147, 4), 1);
}

TEST(MapSourceTest, PlacesUseTheRefereesCoordinates) {
  // D4 is column 82; map diagonal 86 there is diagonal 86 - 41 = 45.
  MapCompile compiled = compile_map_source(
      source_with_row(1, std::string(kMapColumns, '~'), "places\nD4 86 43 Marrowick\na1 98 64\n"),
      "m.src");
  ASSERT_TRUE(compiled.errors.empty()) << compiled.errors.front().text();
  EXPECT_EQ(compiled.map.cell(82, 45), 43);
  // The lower-case a1 is column 1, where the map diagonal and the stored one are the same.
  EXPECT_EQ(compiled.map.cell(1, 98), 64);
  EXPECT_EQ(compiled.map.cell(82, 44), 1);
}

TEST(MapSourceTest, TheMapFileLoadsBackIntoTheSameMap) {
  std::string row;
  for (int i = 0; i < kMapColumns; ++i) row += ".M~"[i % 3];
  // Q6 171 is column 147, which takes 73 off 171 and leaves diagonal 98, the last of both. The
  // place overrides the symbol that the row of mixed symbols has there.
  MapCompile compiled = compile_map_source(source_with_row(98, row, "places\nQ6 171 5\n"), "m.src");
  ASSERT_TRUE(compiled.errors.empty());
  std::string text = map_file_text(compiled.map);
  HexMap loaded = parse_map(text);
  for (int column = 1; column <= kMapColumns; ++column) {
    for (int diagonal = 1; diagonal <= kMapDiagonals; ++diagonal) {
      ASSERT_EQ(loaded.cell(column, diagonal), compiled.map.cell(column, diagonal))
          << column << ", " << diagonal;
    }
  }
  // The file begins with column 1, whose first diagonals are sea, code 1.
  EXPECT_EQ(text.substr(0, 6), "1,1,1,");
  // The first newline must come right after a carriage return.
  EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
}

TEST(MapSourceTest, RefusesBadLinesWithTheirLineNumbers) {
  std::string short_row(kMapColumns - 2, '.');
  std::string odd_row(kMapColumns, '.');
  // Index 10 is column 147 - 10 = 137.
  odd_row[10] = '?';
  // The grid's rows are lines 8 to 105 of these sources.
  const struct {
    // A source may give more errors than the one listed. The last one also lacks a grid, but
    // errors found while reading lines come before those result adds about the grid. The source
    // with a single short row fails on the number of rows, because the grid is not filled until
    // all 98 are there.
    std::string source;
    int line;
    std::string reason;
  } cases[] = {
      {source_with_row(3, short_row), 10, "grid row 3 has 145 symbols; a row has 147"},
      {source_with_row(1, odd_row), 8, "symbol '?' (column 137, diagonal 1) is not in the legend"},
      {source_with_row(1, std::string(kMapColumns, '.'), "places\nD7 86 43\n"), 107,
       "'D7' is not a column label"},
      {source_with_row(1, std::string(kMapColumns, '.'), "places\nR6 86 43\n"), 107,
       "'R6' is not a column label"},
      {source_with_row(1, std::string(kMapColumns, '.'), "places\nB1 99 43\n"), 107,
       "B1 99 is off the map"},
      {source_with_row(1, std::string(kMapColumns, '.'), "places\nA1 5 0\n"), 107,
       "terrain code '0' is not a whole number from 1 to 32767"},
      {source_with_row(1, std::string(kMapColumns, '.'), "places\nA1 5 9\nA1 5 17\n"), 108,
       "A1 5 is already placed at line 107"},
      {source_with_row(1, std::string(kMapColumns, '.'), "legend\n~ 2\n"), 107,
       "symbol '~' is already in the legend at line 3"},
      {source_with_row(1, std::string(kMapColumns, '.'), "grid\n"), 106, "a second grid"},
      {"legend\n~ 1\ngrid\n~~~\n", 3, "the grid has 1 rows; a map has 98"},
      {"legend\nab 1\n", 2, "legend symbol 'ab' must be one character"},
      {"~ 1\n", 1, "expected legend, grid or places before '~'"},
  };
  for (const auto& c : cases) {
    MapCompile compiled = compile_map_source(c.source, "world/map.src");
    // Must be an ASSERT, as the checks below read errors[0].
    ASSERT_FALSE(compiled.errors.empty()) << c.reason;
    EXPECT_EQ(compiled.errors[0].file, "world/map.src");
    EXPECT_EQ(compiled.errors[0].line, c.line)
        << c.reason << " gave: " << compiled.errors[0].text();
    // The listed reason may be just a part of the message, so it is searched for, not compared
    // whole.
    EXPECT_NE(compiled.errors[0].reason.find(c.reason), std::string::npos)
        << c.reason << " gave: " << compiled.errors[0].text();
  }
}

TEST(MapSourceTest, TellsMapSourcesFromTerrainSources) {
  // The comment and the blank line are passed over, and "legend" decides.
  EXPECT_TRUE(looks_like_map_source("# a map\n\nlegend\n~ 1\n"));
  EXPECT_TRUE(looks_like_map_source("grid\n"));
  EXPECT_FALSE(looks_like_map_source("# terrain\nrecord 1\n"));
  EXPECT_FALSE(looks_like_map_source(""));
}

TEST(MapSourceTest, TheShippedMapSourceRebuildsTheShippedMapFile) {
  std::string folder = std::string(HEXWEND_SOURCE_DIR) + "/world/";
  std::string source = read_file(folder + "map.src");
  // A missing file reads as empty text; stopping here names that cause instead of a compile error
  // about a missing grid.
  ASSERT_FALSE(source.empty());
  MapCompile compiled = compile_map_source(source, "world/map.src");
  ASSERT_TRUE(compiled.errors.empty()) << compiled.errors.front().text();
  // Compared inside EXPECT_TRUE, so a mismatch prints the sentence below and not both files in
  // full.
  EXPECT_TRUE(map_file_text(compiled.map) == read_file(folder + "MAP.DAT"))
      << "world/MAP.DAT differs from what world/map.src compiles to";
}

}  // namespace
