/*
 * Prints through a TextFile that refers to an output channel owned beside it.
 */
#include "game/transcript.h"

void Transcript::open(Files& files, const std::string& name) {
  close();
  channel_ = files.open_append(name);
  file_ = std::make_unique<TextFile>(*channel_);
}

void Transcript::close() {
  if (!channel_) return;
  // Taken out of the member first, so is_open() is already false if the channel's close() throws.
  std::unique_ptr<OutputChannel> channel = std::move(channel_);
  file_.reset();
  channel->close();
}

void Transcript::print(std::string_view item, Ending ending) {
  if (file_) file_->print(item, ending);
}

void Transcript::tab(int column) {
  if (file_) file_->tab(column);
}
