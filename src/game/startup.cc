/*
 * Takes a new Game from the title screen to a loaded world. start_up() runs the steps in order,
 * and each puts its result into the same Game: the terrain file, the starting state, the map and
 * last the optional encounter tables. The map step reads the terrain file, so that one must be
 * there before it.
 */
#include "game/startup.h"

#include "console/file_error.h"
#include "encounters/encounter_tables.h"
#include "map/world_check.h"

void show_title(Game& game) {
  Console& console = game.console;
  console.clear_screen();
  for (int i = 0; i < 5; ++i) console.end_line();
  console.tab(31);
  console.print("World of Vastmoor", Ending::kEndOfLine);
  console.end_line();
  console.end_line();
  console.tab(28);
  console.print("Hexwend Version 1.1", Ending::kEndOfLine);
  console.end_line();
  console.end_line();
  console.tab(15);
  console.print("A travel aid for the referee: one day of the journey a turn", Ending::kEndOfLine);
}

void set_start_values(GameState& state) {
  state.year = 585;
  state.julian_day = 1;
  state.encounter_die = 10;
  state.direction = 0;
  state.hex_miles = 15;
  // Emptied before the loops append, so a second call does not double the letters.
  state.alphabet.clear();
  for (char c = 'A'; c <= 'Z'; ++c) state.alphabet += c;
  state.column_letters.clear();
  // Five alphabets and then A to Q give 5 * 26 + 17 = 147 letters.
  for (int round = 0; round < 5; ++round) state.column_letters += state.alphabet;
  for (char c = 'A'; c <= 'Q'; ++c) state.column_letters += c;
  state.water_days = 16;
  state.food_days = 16;
}

void load_world(Game& game) {
  std::string text = game.files.read_text(kMapFileName);
  game.console.end_line();
  game.console.end_line();
  game.console.tab(30);
  game.console.print("Initializing map...", Ending::kEndOfLine);
  game.map = parse_map(text);
  check_map_against_terrain(game.map, *game.terrain);
}

void load_encounter_tables(Game& game) {
  std::optional<std::string> text = game.files.read_text_if_present(
      kEncounterTablesFileName, EncounterTableLimits::kFileBytes);
  // Without the file, game.encounter_tables keeps what it held.
  if (!text) return;
  EncounterTablesRead read = parse_encounter_tables(*text);
  if (!read.problems.empty()) {
    const EncounterTableProblem& first = read.problems.front();
    std::string detail = "line " + std::to_string(first.line) + ": " + first.reason;
    // The first problem is told in full and the rest counted: four problems end in "; 3 more".
    if (read.problems.size() > 1) {
      detail += "; " + std::to_string(read.problems.size() - 1) + " more, listed by hexwend-world check";
    }
    throw FileError("Bad encounter table", kEncounterTablesFileName, detail);
  }
  // Reached only with no problems, so a faulty file replaces none of the tables.
  game.encounter_tables = std::move(read.tables);
}

void start_up(Game& game) {
  show_title(game);
  // load_world() dereferences game.terrain for its check.
  game.terrain = std::make_unique<TerrainFile>(game.files);
  set_start_values(game.state);
  load_world(game);
  load_encounter_tables(game);
}
