// hexwend: the referee's travel aid. Parses the few options, builds the game
// on the real console, files and die, runs it, and turns the way the run ended
// into a message and an exit status.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "console/ansi_terminal.h"
#include "console/console.h"
#include "console/file_error.h"
#include "console/files.h"
#include "console/screen_signals.h"
#include "console/standard_streams.h"
#include "console/stop_signals.h"
#include "app/command_line.h"
#include "run/dice.h"
#include "run/game.h"
#include "day/play.h"
#include "console/version.h"
#include "referee/autosave.h"
#ifdef HEXWEND_PLAYERS_SCREEN
#include "app/players_screen_loader.h"
#endif

using namespace hexwend;

int main(int argc, char** argv) {
  guard_standard_streams();
  Options options = parse_options(std::vector<std::string>(argv + 1, argv + argc));
  switch (options.action) {
    case Options::Action::kHelp:
      std::fputs(help_text().c_str(), stdout);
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
  std::string lock_problem;
  if (!lock_folder_for_run("", &lock_problem)) {
    std::fprintf(stderr, "hexwend: %s\n", lock_problem.c_str());
    return 1;
  }
  const std::optional<uint32_t>& seed = options.seed;

  std::ios::sync_with_stdio(false);
  install_stop_signals();
  install_screen_signals();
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
    // A person answers at a terminal: what was shown is synced before each
    // question. Answers from a file or a pipe wait for no one.
    game.sync_before_waiting = isatty(STDIN_FILENO) != 0;
    if (options.autosave) game.autosave_name = kAutosaveName;
    game.journey_log.set_session(seed, options.log);
#ifdef HEXWEND_PLAYERS_SCREEN
    // Declared after the game, so it stops before the game goes. A page that
    // cannot be served is told in one line, and the game plays on without it.
    std::unique_ptr<PlayersScreenModule> screen;
    if (options.players_screen) {
      std::string problem;
      screen = load_players_screen(options.players_screen_host, options.players_screen_port,
                                   problem);
      game.first_question_notice = screen ? screen->address_line() : problem;
      if (screen) game.day_reported = [&screen](Game& played) { screen->publish(played); };
    }
#endif
    try {
      play(game);
    } catch (const QuitGame&) {
    } catch (const InputEnded&) {
      // Input ended at a question: leave the terminal on a fresh line.
      if (console.column() > 1) console.end_line();
    } catch (const FileError& error) {
      failure = error.message();
      status = 1;
    } catch (const ScreenFailed& screen) {
      // The day shown last is in the autosave: say where, where it is read.
      failure = screen_failure_text(screen.error_number) + ". " + saved_game_notice(game);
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
    // The last screen, after the last question, can fail too.
    if (!terminal.finish() && failure.empty()) {
      failure = "the screen cannot be written";
      status = 1;
    }
  }
  std::fflush(stdout);
  if (!failure.empty()) std::fprintf(stderr, "hexwend: %s\n", failure.c_str());
  return status;
}
