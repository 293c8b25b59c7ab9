#ifndef HEXWEND_CONSOLE_SCREEN_SIGNALS_H_
#define HEXWEND_CONSOLE_SCREEN_SIGNALS_H_

// SIGCONT (the game brought back with fg after Ctrl-Z, when the shell has
// written over its screen) and SIGWINCH (the window resized) mean the screen
// must be drawn again. The handlers only note it; the terminal draws the
// screen again at its next chance, and the line editor breaks off its wait
// for a key so that the question and the line typed so far come back as
// they were.
void install_screen_signals();

// Whether a redraw has been asked for since the last take_redraw_request().
bool redraw_requested();
// The same, and the request is then cleared.
bool take_redraw_request();

// For tests: as if one of the signals had come.
void request_redraw();

#endif  // HEXWEND_CONSOLE_SCREEN_SIGNALS_H_
