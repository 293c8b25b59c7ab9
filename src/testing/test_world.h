#ifndef HEXWEND_TESTING_TEST_WORLD_H_
#define HEXWEND_TESTING_TEST_WORLD_H_

// A small world for tests: a scripted keyboard and recorded screen, fixed
// dice, files in memory, and a map filled with one terrain code except where
// a test places another. Only tests include this.

#include <string>
#include <vector>

#include "console/console.h"
#include "console/files.h"
#include "run/dice.h"
#include "run/game.h"
#include "world/hex_map.h"
#include "world/terrain_file.h"
#include "world/terrain_record.h"
#include "testing/fixed_dice.h"
#include "testing/memory_files.h"
#include "testing/scripted_terminal.h"

namespace hexwend {

struct TestWorld {
  ScriptedTerminal terminal;
  Console console{terminal};
  FixedDice dice;
  MemoryFiles files;
  Game game{console, dice, files};

  // Record n of the terrain file is records[n - 1]; every hex holds `fill`.
  explicit TestWorld(const std::vector<TerrainRecord>& records, int16_t fill = 1) {
    std::string bytes;
    for (const TerrainRecord& record : records) bytes += record.encode();
    files.contents[kTerrainFileName] = bytes;
    game.terrain = std::make_unique<TerrainFile>(TerrainFile::open(files).value());
    for (int c = 1; c <= kMapColumns; ++c) {
      for (int d = 1; d <= kMapDiagonals; ++d) game.map.set(c, d, fill);
    }
  }

  // The map as the text of a map file, one value a line, column by column.
  std::string map_file_text() const {
    std::string text;
    for (int c = 1; c <= kMapColumns; ++c) {
      for (int d = 1; d <= kMapDiagonals; ++d) {
        text += std::to_string(game.map.cell(c, d)) + "\r\n";
      }
    }
    return text;
  }

  void type(std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) terminal.type(line);
  }
  void dice_results(std::initializer_list<float> results) {
    for (float result : results) dice.push(result);
  }
  void place_party(float column, float diagonal) {
    game.state.position.column = column;
    game.state.position.diagonal = diagonal;
    game.state.saved_position.column = column;
    game.state.saved_position.diagonal = diagonal;
  }
};

}  // namespace hexwend

#endif  // HEXWEND_TESTING_TEST_WORLD_H_
