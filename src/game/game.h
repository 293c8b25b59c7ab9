#ifndef HEXWEND_GAME_GAME_H_
#define HEXWEND_GAME_GAME_H_

#include <memory>

#include "console/console.h"
#include "console/files.h"
#include "game/dice.h"
#include "game/game_state.h"
#include "game/journey_log.h"
#include "game/transcript.h"
#include "map/hex_map.h"
#include "map/terrain_file.h"
#include "map/terrain_record.h"

// A run of the game: the one GameState, the hex map and the record buffer
// beside it, the terrain file kept open, the transcript channel, and the
// outside world (screen and keyboard, files, die). Every rule takes it by
// reference.
struct Game {
  Game(Console& console_in, Dice& dice_in, Files& files_in)
      : console(console_in), dice(dice_in), files(files_in) {}

  GameState state;
  HexMap map;
  TerrainRecord record_buffer;          // the one record read last
  std::unique_ptr<TerrainFile> terrain;  // channel 4, open all run
  Transcript transcript;                 // channel 1, open during a day's report
  JourneyLog journey_log;                // beside the transcript or named with --log

  Console& console;
  Dice& dice;
  Files& files;
};

// Quitting from the help menu: the screen is cleared and the run ends.
struct QuitGame {};

#endif  // HEXWEND_GAME_GAME_H_
