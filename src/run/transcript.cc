#include "run/transcript.h"

#include "console/file_error.h"

namespace hexwend {

// Nothing more is asked of the channel: letting it go closes the file, and
// whatever it still held is the part of the day that could not be written.
void Transcript::stop(const std::string& message) {
  drop_file();
  channel_.reset();
  may_be_torn_ = true;
  failure_ = message;
}

// A channel let go without being closed still writes what it was given, as a
// file closed by its destructor does, and its failure goes unheard the same way.
void Transcript::let_go() {
  if (file_) static_cast<void>(file_->hand_over());
  drop_file();
  channel_.reset();
}

void Transcript::drop_file() {
  if (file_) room_ = file_->give_back_room();
  file_.reset();
}

Transcript::~Transcript() { let_go(); }

void Transcript::open(Files& files, const std::string& name) {
  let_go();
  bool torn = may_be_torn_ && files.ends_mid_line(name);
  FileResult<std::unique_ptr<OutputChannel>> opened = files.open_append(name);
  if (!opened) {
    stop(opened.problem().message());
    return;
  }
  channel_ = std::move(opened).value();
  file_ = std::make_unique<TextFile>(*channel_, std::move(room_));
  if (torn) file_->end_line();
  may_be_torn_ = false;
}

void Transcript::begin(Files& files, const std::string& name, std::string_view first_line) {
  open(files, name);
  print(first_line);
  close();
}

void Transcript::flush() {
  if (channel_) kept_on(file_->hand_over_and_flush());
}

void Transcript::sync() {
  if (channel_ && kept_on(file_->hand_over())) kept_on(channel_->sync());
}

void Transcript::close() {
  if (!channel_) return;
  // A failing write stops the transcript, which leaves nothing to close. The
  // day's text goes to the file at once, not held by the channel first.
  if (!kept_on(file_->hand_over_and_flush())) return;
  std::unique_ptr<OutputChannel> channel = std::move(channel_);
  drop_file();
  kept_on(channel->close());
}

// Printing into the day's file only gathers the text, which cannot fail.
void Transcript::print(std::string_view item, Ending ending) {
  if (file_) file_->print(item, ending);
}

// Moving along the day's line only gathers spaces, which cannot fail.
void Transcript::tab(int column) {
  if (file_) file_->tab(column);
}

std::optional<std::string> Transcript::take_failure() {
  if (!failure_) return std::nullopt;
  std::string line = kTranscriptStopped + *failure_;
  failure_.reset();
  return line;
}

std::optional<std::string> Transcript::finish() {
  close();
  std::optional<std::string> failure = std::move(failure_);
  failure_.reset();
  return failure;
}

}  // namespace hexwend
