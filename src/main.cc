// hexwend: the referee's travel aid. Parses the few options, builds the game
// on the real console, files and die, runs it, and turns the way the run ended
// into a message and an exit status.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "console/ansi_terminal.h"
#include "console/console.h"
#include "console/file_error.h"
#include "console/files.h"
#include "game/dice.h"
#include "game/game.h"
#include "game/play.h"
#include "game/world_folder.h"

namespace {

constexpr const char* kUsage =
    "usage: hexwend [--seed N] [--world DIR | --new-game DIR [--from WORLD]] [--help] [--version]";

void print_help() {
  std::printf(
      "%s\n\n"
      "Hexwend moves a party across the hex map of the world one day a turn and\n"
      "reports each day's date, weather, travel, supplies, terrain and encounters.\n"
      "It reads MAP.DAT, terrain.dat and MODULES.DAT from the current folder and\n"
      "writes transcripts (.txt) and saved games (.GAM) there.\n\n"
      "  --seed N          seed the die with N (0 to 4294967295) instead of the time\n"
      "                    of day, so that the same answers replay the same journey\n"
      "  --world DIR, -C DIR\n"
      "                    play the world in DIR: every file is read and written there\n"
      "  --new-game DIR    copy the sample world into DIR, a new or empty folder, and\n"
      "                    play it there; later games: --world DIR\n"
      "  --from WORLD      with --new-game, copy the world in WORLD instead\n"
      "  --help            print this help and exit\n"
      "  --version         print the version and exit\n\n"
      "Exit status: 0 the game ended (quit or end of input), 1 a file failed or the\n"
      "world cannot be played, 2 a usage error.\n",
      kUsage);
}

std::optional<uint32_t> parse_seed(const std::string& text) {
  if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  unsigned long long value = std::stoull(text);
  if (value > 0xFFFFFFFFull) return std::nullopt;
  return static_cast<uint32_t>(value);
}

int usage_error(const std::string& what) {
  std::fprintf(stderr, "hexwend: %s (%s)\n", what.c_str(), kUsage);
  return 2;
}

int folder_error(const std::string& problem) {
  std::fprintf(stderr, "hexwend: %s\n", problem.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<uint32_t> seed;
  std::string world;     // --world DIR
  std::string new_game;  // --new-game DIR
  std::string from;      // --from WORLD
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    // The folder options, each as "--name DIR" or "--name=DIR".
    bool folder_option = false;
    for (auto [name, value] : {std::pair{"--world", &world}, std::pair{"-C", &world},
                               std::pair{"--new-game", &new_game}, std::pair{"--from", &from}}) {
      std::string prefix = std::string(name) + "=";
      if (argument != name && argument.rfind(prefix, 0) != 0) continue;
      if (!value->empty()) return usage_error(std::string(name) + " given twice, or with its other name");
      if (argument == name) {
        if (i + 1 >= argc) return usage_error(std::string(name) + " needs a folder");
        *value = argv[++i];
      } else {
        *value = argument.substr(prefix.size());
      }
      if (value->empty()) return usage_error(std::string(name) + " needs a folder");
      folder_option = true;
    }
    if (folder_option) continue;
    if (argument == "--help" || argument == "-h") {
      print_help();
      return 0;
    }
    if (argument == "--version") {
      std::printf("hexwend 1.1\n");
      return 0;
    }
    if (argument == "--seed" || argument.rfind("--seed=", 0) == 0) {
      std::string value;
      if (argument == "--seed") {
        if (i + 1 >= argc) return usage_error("--seed needs a number");
        value = argv[++i];
      } else {
        value = argument.substr(7);
      }
      seed = parse_seed(value);
      if (!seed) return usage_error("--seed takes a whole number from 0 to 4294967295, not '" + value + "'");
      continue;
    }
    return usage_error("unknown option '" + argument + "'");
  }
  if (!world.empty() && !new_game.empty()) return usage_error("--world and --new-game exclude each other");
  if (!from.empty() && new_game.empty()) return usage_error("--from goes with --new-game");
  if (!new_game.empty()) {
    if (from.empty()) {
      from = installed_sample_world();
      if (!holds_world(from)) {
        return folder_error("no sample world is installed beside this program (in " + from +
                            "); --from WORLD copies another");
      }
    }
    std::string problem = copy_world(from, new_game);
    if (!problem.empty()) return folder_error(problem);
    world = new_game;
  }
  if (!world.empty()) {
    std::string problem = enter_world(world);
    if (!problem.empty()) return folder_error(problem);
  }

  std::ios::sync_with_stdio(false);
  int status = 0;
  std::string failure;
  {
    AnsiTerminal terminal(AnsiTerminal::detect(), stdout, std::cin);
    Console console(terminal);
    // The clock is read only when no seed was given: reading it loads the
    // time zone, which a seeded run has no use for.
    RandomDice dice(seed ? *seed : RandomDice::seconds_since_midnight());
    DiskFiles files;
    Game game(console, dice, files);
    try {
      play(game);
    } catch (const QuitGame&) {
    } catch (const InputEnded&) {
      // Input ended at a question: leave the terminal on a fresh line.
      if (console.column() > 1) console.end_line();
    } catch (const FileError& error) {
      failure = error.message();
      status = 1;
    }
    try {
      game.transcript.close();
    } catch (const FileError& error) {
      failure = error.message();
      status = 1;
    }
  }
  std::fflush(stdout);
  if (!failure.empty()) std::fprintf(stderr, "hexwend: %s\n", failure.c_str());
  return status;
}
