/*
 * Turns the program's arguments into an Options value, or into a usage error with its reason, then
 * puts the chosen world folder in place. parse_options walks the arguments once from left to
 * right; is_option and option_value handle both spellings of a value, while parse_seed and
 * parse_screen_address check what the value says. Rules between options wait until the walk is
 * over. enter_world_folder works on the result and changes it, so it comes after parse_options.
 */
#include "app/command_line.h"

#include <string_view>
#include <utility>

#include "world/world_folder.h"

namespace hexwend {

// The extern declaration in the header gives this constant external linkage; a namespace-scope
// const without one would be visible here alone.
const char* const kUsage =
    "usage: hexwend [--seed N] [--world DIR | --new-game DIR [--from WORLD]] [--explain] "
    "[--no-autosave] [--log FILE] [--players-screen [ADDRESS:]PORT] [--help] [--version]";

bool has_players_screen() {
#ifdef HEXWEND_PLAYERS_SCREEN
  return true;
#else
  return false;
#endif
}

// The opening lines repeat kUsage with line breaks, and the HelpText test compares the two, so a
// new option goes into both. The std::string around the players' screen choice is what lets + join
// it to the literals.
std::string help_text() {
  // The usage line folded in two, to fit an 80-column screen.
  return "usage: hexwend [--seed N] [--world DIR | --new-game DIR [--from WORLD]]\n"
         "               [--explain] [--no-autosave] [--log FILE]\n"
         "               [--players-screen [ADDRESS:]PORT] [--help] [--version]\n"
         "\n"
         "Hexwend moves a party across the hex map of the world one day a turn and\n"
         "reports each day's date, weather, travel, supplies, terrain and encounters.\n"
         "It reads MAP.DAT, terrain.dat and MODULES.DAT from the current folder and\n"
         "writes transcripts (.txt) and saved games (.GAM) there.\n\n"
         "After each day's report the game is saved to AUTOSAVE.GAM in that folder.\n"
         "To go on after a run that was cut short, answer Y to HELP MENU, choose\n"
         "9 LOAD GAME and load AUTOSAVE (or AUTOSAVE.OLD, the one of the run before).\n\n"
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
         + std::string(has_players_screen()
             ? "  --players-screen [ADDRESS:]PORT\n"
               "                    serve the players' screen, a live read-only web page of\n"
               "                    the day and the map they have seen, at ADDRESS (127.0.0.1\n"
               "                    unless named; 0.0.0.0 for the table's network) and PORT\n"
             : "  --players-screen [ADDRESS:]PORT\n"
               "                    not in this build: it was built without cpp-httplib\n") +
         "  --help            print this help and exit\n"
         "  --version         print the version and exit\n\n"
         "Exit status: 0 the game ended (quit or end of input), 1 a file failed or the\n"
         "world cannot be played, 2 a usage error, 128 + N ended by signal N.\n";
}

std::optional<uint32_t> parse_seed(const std::string& text) {
  // stoull would skip leading blanks and accept a sign, so anything but digits is turned away
  // first. Ten digits fit an unsigned long long, so stoull cannot throw: 4294967296 passes here
  // and fails the comparison below, while 0007 gives 7.
  if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  unsigned long long value = std::stoull(text);
  if (value > 0xFFFFFFFFull) return std::nullopt;
  return static_cast<uint32_t>(value);
}

namespace {

// Whether the argument is the option named, as "NAME VALUE" or "NAME=VALUE".
bool is_option(std::string_view argument, std::string_view name) {
  // The character after the name must be '=' or the end, so "--worlds" does not count as
  // "--world".
  return argument.starts_with(name) &&
         (argument.size() == name.size() || argument[name.size()] == '=');
}

// The value of the option at arguments[i]: the text after its '=', or else
// the next argument, which i then moves to; none when there is no next one.
std::optional<std::string> option_value(const std::vector<std::string>& arguments, size_t& i,
                                        std::string_view name) {
  const std::string& argument = arguments[i];
  // The + 1 skips the '='. "--seed=" thus gives an empty string, which is a value, while a bare
  // "--seed" at the end gives none. The caller must have matched name with is_option first.
  if (argument.size() > name.size()) return argument.substr(name.size() + 1);
  if (i + 1 >= arguments.size()) return std::nullopt;
  return arguments[++i];
}

}  // namespace

std::string parse_screen_address(const std::string& text, Options& options) {
  // A text without a colon is a port alone and keeps the host already in options.
  std::string host = options.players_screen_host;
  std::string port = text;
  // The last colon divides host from port, so "[::1]:8080" splits into "[::1]" and "8080", and the
  // brackets then come off. A bare "::1:8080" leaves a host of "::1", which is refused because its
  // end would be ambiguous.
  size_t colon = text.rfind(':');
  if (colon != std::string::npos) {
    host = text.substr(0, colon);
    port = text.substr(colon + 1);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
      host = host.substr(1, host.size() - 2);
    } else if (host.find(':') != std::string::npos) {
      return "--players-screen: put an IPv6 address in brackets, as [::1]:8080";
    }
    if (host.empty()) return "--players-screen: the address before ':' is empty";
    for (char c : host) {
      bool fits = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '.' || c == '-' || c == ':' || c == '%' || c == '_';
      if (!fits) return "--players-screen: '" + host + "' is no address";
    }
  }
  // The order matters: stoi runs only on one to five digits, which cannot overflow an int or
  // throw.
  if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos ||
      std::stoi(port) > 65535) {
    return "--players-screen takes [ADDRESS:]PORT, a port from 0 to 65535, not '" + text + "'";
  }
  // options changes only once host and port have both passed, so a refused text leaves it as it
  // was.
  options.players_screen = true;
  options.players_screen_host = host;
  options.players_screen_port = std::stoi(port);
  return "";
}

