#ifndef HEXWEND_DAY_SEEDED_JOURNEY_TEST_H_
#define HEXWEND_DAY_SEEDED_JOURNEY_TEST_H_

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "console/console.h"
#include "day/party_setup.h"
#include "day/startup.h"
#include "day/turn_cycle.h"
#include "run/dice.h"
#include "run/game.h"
#include "testing/memory_files.h"
#include "testing/scripted_terminal.h"
#include "world/hex_map.h"
#include "world/terrain_file.h"
#include "world/terrain_record.h"

namespace hexwend {

// A whole journey on the real two-stream die, over a map of one terrain
// and the world files given, heading south-west and south by turns from a
// random entry: for tests that play the same seed with and without a
// world's rule and compare what each day brought.
struct SeededJourney {
  SeededJourney(uint32_t seed, const std::string& terrain,
                const std::map<std::string, std::string>& world_files = {})
      : dice(seed), game(console, dice, files) {
    files.contents[kTerrainFileName] = TerrainRecord::make(terrain).encode();
    std::string map;
    for (int i = 0; i < kMapColumns * kMapDiagonals; ++i) map += "1\r\n";
    files.contents[kMapFileName] = map;
    for (const auto& [name, text] : world_files) files.contents[name] = text;
    // No transcript, no help, no mounts, a random entry.
    for (const char* answer : {"n", "n", "n", "y"}) terminal.type(answer);
  }

  struct Day {
    std::string weather;
    float miles, encounters, column, diagonal;
    bool operator==(const Day&) const = default;
  };

  // Water and food enough that no day asks for more.
  std::vector<Day> play(int days) {
    start_up(game);
    run_party_setup(game);
    game.state.water_days = 1000;
    game.state.food_days = 1000;
    std::vector<Day> journey;
    for (int i = 0; i < days; ++i) {
      terminal.type(i % 2 ? "S" : "SW");
      run_day(game);
      const GameState& s = game.state;
      journey.push_back({s.day_weather + "/" + s.night_weather + "/" + s.wind + "/" +
                             std::to_string(s.day_temperature) + "/" +
                             std::to_string(s.night_temperature),
                         s.daily_miles, s.encounters, s.position.column, s.position.diagonal});
      drawn += s.today.met.size();
      foraged += s.today.road.foraged.value_or(0);
    }
    return journey;
  }

  ScriptedTerminal terminal;
  Console console{terminal};
  RandomDice dice;
  MemoryFiles files;
  Game game;
  size_t drawn = 0;
  int foraged = 0;
};

}  // namespace hexwend

#endif  // HEXWEND_DAY_SEEDED_JOURNEY_TEST_H_
