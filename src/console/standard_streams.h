#ifndef HEXWEND_CONSOLE_STANDARD_STREAMS_H_
#define HEXWEND_CONSOLE_STANDARD_STREAMS_H_

// A program started with standard input, output or error closed would hand
// the first file it opens the stream's number, and then write its screen or
// its messages into a saved game or the transcript. Each closed one is given
// /dev/null instead: input then ends at once, the screen (opened for reading
// only) fails at the first question as a closed screen should, and messages
// are dropped. Call before anything is opened.
void guard_standard_streams();

#endif  // HEXWEND_CONSOLE_STANDARD_STREAMS_H_
