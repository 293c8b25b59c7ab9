#include "console/stop_signals.h"

#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <initializer_list>

namespace hexwend {

namespace {

volatile sig_atomic_t waiting_for_keys = 0;
volatile sig_atomic_t pending_signal = 0;
volatile sig_atomic_t colour_to_reset = 0;

constexpr const char kColourReset[] = "\x1b[0m";

// Writes a whole text with write(2) alone, which a handler may call.
void write_all(int fd, const char* text) {
  size_t left = std::strlen(text);
  while (left > 0) {
    ssize_t written = ::write(fd, text, left);
    if (written <= 0) return;  // a closed terminal: nothing more to tell
    text += written;
    left -= static_cast<size_t>(written);
  }
}

extern "C" void on_stop_signal(int signal) {
  if (waiting_for_keys == 0) {
    pending_signal = signal;
    return;
  }
  // Blocked at a question: the screen and the files are all written.
  if (colour_to_reset != 0) write_all(STDOUT_FILENO, kColourReset);
  write_all(STDOUT_FILENO, "\n");
  write_all(STDERR_FILENO, stopped_message(signal));
  write_all(STDERR_FILENO, "\n");
  ::_exit(128 + signal);
}

}  // namespace

void install_stop_signals() {
  struct sigaction action {};
  action.sa_handler = on_stop_signal;
  // Other calls go on after the handler returns, and a second stop signal
  // waits until the first is handled.
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&action.sa_mask, signal);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

// Fixed texts, so that the handler needs no formatting.
const char* stopped_message(int signal) {
  switch (signal) {
    case SIGINT: return "hexwend: stopped by SIGINT";
    case SIGTERM: return "hexwend: stopped by SIGTERM";
    case SIGHUP: return "hexwend: stopped by SIGHUP";
    default: return "hexwend: stopped by a signal";
  }
}

void note_colour_to_reset(bool changed) { colour_to_reset = changed ? 1 : 0; }

WaitingForKeys::WaitingForKeys() {
  waiting_for_keys = 1;
  if (pending_signal != 0) {
    waiting_for_keys = 0;
    int signal = pending_signal;
    pending_signal = 0;
    throw Stopped{signal};
  }
}

WaitingForKeys::~WaitingForKeys() { waiting_for_keys = 0; }

}  // namespace hexwend
