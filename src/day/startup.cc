/*
 * Brings a game to the point where its first question can be asked: it reads the world's files,
 * shows the title, resets the state, and ends the run with a FileError when a file is broken.
 * start_up fixes the order, and later steps lean on earlier ones: the title needs the world's
 * name, the map check needs the open terrain file, and the example check needs both map and
 * terrain.
 */
#include "day/startup.h"

#include <string>

#include "console/file_error.h"
#include "world/encounter_tables.h"
#include "console/version.h"
#include "world/world_description.h"
#include "world/events_file.h"
#include "world/world_check.h"
#include "rules/travel/terrain_keywords.h"

namespace hexwend {


void show_title(Game& game) {
  Console& console = game.console;
  console.clear_screen();
  // Five empty lines put the title on row 6. Each printed line moves down one by itself, so the
  // two line ends after it leave two blank rows before the next text.
  for (int i = 0; i < 5; ++i) console.end_line();
  console.tab(31);
  console.print(game.world.title(), Ending::kEndOfLine);
  console.end_line();
  console.end_line();
  console.tab(28);
  console.print(std::string("Hexwend Version ") + kVersion, Ending::kEndOfLine);
  console.end_line();
  console.end_line();
  console.tab(15);
  console.print("A travel aid for the referee: one day of the journey a turn", Ending::kEndOfLine);
}

// Replaces the whole state, so nothing set in it before this call survives.
void set_start_values(GameState& state) { state = GameState(); }

void load_world(Game& game) {
  // Read before the notice is printed, so a missing map fails without it.
  std::string text = game.files.read_text(kMapFileName).or_end_run();
  game.console.end_line();
  game.console.end_line();
  game.console.tab(30);
  game.console.print("Initializing map...", Ending::kEndOfLine);
  parse_map_into(game.map, text).or_end_run();
  // Reads through game.terrain, which start_up must have opened by now.
  check_map_against_terrain(game.map, *game.terrain);
}

void load_encounter_tables(Game& game) {
  std::optional<EncounterTablesRead> found =
      read_encounter_tables(game.files, kEncounterTablesFileName, travel_keywords()).or_end_run();
  // A world without the file is no error; its tables stay unset.
  if (!found) return;
  EncounterTablesRead& read = *found;
  if (!read.problems.empty()) {
    std::string detail = read.problems.front().within_file();
    if (read.problems.size() > 1) {
      // The first problem is quoted already, so three problems read as "2 more".
      detail += "; " + std::to_string(read.problems.size() - 1) + " more, listed by hexwend-world check";
    }
    throw FileError("Bad encounter table", kEncounterTablesFileName, detail);
  }
  game.encounter_tables = std::move(read.tables);
}

void start_up(Game& game) {
  // Saves an earlier run left half-made when it was killed are its own
  // leftovers; the folder is this run's now.
  game.files.remove_stale_helpers("");
  // Kept until the end of start-up, because its example can be checked only once map and terrain
  // are loaded.
  WorldDescriptionRead description = read_world_description(game.files);
  game.world = description.description;
  show_title(game);
  game.terrain = std::make_unique<TerrainFile>(TerrainFile::open(game.files).or_end_run());
  set_start_values(game.state);
  load_world(game);
  check_example_against_map(description, game.map, *game.terrain);
  load_encounter_tables(game);
  game.events = read_events_file(game.files);
}

}  // namespace hexwend
