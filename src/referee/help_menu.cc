#include "referee/help_menu.h"

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <new>
#include <string>

#include "console/file_error.h"
#include "console/number_text.h"
#include "console/numbers.h"
#include "world/coordinates.h"
#include "rules/movement/hex_lookup.h"
#include "referee/position_question.h"
#include "rules/movement/position_entry.h"
#include "rules/movement/getting_lost.h"
#include "referee/day_note.h"
#include "referee/menu_log.h"
#include "referee/road_options.h"
#include "referee/saved_games.h"
#include "referee/undo.h"
#include "referee/weather_tomorrow.h"
#include "run/journey_fields.h"
#include "referee/bearings_log.h"

namespace hexwend {

namespace {

constexpr int kReturnChoice = 14;
// The options of the first version of the menu fill the first column; the
// later ones (16 on) stand in a second column from option 5's line on, beside
// the lines that show no value, so that the menu keeps its height on a
// 25-line screen.
constexpr int kFirstColumnOptions = 15;
constexpr int kSecondColumnFromLine = 4;  // beside option 5
constexpr int kSecondColumnRoom = 6;      // options 5 to 10 show no value
constexpr int kSecondColumn = 35;

// Every option returns the line the next showing of the menu tells the
// referee, so that a change that shows nowhere on the menu is seen to have
// happened; most options show their change on the menu itself and return
// nothing.

// The party's position as the referee's map names it, such as "D 4 86".
std::string map_position(const GameState& s) { return referee_coordinates(s.position); }

std::string change_day(Game& game) {
  game.state.julian_day = game.console.ask_int16("JULIAN DATE (1-365) - CURRENT:  ");
  return "";
}

std::string change_year(Game& game) {
  game.state.year = game.console.ask_int16("YEAR ");
  return "";
}

std::string change_water(Game& game) {
  game.state.water_days = static_cast<float>(
      game.console.ask_number("CHANGE AMOUNT OF DAYS OF WATER TO ", fits_water_days));
  return "";
}

std::string change_food(Game& game) {
  game.state.food_days = game.console.ask_int16("CHANGE AMOUNT OF FOOD TO ");
  return "";
}

std::string teleport(Game& game) {
  enter_position(game);
  look_up_party_hex(game);
  game.state.saved_position = game.state.position;
  find_bearings(game, kBearingsByTeleport);
  return "Teleported to " + map_position(game.state);
}

// Random diagonals stop at 96, short of the map's 98, as at a random entry.
std::string random_teleport(Game& game) {
  GameState& s = game.state;
  s.position.column = game.dice.roll(147);
  s.position.diagonal = game.dice.roll(96);
  s.saved_position = s.position;
  look_up_party_hex(game);
  find_bearings(game, kBearingsByTeleport);
  return "Teleported at random to " + map_position(s);
}

// 31 miles already exceed a 30-mile hex, so the next day's progress carries
// the party on whatever its miles.
std::string force_next_hex(Game& game) {
  Console& console = game.console;
  while (true) {
    console.print("DO YOU WANT THE PARTY TO MAKE IT TO", Ending::kEndOfLine);
    console.print("THE NEXT HEX NO MATTER WHAT (Y/N) ", Ending::kJoin);
    std::string answer = console.ask_text("");
    if (answer == "Y" || answer == "y") {
      game.state.hex_miles = 31;
      return "The party will make it to the next hex";
    }
    if (answer == "N" || answer == "n") return "Distance within the hex unchanged";
  }
}

FileResult<std::string> save(Game& game) {
  FileResult<std::optional<std::string>> name = save_game(game);
  if (!name) return name.problem();
  return name.value() ? "Saved " + *name.value() : std::string(kNoPositionYet);
}

std::string loaded(const Game& game, const std::string& name) {
  const GameState& s = game.state;
  return "Loaded " + name + ": " + map_position(s) + ", day " + bare_integer_text(s.julian_day) +
         " of " + bare_integer_text(s.year);
}

// The line a load that worked shows, or its problem.
FileResult<std::string> loaded(const Game& game, const FileResult<std::string>& name) {
  if (!name) return name.problem();
  return loaded(game, name.value());
}

FileResult<std::string> load(Game& game) { return loaded(game, load_game(game)); }

FileResult<std::string> load_short(Game& game) { return loaded(game, load_short_game(game)); }

// The three toggles test different values on purpose: underwater and horse
// switch on from 0, flight switches off from 1. A flying value other than 0
// and 1 (from a hand-edited saved game) thus becomes 1, a mounted one 0.
std::string toggle_underwater(Game& game) {
  GameState& s = game.state;
  // The referee has said how the party travels: the answer given on deep
  // water before would otherwise set the switch back at the next scan, so
  // it is forgotten and the next deep water met on the surface asks again.
  s.over_water_answer.clear();
  if (!s.underwater) {
    s.underwater = true;
    s.underwater_by_menu = true;
    s.flying.set(false);
  } else {
    s.underwater = false;
  }
  return "";
}

std::string toggle_horse(Game& game) {
  game.state.mounted.set(game.state.mounted.is_zero());
  return "";
}

std::string toggle_flight(Game& game) {
  GameState& s = game.state;
  if (s.flying.is_on()) {
    s.flying.set(false);
  } else {
    s.flying.set(true);
    s.underwater = false;
  }
  return "";
}

// Leaving the menu is the loop's own business.
std::string return_to_caller(Game&) { return ""; }

std::string quit(Game& game) {
  game.console.clear_screen();
  throw QuitGame{};
}

std::string no_value(const GameState&) { return ""; }

// One option: its line on the screen, which begins with its number, the
// field shown after the line (if any), and what choosing it does.
struct MenuOption {
  const char* text;
  std::string (*value)(const GameState&);
  std::string (*action)(Game&);  // returns the line for the next showing, if any
  // In place of action, for an option that reads or writes a file: the
  // line for the next showing, or the failure of its file, which is shown
  // instead of ending the run.
  FileResult<std::string> (*file_action)(Game&);
  const char* log_name;  // the option as the journey log names it
  // What it leaves stands when the menu is left, even after a choice that
  // was not a whole number: the water and food it gives back are the
  // menu's new snapshots.
  bool renews_snapshots = false;
};

constexpr MenuOption kOptions[] = {
    {" 1 CHANGE DAY OF YEAR (1-365) - CURRENT: ",
     [](const GameState& s) { return integer_text(s.julian_day); }, change_day, nullptr,
     menu_action::kChangeDay},
    {" 2 CHANGE YEAR - CURRENT: ", [](const GameState& s) { return integer_text(s.year); },
     change_year, nullptr, menu_action::kChangeYear},
    {" 3 OVERRIDE WATER - CURRENT: ", [](const GameState& s) { return single_text(s.water_days); },
     change_water, nullptr, menu_action::kChangeWater},
    {" 4 OVERRIDE FOOD - CURRENT: ", [](const GameState& s) { return integer_text(s.food_days); },
     change_food, nullptr, menu_action::kChangeFood},
    {" 5 TELEPORT", no_value, teleport, nullptr, menu_action::kTeleport},
    {" 6 RANDOM TELEPORT", no_value, random_teleport, nullptr, menu_action::kRandomTeleport},
    {" 7 OVERRIDE DISTANCE WITHIN HEX", no_value, force_next_hex, nullptr, menu_action::kNextHex},
    {" 8 SAVE GAME", no_value, nullptr, save, menu_action::kSave},
    {" 9 LOAD GAME", no_value, nullptr, load, menu_action::kLoad},
    {"10 LOAD ORIGINAL VERSION GAME", no_value, nullptr, load_short,
     menu_action::kLoadFirstVersion},
    {"11 UNDERWATER/SURFACE TOGGLE - CURRENT: ",
     [](const GameState& s) { return single_text(s.underwater ? 1.0f : 0.0f); }, toggle_underwater,
     nullptr, menu_action::kUnderwaterToggle},
    {"12 HORSE TOGGLE - CURRENT: ",
     [](const GameState& s) { return integer_text(s.mounted.number()); }, toggle_horse, nullptr,
     menu_action::kHorseToggle},
    {"13 FLIGHT TOGGLE - CURRENT: ",
     [](const GameState& s) { return integer_text(s.flying.number()); }, toggle_flight, nullptr,
     menu_action::kFlightToggle},
    {"14 RETURN", no_value, return_to_caller, nullptr, menu_action::kReturn},
    {"15 QUIT", no_value, quit, nullptr, menu_action::kQuit},
    {"16 PACE - CURRENT: ", pace_value, choose_pace, nullptr, menu_action::kPace},
    {"17 PARTY SKILLS - ", skills_value, set_party_skills, nullptr, menu_action::kPartySkills},
    {"18 FIND BEARINGS", no_value, find_bearings_by_menu, nullptr, menu_action::kFindBearings},
    {"19 WEATHER TOMORROW", no_value, weather_tomorrow, nullptr, menu_action::kWeatherTomorrow},
    {"20 UNDO LAST DAY", no_value, undo_last_day, nullptr, menu_action::kUndo, true},
    {"21 NOTE FOR TODAY", no_value, write_day_note, nullptr, menu_action::kNote},
};

// The number an option's line begins with: the choice that runs it.
constexpr int choice_of(const MenuOption& option) {
  const char* text = option.text;
  int tens = text[0] == ' ' ? 0 : text[0] - '0';
  return tens * 10 + (text[1] - '0');
}

constexpr bool options_fit_the_screen() {
  int previous = 0;
  for (const MenuOption& option : kOptions) {
    int choice = choice_of(option);
    if (choice <= previous) return false;  // in order, each once
    if (previous < kFirstColumnOptions && choice != previous + 1) return false;
    if (choice > kFirstColumnOptions + kSecondColumnRoom) return false;
    previous = choice;
  }
  return previous >= kFirstColumnOptions;
}
static_assert(options_fit_the_screen(),
              "options are numbered in order, 1 to 15 in the first column, "
              "the later ones beside options 5 to 10");

// The option a choice runs, if any.
const MenuOption* option_for(double choice) {
  for (const MenuOption& option : kOptions) {
    if (choice_of(option) == choice) return &option;
  }
  return nullptr;
}

// The option of the second column on a line of the first, if any.
const MenuOption* beside_line(int line) {
  if (line < kSecondColumnFromLine) return nullptr;
  return option_for(kFirstColumnOptions + 1 + line - kSecondColumnFromLine);
}

void print_option(Console& console, const MenuOption& option, const GameState& state) {
  std::string value = option.value(state);
  console.print(option.text, Ending::kJoin);
  if (!value.empty()) console.print(value, Ending::kJoin);
}

// Shows the screen and reads the typed choice. What the last option did, or
// why its file failed, is shown once, right above the prompt, since the
// screen was cleared.
float show_menu(Game& game, std::string& notice) {
  Console& console = game.console;
  game.state.direction = Heading::stay();
  console.clear_screen();
  console.tab(15);
  console.print("HELP MENU", Ending::kEndOfLine);
  console.end_line();
  for (int line = 0; line < kFirstColumnOptions; ++line) {
    print_option(console, kOptions[line], game.state);
    if (const MenuOption* beside = beside_line(line)) {
      console.tab(kSecondColumn);
      print_option(console, *beside, game.state);
    }
    console.end_line();
  }
  console.end_line();
  if (!notice.empty()) {
    console.print(notice, Ending::kEndOfLine);
    notice.clear();
  }
  return static_cast<float>(console.ask_number("", fits_single));
}

void run_option(Game& game, const MenuOption& option, float typed, std::string& notice) {
  int choice = choice_of(option);
  GameState before = game.state;
  std::string failure;
  if (option.file_action == nullptr) {
    notice = option.action(game);
  } else {
    try {
      FileResult<std::string> done = option.file_action(game);
      if (done) {
        notice = std::move(done).value();
      } else {
        failure = done.problem().message();
        notice = failure;
      }
    } catch (const std::bad_alloc&) {
      // The game is as it was before the option: only its file is lost.
      failure = kOutOfMemory;
      notice = failure;
    }
  }
  log_menu_option(game, typed, choice, option.log_name, before, failure);
}

}  // namespace

int last_menu_choice() { return choice_of(kOptions[std::size(kOptions) - 1]); }

void run_help_menu(Game& game) {
  GameState& s = game.state;
  std::string notice;
  while (true) {
    // Typed and loaded water always fits; only a day's own arithmetic could
    // take it further, and then it stops at the nearest bound.
    int16_t water_snapshot = store_int16(s.water_days);
    int16_t food_snapshot = s.food_days;
    while (true) {
      float choice = show_menu(game, notice);
      // The option runs before the choice is checked: a choice that is not a
      // whole number still runs the option it rounds to, then shows the menu
      // again without a new cycle, so its change is undone by the snapshots
      // when the referee returns.
      if (const MenuOption* option = option_for(round_half_even(choice))) {
        run_option(game, *option, choice, notice);
        if (option->renews_snapshots) {
          water_snapshot = store_int16(s.water_days);
          food_snapshot = s.food_days;
        }
      }
      bool valid = choice == int_floor(choice) && option_for(choice) != nullptr;
      if (!valid) continue;
      if (choice == kReturnChoice) {
        s.water_days = water_snapshot;
        s.food_days = food_snapshot;
        return;
      }
      break;
    }
  }
}

}  // namespace hexwend
