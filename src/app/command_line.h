#ifndef HEXWEND_GAME_COMMAND_LINE_H_
#define HEXWEND_GAME_COMMAND_LINE_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hexwend {

// The few options of hexwend: what its command line asks for, and the texts
// that tell a referee how to write one.

// The one-line form of the command line, printed with every usage error.
extern const char* const kUsage;

// The text --help prints: the usage line, what the program does and each
// option with its meaning.
std::string help_text();

// A seed for the die: a whole number from 0 to 4294967295 in decimal digits,
// nothing else.
std::optional<uint32_t> parse_seed(const std::string& text);

// What the command line asks for. The first of --help and --version met ends
// the reading; a wrong option is a usage error, with its reason.
struct Options {
  enum class Action { kPlay, kHelp, kVersion, kUsageError };
  Action action = Action::kPlay;
  std::optional<uint32_t> seed;
  bool explain = false;
  bool autosave = true;
  std::string log;            // --log FILE
  std::string world;          // --world DIR, -C DIR
  std::string new_game;       // --new-game DIR
  std::string from;           // --from WORLD
  std::string usage_problem;  // why the command line is refused, for kUsageError
};

// Reads the arguments that follow the program's name.
Options parse_options(const std::vector<std::string>& arguments);

// Copies the world of a new game into its folder, then enters the folder of
// the world to play; "" when done, else what went wrong.
std::string enter_world_folder(Options& options);

}  // namespace hexwend

#endif  // HEXWEND_GAME_COMMAND_LINE_H_
