#include "console/stop_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <sstream>

#include "console/ansi_terminal.h"

namespace hexwend {

namespace {

// A signal that comes while the game is busy is kept for the next question,
// where reading stops with Stopped; only once.
TEST(StopSignals, ASignalWhileBusyStopsTheNextQuestion) {
  install_stop_signals();
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    std::istringstream keys("N\nS\n");
    AnsiTerminal terminal(AnsiTerminal::Mode{}, stdout, keys);
    EXPECT_EQ(terminal.read_line(), "N");
    ::raise(signal);
    try {
      terminal.read_line();
      ADD_FAILURE() << "no stop for signal " << signal;
    } catch (const Stopped& stop) {
      EXPECT_EQ(stop.signal, signal);
    }
    EXPECT_EQ(terminal.read_line(), "S") << "the signal is taken once";
  }
}

// While the game waits for a line, the handler ends the run itself: the
// colour set back, one line on standard error, 128 + the signal's number.
TEST(StopSignalsDeathTest, ASignalWhileWaitingEndsTheRunAtOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    int signal;
    const char* line;
  } cases[] = {{SIGINT, "hexwend: stopped by SIGINT\n"},
               {SIGTERM, "hexwend: stopped by SIGTERM\n"},
               {SIGHUP, "hexwend: stopped by SIGHUP\n"}};
  for (const Case& c : cases) {
    EXPECT_EXIT(
        {
          install_stop_signals();
          WaitingForKeys waiting;
          ::raise(c.signal);
        },
        ::testing::ExitedWithCode(128 + c.signal), std::string("^") + c.line + "$");
  }
  // A screen left in reverse video is set back first (standard output is
  // sent to standard error here, so that the test sees both in order).
  EXPECT_EXIT(
      {
        ::dup2(STDERR_FILENO, STDOUT_FILENO);
        install_stop_signals();
        note_colour_to_reset(true);
        WaitingForKeys waiting;
        ::raise(SIGTERM);
      },
      ::testing::ExitedWithCode(128 + SIGTERM),
      "^\x1b[[]0m\nhexwend: stopped by SIGTERM\n$");
}

}  // namespace

}  // namespace hexwend
