#ifndef HEXWEND_RUN_TRANSCRIPT_H_
#define HEXWEND_RUN_TRANSCRIPT_H_

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "console/files.h"
#include "console/print_cursor.h"
#include "console/text_file.h"

namespace hexwend {

// The transcript on channel 1: opened for appending before each day's report
// and closed after the direction step. While it is closed, printing to it
// does nothing, so every rule can echo its lines without asking first.
//
// A transcript that fails (a full disk, a folder or a permission in the way)
// never ends the game: the failure is kept as one line for the referee, the
// transcript is off for the rest of that day, and the next day's opening
// tries again, so a fault that is mended (space freed, a permission given
// back) loses only the days it lasted. Whenever the file may end part-way
// through a line (at the first opening of a run, after a failure) a fresh
// line is begun before anything is appended, so a new line never sticks to a
// torn one.
class Transcript {
 public:
  Transcript() = default;
  ~Transcript();
  Transcript(const Transcript&) = delete;
  Transcript& operator=(const Transcript&) = delete;

  // Appends the first line of a new session to the file.
  void begin(Files& files, const std::string& name, std::string_view first_line);
  void open(Files& files, const std::string& name);
  // Hands the lines written so far to the system, before the game waits.
  void flush();
  // The same, and the disk asked to keep them through a power cut.
  void sync();
  // Closes the day's file; a failure is kept like any other.
  void close();
  bool is_open() const { return channel_ != nullptr; }

  void print(std::string_view item, Ending ending = Ending::kEndOfLine);
  void tab(int column);
  // The day's file, to print a whole line into through a PrintCursor::Line
  // (one call a line, not one an item), or nothing while the transcript is
  // closed. Printing only gathers the text: the file is written when it is
  // flushed or closed, where a failure is caught.
  PrintCursor* cursor() { return file_.get(); }

  // The line telling the referee of the last failure, once: "Transcript
  // stopped for today: Disk full: trip.txt".
  std::optional<std::string> take_failure();
  // Closes at the end of the run. A failure then, or one the referee was
  // never shown, is returned as the error's message.
  std::optional<std::string> finish();

 private:
  // Stops the transcript for today when the operation failed; true when it
  // succeeded.
  bool kept_on(const FileStatus& done) {
    if (done) return true;
    stop(done.problem().message());
    return false;
  }
  void stop(const std::string& message);
  void let_go();
  // Lets the day's file go, keeping the space it gathered its text in.
  void drop_file();

  std::unique_ptr<OutputChannel> channel_;
  std::unique_ptr<TextFile> file_;
  TextBuffer room_;  // the space the last day's file gathered in
  bool may_be_torn_ = true;
  std::optional<std::string> failure_;  // the error's message, not yet shown
};

inline constexpr const char* kTranscriptStopped = "Transcript stopped for today: ";

}  // namespace hexwend

#endif  // HEXWEND_RUN_TRANSCRIPT_H_
