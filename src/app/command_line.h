#ifndef HEXWEND_APP_COMMAND_LINE_H_
#define HEXWEND_APP_COMMAND_LINE_H_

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
  // --players-screen [ADDRESS:]PORT: the players' page served while the game runs.
  bool players_screen = false;
  std::string players_screen_host = "127.0.0.1";
  int players_screen_port = 0;  // 0 takes a free port, which the address line then names
  std::string usage_problem;  // why the command line is refused, for kUsageError
};

// Whether this program was built with the players' screen (it needs cpp-httplib).
bool has_players_screen();

// "[ADDRESS:]PORT" into the options' host and port; "" when it reads, else
// why not. An IPv6 address stands in brackets: "[::1]:8080".
std::string parse_screen_address(const std::string& text, Options& options);

// Reads the arguments that follow the program's name.
Options parse_options(const std::vector<std::string>& arguments);

// Copies the world of a new game into its folder, then enters the folder of
// the world to play; "" when done, else what went wrong.
std::string enter_world_folder(Options& options);

}  // namespace hexwend

#endif  // HEXWEND_APP_COMMAND_LINE_H_
