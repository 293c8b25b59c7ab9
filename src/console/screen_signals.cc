#include "console/screen_signals.h"

#include <signal.h>

#include <initializer_list>

namespace {

volatile sig_atomic_t redraw_wanted = 0;

extern "C" void on_screen_signal(int) { redraw_wanted = 1; }

}  // namespace

void install_screen_signals() {
  struct sigaction action {};
  action.sa_handler = on_screen_signal;
  // A read that waits goes on waiting; the line editor's own handlers, in
  // place while it reads a key, are the ones that break the wait off.
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGCONT, SIGWINCH}) sigaction(signal, &action, nullptr);
}

bool redraw_requested() { return redraw_wanted != 0; }

bool take_redraw_request() {
  bool wanted = redraw_wanted != 0;
  redraw_wanted = 0;
  return wanted;
}

void request_redraw() { redraw_wanted = 1; }