Options parse_options(const std::vector<std::string>& arguments) {
  Options options;
  // Returns a copy of options that still holds whatever was read before the problem; callers go by
  // the action.
  auto refuse = [&options](const std::string& problem) {
    options.action = Options::Action::kUsageError;
    options.usage_problem = problem;
    return options;
  };
  const size_t count = arguments.size();
  for (size_t i = 0; i < count; ++i) {
    // This reference stays on the option itself even after option_value has moved i on to its
    // value, so the remaining names are not tried against the value.
    const std::string& argument = arguments[i];
    // The folder options, each as "--name DIR" or "--name=DIR".
    bool folder_option = false;
    // "--world" and "-C" point at the same field, so giving one after the other counts as a
    // repeat.
    for (auto [name, value] : {std::pair{"--world", &options.world}, std::pair{"-C", &options.world},
                               std::pair{"--new-game", &options.new_game},
                               std::pair{"--from", &options.from}}) {
      if (!is_option(argument, name)) continue;
      // An empty folder is refused below, so a field that is not empty has been set by an earlier
      // option.
      if (!value->empty()) return refuse(std::string(name) + " given twice, or with its other name");
      std::optional<std::string> given = option_value(arguments, i, name);
      if (!given || given->empty()) return refuse(std::string(name) + " needs a folder");
      *value = std::move(*given);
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
    if (is_option(argument, "--log")) {
      if (!options.log.empty()) return refuse("--log given twice");
      std::optional<std::string> given = option_value(arguments, i, "--log");
      if (!given || given->empty()) return refuse("--log needs a file name");
      options.log = std::move(*given);
      continue;
    }
    if (is_option(argument, "--players-screen")) {
      if (!has_players_screen()) {
        return refuse("--players-screen is not in this build: it was built without cpp-httplib");
      }
      // The flag shows a repeat, since the host has a default and 0 is a valid port.
      if (options.players_screen) return refuse("--players-screen given twice");
      std::optional<std::string> given = option_value(arguments, i, "--players-screen");
      if (!given) return refuse("--players-screen needs [ADDRESS:]PORT");
      std::string problem = parse_screen_address(*given, options);
      if (!problem.empty()) return refuse(problem);
      continue;
    }
    if (is_option(argument, "--seed")) {
      std::optional<std::string> given = option_value(arguments, i, "--seed");
      if (!given) return refuse("--seed needs a number");
      // There is no check for a repeat here: a later seed replaces the earlier one.
      options.seed = parse_seed(*given);
      if (!options.seed) {
        return refuse("--seed takes a whole number from 0 to 4294967295, not '" + *given + "'");
      }
      continue;
    }
    return refuse("unknown option '" + argument + "'");
  }
  // Checked after the loop because the options may come in either order.
  if (!options.world.empty() && !options.new_game.empty()) {
    return refuse("--world and --new-game exclude each other");
  }
  if (!options.from.empty() && options.new_game.empty()) return refuse("--from goes with --new-game");
  return options;
}

std::string enter_world_folder(Options& options) {
  if (!options.new_game.empty()) {
    if (options.from.empty()) {
      options.from = installed_sample_world();
      // Only the default source is checked here; a folder named with --from goes straight to
      // copy_world.
      if (!holds_world(options.from)) {
        return "no sample world is installed beside this program (in " + options.from +
               "); --from WORLD copies another";
      }
    }
    std::string problem = copy_world(options.from, options.new_game);
    if (!problem.empty()) return problem;
    // From here a new game is entered like an existing world. With neither option given, world
    // stays empty and the current folder is kept.
    options.world = options.new_game;
  }
  return options.world.empty() ? "" : enter_world(options.world);
}

}  // namespace hexwend
