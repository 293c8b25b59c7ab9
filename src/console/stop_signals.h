#ifndef HEXWEND_CONSOLE_STOP_SIGNALS_H_
#define HEXWEND_CONSOLE_STOP_SIGNALS_H_

namespace hexwend {

// Ctrl-C (SIGINT), SIGTERM and SIGHUP (the terminal closed) end the run
// cleanly: files closed, the terminal's colours set back, one line on
// standard error, and the exit status 128 + the signal's number.
//
// The handler itself does almost nothing. While the game waits for a typed
// line, everything shown has already been handed to the system (the screen
// and the transcript are flushed before every question), so the handler can
// end the process at once with the few calls that are safe in a handler:
// write the colour reset and the line, then _exit. At any other moment it only
// notes the signal, and the game stops at its next question by throwing
// Stopped, which closes every file on the way out as the end of a run does.

// Installs the handler for the three signals.
void install_stop_signals();

// Thrown at a question once a stop signal has come.
struct Stopped {
  int signal;
};

// "hexwend: stopped by SIGINT", without a line end.
const char* stopped_message(int signal);

// Whether the screen is in a colour other than normal, so that a stop must
// set it back; kept up to date by the terminal.
void note_colour_to_reset(bool changed);

// Held while the game blocks reading a line. Throws Stopped if a signal came
// before it; a signal while it is held ends the run at once.
class WaitingForKeys {
 public:
  WaitingForKeys();
  ~WaitingForKeys();
  WaitingForKeys(const WaitingForKeys&) = delete;
  WaitingForKeys& operator=(const WaitingForKeys&) = delete;
};

}  // namespace hexwend

#endif  // HEXWEND_CONSOLE_STOP_SIGNALS_H_
