// hexwend: the referee's travel aid. Parses the few options, builds the game
// on the real console, files and die, runs it, and turns the way the run ended
// into a message and an exit status.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <optional>
#include <string>

#include "console/ansi_terminal.h"
#include "console/console.h"
#include "console/file_error.h"
#include "console/files.h"
#include "console/stop_signals.h"
#include "game/dice.h"
#include "game/game.h"
#include "game/play.h"
#include "game/version.h"
#include "game/world_folder.h"
#include "referee/autosave.h"

namespace {

constexpr const char* kUsage =
    "usage: hexwend [--seed N] [--world DIR | --new-game DIR [--from WORLD]] [--explain] "
    "[--no-autosave] [--log FILE] [--help] [--version]";

void print_help() {
  std::printf(
      "%s\n\n"
      "Hexwend moves a party across the hex map of the world one day a turn and\n"
      "reports each day's date, weather, travel, supplies, terrain and encounters.\n"
      "It reads MAP.DAT, terrain.dat and MODULES.DAT from the current folder and\n"
      "writes transcripts (.txt) and saved games (.GAM) there.\n\n"
      "After each day's report the game is saved to AUTOSAVE.GAM in that folder.\n"
      "To go on after a run that was cut short, answer Y to HELP MENU, choose\n"
      "9 LOAD GAME and load AUTOSAVE.\n\n"
      "  --seed N          seed the die with N (0 to 4294967295) instead of the time\n"
      "                    of day, so that the same answers replay the same journey\n"
      "  --world DIR, -C DIR\n"
      "                    play the world in DIR: every file is read and written there\n"
      "  --new-game DIR    copy the sample world into DIR, a new or empty folder, and\n"
      "                    play it there; later games: --world DIR\n"
      "  --from WORLD      with --new-game, copy the world in WORLD instead\n"
      "  --explain         show under the TRAVEL line how the day's miles came about\n"
      "  --no-autosave     do not write AUTOSAVE.GAM\n"
      "  --log FILE        append the journey log (JSON Lines) to FILE, in the folder\n"
      "                    played; without it the log goes beside the transcript\n"
      "                    (trip.txt gives trip.jsonl)\n"
      "  --help            print this help and exit\n"
      "  --version         print the version and exit\n\n"
      "Exit status: 0 the game ended (quit or end of input), 1 a file failed or the\n"
      "world cannot be played, 2 a usage error, 128 + N ended by signal N.\n",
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

// What the command line asks for. The first of --help and --version met ends
// the reading; a wrong option is a usage error, with its reason.
struct Options {
  enum class Action { kPlay, kHelp, kVersion, kUsageError };
  Action action = Action::kPlay;
  std::optional<uint32_t> seed;
  bool explain = false;
  bool autosave = true;
  std::string log;       // --log FILE
  std::string world;     // --world DIR, -C DIR
  std::string new_game;  // --new-game DIR
  std::string from;      // --from WORLD
  std::string usage_problem;
};

Options parse_options(int argc, char** argv) {
  Options options;
  auto refuse = [&options](const std::string& problem) {
    options.action = Options::Action::kUsageError;
    options.usage_problem = problem;
    return options;
  };
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    // The folder options, each as "--name DIR" or "--name=DIR".
    bool folder_option = false;
    for (auto [name, value] : {std::pair{"--world", &options.world}, std::pair{"-C", &options.world},
                               std::pair{"--new-game", &options.new_game},
                               std::pair{"--from", &options.from}}) {
      std::string prefix = std::string(name) + "=";
      if (argument != name && argument.rfind(prefix, 0) != 0) continue;
      if (!value->empty()) return refuse(std::string(name) + " given twice, or with its other name");
      if (argument == name) {
        if (i + 1 >= argc) return refuse(std::string(name) + " needs a folder");
        *value = argv[++i];
      } else {
        *value = argument.substr(prefix.size());
      }
      if (value->empty()) return refuse(std::string(name) + " needs a folder");
      folder_option = true;
    }
    if (folder_option) continue;
    if (argument == "--help" || argument == "-h") {
      options.action = Options::Action::kHelp;
      return options;
    }
    if (argument == "--version") {
      options.action = Options::Action::kVersion;
      return options;
    }
    if (argument == "--explain") {
      options.explain = true;
      continue;
    }
    if (argument == "--no-autosave") {
      options.autosave = false;
      continue;
    }
    if (argument == "--log" || argument.rfind("--log=", 0) == 0) {
      if (!options.log.empty()) return refuse("--log given twice");
      if (argument == "--log") {
        if (i + 1 >= argc) return refuse("--log needs a file name");
        options.log = argv[++i];
      } else {
        options.log = argument.substr(6);
      }
      if (options.log.empty()) return refuse("--log needs a file name");
      continue;
    }
    if (argument == "--seed" || argument.rfind("--seed=", 0) == 0) {
      std::string value;
      if (argument == "--seed") {
        if (i + 1 >= argc) return refuse("--seed needs a number");
        value = argv[++i];
      } else {
        value = argument.substr(7);
      }
      options.seed = parse_seed(value);
      if (!options.seed) {
        return refuse("--seed takes a whole number from 0 to 4294967295, not '" + value + "'");
      }
      continue;
    }
    return refuse("unknown option '" + argument + "'");
  }
  if (!options.world.empty() && !options.new_game.empty()) {
    return refuse("--world and --new-game exclude each other");
  }
  if (!options.from.empty() && options.new_game.empty()) return refuse("--from goes with --new-game");
  return options;
}

// Copies the world of a new game into its folder, then enters the folder of
// the world to play; "" when done, else what went wrong.
std::string enter_world_folder(Options& options) {
  if (!options.new_game.empty()) {
    if (options.from.empty()) {
      options.from = installed_sample_world();
      if (!holds_world(options.from)) {
        return "no sample world is installed beside this program (in " + options.from +
               "); --from WORLD copies another";
      }
    }
    std::string problem = copy_world(options.from, options.new_game);
    if (!problem.empty()) return problem;
    options.world = options.new_game;
  }
  return options.world.empty() ? "" : enter_world(options.world);
}

}  // namespace

int main(int argc, char** argv) {
  Options options = parse_options(argc, argv);
  switch (options.action) {
    case Options::Action::kHelp:
      print_help();
      return 0;
    case Options::Action::kVersion:
      std::printf("hexwend %s\n", kVersion);
      return 0;
    case Options::Action::kUsageError:
      std::fprintf(stderr, "hexwend: %s (%s)\n", options.usage_problem.c_str(), kUsage);
      return 2;
    case Options::Action::kPlay:
      break;
  }
  std::string folder_problem = enter_world_folder(options);
  if (!folder_problem.empty()) {
    std::fprintf(stderr, "hexwend: %s\n", folder_problem.c_str());
    return 1;
  }
  const std::optional<uint32_t>& seed = options.seed;

  std::ios::sync_with_stdio(false);
  install_stop_signals();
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
    game.explain_travel = options.explain;
    if (options.autosave) game.autosave_name = kAutosaveName;
    game.journey_log.set_session(seed, options.log);
    try {
      play(game);
    } catch (const QuitGame&) {
    } catch (const InputEnded&) {
      // Input ended at a question: leave the terminal on a fresh line.
      if (console.column() > 1) console.end_line();
    } catch (const FileError& error) {
      failure = error.message();
      status = 1;
    } catch (const Stopped& stop) {
      if (console.column() > 1) console.end_line();
      // The handler's own line, less the program name printed below.
      failure = stopped_message(stop.signal) + std::strlen("hexwend: ");
      status = 128 + stop.signal;
    } catch (const std::bad_alloc&) {
      failure = kOutOfMemory;
      status = 1;
    } catch (const std::exception& error) {
      failure = std::string("internal error: ") + error.what();
      status = 1;
    }
    // A transcript that cannot be closed at the end, or failed unseen, is
    // told here rather than lost.
    if (std::optional<std::string> transcript_failure = game.transcript.finish()) {
      if (failure.empty()) failure = *transcript_failure;
      if (status == 0) status = 1;
    }
  }
  std::fflush(stdout);
  if (!failure.empty()) std::fprintf(stderr, "hexwend: %s\n", failure.c_str());
  return status;
}
