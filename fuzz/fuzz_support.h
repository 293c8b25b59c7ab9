#ifndef HEXWEND_FUZZ_FUZZ_SUPPORT_H_
#define HEXWEND_FUZZ_FUZZ_SUPPORT_H_

// What the fuzz targets share: the input as text, a rule that must hold
// whatever the input (a broken one aborts, which libFuzzer reports as a crash
// with the input that caused it), and a small world held in memory.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/files.h"
#include "run/dice.h"
#include "run/game.h"
#include "world/hex_map.h"
#include "world/terrain_file.h"
#include "world/terrain_record.h"
#include "testing/memory_files.h"
#include "testing/scripted_terminal.h"
#include "testing/tiny_world.h"

namespace hexwend {

inline std::string_view fuzz_text(const uint8_t* data, size_t size) {
  return std::string_view(reinterpret_cast<const char*>(data), size);
}

// The lines of a text as the keyboard would hand them over, without their
// line feeds.
inline std::vector<std::string> typed_lines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

[[noreturn]] inline void fuzz_broken(const char* rule, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: broken rule: %s\n", file, line, rule);
  std::abort();
}

#define FUZZ_REQUIRE(rule) ((rule) ? (void)0 : fuzz_broken(#rule, __FILE__, __LINE__))

// A message that ends the run is one line the referee can read, whatever
// bytes the file held.
inline bool readable_message(const std::string& message) {
  if (message.empty() || message.size() > 400) return false;
  for (char c : message) {
    if (c < ' ' || c > '~') return false;
  }
  return true;
}

// The tiny fixture world (testing/tiny_world.h): plains with a special town,
// a marked ruin, deep sea, a desert and the landing codes 64 and 87, which
// every dialogue can reach. The die is a seeded random one, so that a run of
// days never waits for a result a test forgot to queue.
struct FuzzWorld {
  ScriptedTerminal terminal;
  Console console{terminal};
  RandomDice dice;
  MemoryFiles files;
  Game game{console, dice, files};

  explicit FuzzWorld(uint32_t seed = 1) : dice(seed) {
    for (const auto& [name, bytes] : tiny_world_files()) {
      if (name != kMapFileName) files.contents[name] = bytes;
    }
    game.terrain = std::make_unique<TerrainFile>(TerrainFile::open(files).value());
    for (int c = 1; c <= kMapColumns; ++c) {
      for (int d = 1; d <= kMapDiagonals; ++d) game.map.set(c, d, tiny_world_code(c, d));
    }
  }

  void type(std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) terminal.type(line);
  }
};

// The map as the text of a map file: one line per column, its codes
// separated by commas.
inline std::string map_text(const HexMap& map) {
  std::string text;
  for (int c = 1; c <= kMapColumns; ++c) {
    for (int d = 1; d <= kMapDiagonals; ++d) {
      if (d > 1) text += ',';
      text += std::to_string(map.cell(c, d));
    }
    text += "\r\n";
  }
  return text;
}

}  // namespace hexwend

#endif  // HEXWEND_FUZZ_FUZZ_SUPPORT_H_
