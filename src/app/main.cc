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
#include <utility>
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

namespace {

// How the run ended: the message for standard error (none when it ended
// well) and the exit status.
struct RunEnd {
  std::string failure;
  int status = 0;

  void fail(std::string message, int code) {
    failure = std::move(message);
    status = code;
  }
};

// The options that answer without a game: help, version and a usage error.
std::optional<int> answer_without_playing(const Options& options) {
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
  return std::nullopt;
}

// Enters the world's folder and takes its lock, or says why not.
std::string take_world_folder(Options& options) {
  std::string problem = enter_world_folder(options);
  if (problem.empty()) lock_folder_for_run("", &problem);
  return problem;
}

void set_up_game(Game& game, const Options& options) {
  game.explain_travel = options.explain;
  // A person answers at a terminal: what was shown is synced before each
  // question. Answers from a file or a pipe wait for no one.
  game.sync_before_waiting = isatty(STDIN_FILENO) != 0;
  if (options.autosave) game.autosave_name = kAutosaveName;
  game.journey_log.set_session(options.seed, options.log);
}

// Plays until the game ends, and turns the way it ended into a message and a
// status.
RunEnd play_to_the_end(Game& game, Console& console) {
  RunEnd end;
  try {
    play(game);
  } catch (const QuitGame&) {
  } catch (const InputEnded&) {
    // Input ended at a question: leave the terminal on a fresh line.
    if (console.column() > 1) console.end_line();
  } catch (const FileError& error) {
    end.fail(error.message(), 1);
  } catch (const ScreenFailed& screen) {
    // The day shown last is in the autosave: say where, where it is read.
    end.fail(screen_failure_text(screen.error_number) + ". " + saved_game_notice(game), 1);
  } catch (const Stopped& stop) {
    if (console.column() > 1) console.end_line();
    // The handler's own line, less the program name printed below.
    end.fail(stopped_message(stop.signal) + std::strlen("hexwend: "), 128 + stop.signal);
  } catch (const std::bad_alloc&) {
    end.fail(kOutOfMemory, 1);
  } catch (const std::exception& error) {
    end.fail(std::string("internal error: ") + error.what(), 1);
  }
  return end;
}

// What fails after the last question, the transcript's close and the last
// screen, is told rather than lost, unless the run already failed.
void finish_outputs(Game& game, AnsiTerminal& terminal, RunEnd& end) {
  if (std::optional<std::string> transcript_failure = game.transcript.finish()) {
    if (end.failure.empty()) end.failure = *transcript_failure;
    if (end.status == 0) end.status = 1;
  }
  if (!terminal.finish() && end.failure.empty()) end.fail("the screen cannot be written", 1);
}

}  // namespace

int main(int argc, char** argv) {
  guard_standard_streams();
  Options options = parse_options(std::vector<std::string>(argv + 1, argv + argc));
  if (std::optional<int> answered = answer_without_playing(options)) return *answered;
  if (std::string problem = take_world_folder(options); !problem.empty()) {
    std::fprintf(stderr, "hexwend: %s\n", problem.c_str());
    return 1;
  }

  std::ios::sync_with_stdio(false);
  install_stop_signals();
  install_screen_signals();
  RunEnd end;
  {
    AnsiTerminal terminal(AnsiTerminal::detect(), stdout, std::cin);
    Console console(terminal);
    // The clock is read only when no seed was given: reading it loads the
    // time zone, which a seeded run has no use for.
    RandomDice dice(options.seed ? *options.seed : RandomDice::seconds_since_midnight());
    DiskFiles files;
    Game game(console, dice, files);
    set_up_game(game, options);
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
    end = play_to_the_end(game, console);
    finish_outputs(game, terminal, end);
  }
  std::fflush(stdout);
  if (!end.failure.empty()) std::fprintf(stderr, "hexwend: %s\n", end.failure.c_str());
  return end.status;
}
