#include "game/startup.h"

#include "game/world_description.h"
#include "map/world_check.h"

void show_title(Game& game) {
  Console& console = game.console;
  console.clear_screen();
  for (int i = 0; i < 5; ++i) console.end_line();
  console.tab(31);
  console.print(game.world.title(), Ending::kEndOfLine);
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
  state.alphabet.clear();
  for (char c = 'A'; c <= 'Z'; ++c) state.alphabet += c;
  state.column_letters.clear();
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

void start_up(Game& game) {
  WorldDescriptionRead description = read_world_description(game.files);
  game.world = description.description;
  show_title(game);
  game.terrain = std::make_unique<TerrainFile>(game.files);
  set_start_values(game.state);
  load_world(game);
  check_example_against_map(description, game.map, *game.terrain);
}
