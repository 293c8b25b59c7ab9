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

namespace {

constexpr const char* kUsage = "usage: hexwend [--seed N] [--log FILE] [--help] [--version]";

void print_help() {
  std::printf(
      "%s\n\n"
      "Hexwend moves a party across the hex map of the world one day a turn and\n"
      "reports each day's date, weather, travel, supplies, terrain and encounters.\n"
      "It reads MAP.DAT, terrain.dat and MODULES.DAT from the current folder and\n"
      "writes transcripts (.txt) and saved games (.GAM) there.\n\n"
      "  --seed N   seed the die with N (0 to 4294967295) instead of the time of\n"
      "             day, so that the same answers replay the same journey\n"
      "  --log FILE append the journey log (JSON Lines) to FILE; without it the\n"
      "             log goes beside the transcript (trip.txt gives trip.jsonl)\n"
      "  --help     print this help and exit\n"
      "  --version  print the version and exit\n",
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

}  // namespace

int main(int argc, char** argv) {
  std::optional<uint32_t> seed;
  std::string log_name;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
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
    if (argument == "--log") {
      if (i + 1 >= argc || argv[i + 1][0] == '\0') return usage_error("--log needs a file name");
      log_name = argv[++i];
      continue;
    }
    return usage_error("unknown option '" + argument + "'");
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
    game.journey_log.set_session(seed, log_name);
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
