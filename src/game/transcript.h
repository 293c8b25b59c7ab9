#ifndef HEXWEND_GAME_TRANSCRIPT_H_
#define HEXWEND_GAME_TRANSCRIPT_H_

#include <memory>
#include <string>
#include <string_view>

#include "console/files.h"
#include "console/print_cursor.h"
#include "console/text_file.h"

// The transcript on channel 1: opened for appending before each day's report
// and closed after the direction step. While it is closed, printing to it
// does nothing, so every rule can echo its lines without asking first.
class Transcript {
 public:
  void open(Files& files, const std::string& name);
  void close();
  bool is_open() const { return channel_ != nullptr; }

  void print(std::string_view item, Ending ending = Ending::kEndOfLine);
  void tab(int column);

 private:
  std::unique_ptr<OutputChannel> channel_;
  std::unique_ptr<TextFile> file_;
};

#endif  // HEXWEND_GAME_TRANSCRIPT_H_
