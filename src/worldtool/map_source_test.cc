/*
 * Compiles map sources held in memory and checks the cells, the grid placement, or the line and
 * wording of the first error. Most whole-map sources come from one builder, whose fixed seven-line
 * header makes grid row r line r + 7, so the expected error lines depend on that header. Two tests
 * carry the compiled map on through the map file's text and back through the game's own parser.
 * The last one compares a source kept in the project tree with the map file beside it.
 */
#include "worldtool/map_source.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace hexwend {

namespace {

// A source whose grid is all sea but for one row; the rows are diagonals
// and the first symbol of a row is column 147.
std::string source_with_row(int diagonal, const std::string& row, const std::string& places = "") {
  std::string source =
      "# test world\nlegend\n~ 1 sea\n. 9 plains\n# comment lines may stand here\nM 17 "
      "mountains\ngrid\n";
  // The given row goes in unchecked, so a test can pass one that is too short or holds an unknown
  // symbol.
  for (int d = 1; d <= kMapDiagonals; ++d) {
    source += (d == diagonal ? row : std::string(kMapColumns, '~')) + "\n";
  }
  return source + places;
}

// Binary mode keeps the carriage returns, which the byte comparison with MAP.DAT needs. A file
// that can't be opened gives an empty string.
std::string read_file(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Symbol i of a row, counted from 0, is column 147 - i. Both ends and their neighbours are
// checked, so a mirrored or shifted row fails.
TEST(MapSourceTest, RowsAreDiagonalsAndTheFirstSymbolIsTheWestEdge) {
  std::string row(kMapColumns, '.');
  row.front() = 'M';  // column 147
  row.back() = '~';   // column 1
  MapCompile compiled = compile_map_source(source_with_row(5, row), "m.src");
  // The message is evaluated only when the assertion fails, so front() is not called on an empty
  // list.
  ASSERT_TRUE(compiled.errors.empty()) << compiled.errors.front().text();
  EXPECT_EQ(compiled.map.cell(147, 5), 17);
  EXPECT_EQ(compiled.map.cell(146, 5), 9);
  EXPECT_EQ(compiled.map.cell(1, 5), 1);
  EXPECT_EQ(compiled.map.cell(2, 5), 9);
  // The row to the north is still sea, which catches a diagonal counted from 0.
  EXPECT_EQ(compiled.map.cell(147, 4), 1);
}

// The label D4 is 4 + 3 x 26 = 82. The second place shows that a small letter is accepted and that
// in column 1 the map diagonal and the diagonal are the same, 98.
TEST(MapSourceTest, PlacesUseTheRefereesCoordinates) {
  // D4 is column 82; map diagonal 86 there is diagonal 86 - 41 = 45.
  MapCompile compiled = compile_map_source(
      source_with_row(1, std::string(kMapColumns, '~'), "places\nD4 86 43 Marrowick\na1 98 64\n"),
      "m.src");
  ASSERT_TRUE(compiled.errors.empty()) << compiled.errors.front().text();
  EXPECT_EQ(compiled.map.cell(82, 45), 43);
  EXPECT_EQ(compiled.map.cell(1, 98), 64);
  EXPECT_EQ(compiled.map.cell(82, 44), 1);
}

// Q6 is column 17 + 5 x 26 = 147, and its map diagonal 171 is diagonal 171 - 73 = 98. The place
// therefore sets the very last code of the file, over the grid's '.'.
TEST(MapSourceTest, TheMapFileLoadsBackIntoTheSameMap) {
  std::string row;
  for (int i = 0; i < kMapColumns; ++i) row += ".M~"[i % 3];
  MapCompile compiled = compile_map_source(source_with_row(98, row, "places\nQ6 171 5\n"), "m.src");
  ASSERT_TRUE(compiled.errors.empty());
  std::string text = map_file_text(compiled.map);
  HexMap loaded = parse_map(text).value();
  for (int column = 1; column <= kMapColumns; ++column) {
    for (int diagonal = 1; diagonal <= kMapDiagonals; ++diagonal) {
      ASSERT_EQ(loaded.cell(column, diagonal), compiled.map.cell(column, diagonal))
          << column << ", " << diagonal;
    }
  }
  // Column 1 is written first, and its northern diagonals are sea, code 1.
  EXPECT_EQ(text.substr(0, 6), "1,1,1,");
  // This looks at the first line ending alone. With no carriage return the right side wraps round
  // to 0 and the check fails.
  EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
}

// Some limits are met exactly: R6 is column 18 + 130 = 148, one past the west edge. B1 99 is
// diagonal 98 of column 2, an even column, where the cell is stored but is no hex.
TEST(MapSourceTest, RefusesBadLinesWithTheirLineNumbers) {
  std::string short_row(kMapColumns - 2, '.');
  std::string odd_row(kMapColumns, '.');
  // Index 10 is column 147 - 10 = 137, the column the message must name.
  odd_row[10] = '?';
  // The grid's rows are lines 8 to 105 of these sources.
  const struct {
    std::string source;
    int line;
    // Matched as a part of the message, so the full text may say more.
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
      {"legend\n~ 1\ngrid\n~~~\n", 3, "the grid has 1 row; a map has 98"},
      {"legend\nab 1\n", 2, "legend symbol 'ab' must be one character"},
      {"~ 1\n", 1, "expected legend, grid, places, fill or offset before '~'"},
      // A small grid that cannot be placed.
      {"legend\n~ 1\ngrid 2\n~~\n~~\n", 3,
       "a grid of 2 rows is smaller than the map's 98; name a fill symbol for the rest"},
      {"legend\n~ 1\noffset 1 1\ngrid 2\n~~\n~~\n", 3,
       "an offset grid needs a fill symbol for the rest of the map"},
      {"legend\n~ 1\nfill .\ngrid 1\n~~\n", 3, "fill symbol '.' is not in the legend"},
      {"legend\n~ 1\nfill ~\noffset 146 0\ngrid 1\n~~\n", 4,
       "a grid of 2 x 1 symbols from column 1, diagonal 1 runs off the map"},
      {"legend\n~ 1\nfill ~\noffset 0 97\ngrid 2\n~~\n~~\n", 4,
       "a grid of 2 x 2 symbols from column 147, diagonal 98 runs off the map"},
      {"legend\n~ 1\nfill ~\ngrid 2\n~~~\n~~\n", 6, "grid row 2 has 2 symbols; its first row has 3"},
      {"legend\n~ 1\nfill ~\ngrid 99\n", 4, "grid takes the number of its rows, 1 to 98, not '99'"},
      {"legend\n~ 1\nfill ~\ngrid 3\n~\n", 4, "the grid has 1 row; its line names 3"},
      {"legend\n~ 1\nfill ~\nfill ~\n", 4, "a second fill; the first is at line 3"},
      {"offset 1 1\noffset 1 2\n", 2, "a second offset; the first is at line 1"},
      {"offset 147 0\n", 1, "offset takes the columns east of the west edge (0 to 146)"},
      {"fill\n", 1, "fill takes one legend symbol, not ''"},
  };
  for (const auto& c : cases) {
    MapCompile compiled = compile_map_source(c.source, "world/map.src");
    // Stops the test before errors[0] is read from an empty list; the remaining cases are then not
    // run.
    ASSERT_FALSE(compiled.errors.empty()) << c.reason;
    EXPECT_EQ(compiled.errors[0].file, "world/map.src");
    EXPECT_EQ(compiled.errors[0].line, c.line)
        << c.reason << " gave: " << compiled.errors[0].text();
    EXPECT_NE(compiled.errors[0].reason.find(c.reason), std::string::npos)
        << c.reason << " gave: " << compiled.errors[0].text();
  }
}

// A small island: a grid of 4 x 3 symbols set 10 columns east and 40 rows
// south of the north-west corner, deep sea everywhere else.
const std::string kSmallSource =
    "legend\n~ 1 deep sea\n. 9 plains\nM 17 mountains\n"
    "fill ~\noffset 10 40\n"
    "grid 3\n"
    "~..~\n"
    ".MM.\n"
    "~..~\n"
    "places\nI6 82 5 a town\n";

// The offset 10 40 gives column 147 - 10 = 137 and diagonal 1 + 40 = 41. The place I6 lies outside
// the grid, so it also shows a place set over the fill.
TEST(MapSourceTest, ASmallGridIsPlacedByItsOffsetAndTheFillCoversTheRest) {
  MapCompile small = compile_map_source(kSmallSource, "small.src");
  ASSERT_TRUE(small.errors.empty()) << small.errors.front().text();
  EXPECT_EQ(small.grid.west_column, 137);
  EXPECT_EQ(small.grid.north_diagonal, 41);
  EXPECT_EQ(small.grid.columns, 4);
  EXPECT_EQ(small.grid.rows, 3);

  // The same world written out whole, as every map source once had to be.
  std::vector<std::string> rows(kMapDiagonals, std::string(kMapColumns, '~'));
  // Indexes count from 0: rows[40] is diagonal 41, and position 10 is column 137.
  rows[40].replace(10, 4, "~..~");
  rows[41].replace(10, 4, ".MM.");
  rows[42].replace(10, 4, "~..~");
  std::string whole = "legend\n~ 1\n. 9\nM 17\ngrid\n";
  for (const std::string& row : rows) whole += row + "\n";
  whole += "places\nI6 82 5\n";
  MapCompile expanded = compile_map_source(whole, "whole.src");
  ASSERT_TRUE(expanded.errors.empty()) << expanded.errors.front().text();
  std::string text = map_file_text(small.map);
  EXPECT_TRUE(text == map_file_text(expanded.map)) << "the small source expands to the whole map";

  // Read back as the game reads it, the hexes are where the grid drew them.
  HexMap loaded = parse_map(text).value();
  EXPECT_EQ(loaded.cell(137, 41), 1);
  EXPECT_EQ(loaded.cell(136, 41), 9);
  EXPECT_EQ(loaded.cell(136, 42), 17);
  EXPECT_EQ(loaded.cell(137, 42), 9);
  EXPECT_EQ(loaded.cell(138, 42), 1) << "west of the grid is fill";
  EXPECT_EQ(loaded.cell(1, 1), 1);
  // I6 is column 9 + 5 x 26 = 139, where map diagonal 82 is diagonal 82 - 69 = 13.
  EXPECT_EQ(loaded.cell(139, 13), 5);
}

// Comments and blank lines are passed over before the first word decides. An empty text is no map
// source.
TEST(MapSourceTest, TellsMapSourcesFromTerrainSources) {
  EXPECT_TRUE(looks_like_map_source("# a map\n\nlegend\n~ 1\n"));
  EXPECT_TRUE(looks_like_map_source("grid\n"));
  EXPECT_TRUE(looks_like_map_source("fill ~\n"));
  EXPECT_FALSE(looks_like_map_source("# terrain\nrecord 1\n"));
  EXPECT_FALSE(looks_like_map_source(""));
}

// A change to world/map.src needs MAP.DAT compiled again, or this test fails.
TEST(MapSourceTest, TheShippedMapSourceRebuildsTheShippedMapFile) {
  std::string folder = std::string(HEXWEND_SOURCE_DIR) + "/world/";
  std::string source = read_file(folder + "map.src");
  ASSERT_FALSE(source.empty());
  MapCompile compiled = compile_map_source(source, "world/map.src");
  ASSERT_TRUE(compiled.errors.empty()) << compiled.errors.front().text();
  EXPECT_TRUE(map_file_text(compiled.map) == read_file(folder + "MAP.DAT"))
      << "world/MAP.DAT differs from what world/map.src compiles to";
}

}  // namespace

}  // namespace hexwend
