/*
 * Keeps a set of named texts in a map and serves them through the same channels as files on a
 * disk, with faults a test can set up. Openings, whole reads and replacements first pass one
 * shared check, which counts them and gives any failure set for the name. Output channels gather
 * text and move it into the map when flushed, where the room left for the name is used up. Output
 * and record channels point into the map, so the MemoryFiles must outlive them and their names
 * must stay held; line channels read from a copy.
 */
#include "testing/memory_files.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "console/file_error.h"

namespace hexwend {

namespace {

// Holds what is written until it is flushed or closed, as a C library
// stream does, so tests see what reaches the disk before the game waits.
class MemoryOutputChannel : public OutputChannel {
 public:
  // The room is held by reference, so what one channel uses up is gone for the next one on that
  // name.
  MemoryOutputChannel(const std::string& name, std::string* target, std::map<std::string, size_t>& room)
      : name_(name), target_(target), room_(room) {}
  // As a stream's close would: what is held is written, and a failure to
  // write it goes unheard.
  ~MemoryOutputChannel() override { static_cast<void>(flush()); }
  FileStatus write(std::string_view text) override {
    // Gathering text cannot report a full disk; that shows only at a flush or close.
    pending_.append(text);
    return succeeded();
  }
  FileStatus flush() override {
    // Taken out before the room is checked: after a failed flush the part that did not fit is
    // dropped, and a later flush does not try it again.
    std::string text = std::move(pending_);
    pending_.clear();
    auto limit = room_.find(name_);
    // A name with no entry in the room map has no limit.
    if (limit == room_.end()) {
      target_->append(text);
      return succeeded();
    }
    // With room for 9 bytes, the 16 of "Day 1 part one\r\n" leave "Day 1 par" in the file, no
    // room, and a full disk error.
    size_t fits = std::min(limit->second, text.size());
    target_->append(text, 0, fits);
    limit->second -= fits;
    if (fits < text.size()) return FileError(kDiskFull, name_);
    return succeeded();
  }
  // This empties the held text, so the destructor's own flush adds nothing a second time.
  FileStatus close() override { return flush(); }

 private:
  std::string name_;
  std::string* target_;
  std::map<std::string, size_t>& room_;
  std::string pending_;
};

class MemoryLineChannel : public LineChannel {
 public:
  MemoryLineChannel(std::string name, std::string text)
      : name_(std::move(name)), text_(std::move(text)) {}
  // From "ab\ncd" the calls give "ab\n", then "cd", then false. The line feed is kept and counts
  // towards the longest length. A line that is too long is not passed over, so the next call meets
  // it again.
  FileResult<bool> next_line(std::string* line, size_t longest) override {
    if (position_ >= text_.size()) return false;
    size_t end = text_.find('\n', position_);
    end = end == std::string::npos ? text_.size() : end + 1;
    if (end - position_ > longest) return FileError(kStringTooLong, name_, line_too_long(longest));
    line->assign(text_, position_, end - position_);
    position_ = end;
    return true;
  }

 private:
  std::string name_;
  std::string text_;
  size_t position_ = 0;
};

class MemoryRecordChannel : public RecordChannel {
 public:
  MemoryRecordChannel(const std::string* bytes, size_t record_length)
      : bytes_(bytes), record_length_(record_length) {}
  std::optional<std::string> read(long n) override {
    // Records count from 1: with a length of 32, record 2 is bytes 32 to 63. For n = 0 the offset
    // wraps round, but the test of n turns it away. A part record at the end is not given.
    size_t offset = static_cast<size_t>(n - 1) * record_length_;
    if (n < 1 || offset + record_length_ > bytes_->size()) return std::nullopt;
    return bytes_->substr(offset, record_length_);
  }
  long size_in_bytes() const override { return static_cast<long>(bytes_->size()); }

 private:
  const std::string* bytes_;
  size_t record_length_;
};

}  // namespace

FileStatus MemoryFiles::check(const std::string& name) {
  // Counted before the failure is looked up, so refused openings count too.
  ++opens;
  auto failure = failures.find(name);
  if (failure != failures.end()) return FileError(failure->second, name);
  return succeeded();
}

FileResult<std::string> MemoryFiles::read_text_within(const std::string& name, size_t largest) {
  if (FileStatus allowed = check(name); !allowed) return allowed.problem();
  auto found = contents.find(name);
  if (found == contents.end()) return FileError(kFileNotFound, name);
  // A text of exactly the largest size is still read.
  if (found->second.size() > largest) return FileError(kFileTooLarge, name, too_large(largest));
  return found->second;
}

FileResult<std::unique_ptr<LineChannel>> MemoryFiles::open_lines(const std::string& name) {
  if (FileStatus allowed = check(name); !allowed) return allowed.problem();
  auto found = contents.find(name);
  if (found == contents.end()) return FileError(kFileNotFound, name);
  return std::make_unique<MemoryLineChannel>(name, found->second);
}

std::optional<FileIdentity> MemoryFiles::identity(const std::string& name) {
  if (!exists(name)) return std::nullopt;
  // Made from the name alone, so a held name keeps its identity when its contents change.
  return FileIdentity{0, std::hash<std::string>{}(name)};
}

FileResult<std::unique_ptr<OutputChannel>> MemoryFiles::open_write(const std::string& name) {
  if (FileStatus allowed = check(name); !allowed) return allowed.problem();
  // Emptied at the opening, before anything is written; a refused opening returns above and leaves
  // the old text.
  contents[name].clear();
  return std::make_unique<MemoryOutputChannel>(name, &contents[name], room);
}

FileResult<std::unique_ptr<OutputChannel>> MemoryFiles::open_append(const std::string& name) {
  if (FileStatus allowed = check(name); !allowed) return allowed.problem();
  // Indexing the map creates a missing name with an empty text, so the file exists from its
  // opening on.
  return std::make_unique<MemoryOutputChannel>(name, &contents[name], room);
}

FileStatus MemoryFiles::replace_text(const std::string& name, std::string_view text) {
  if (FileStatus allowed = check(name); !allowed) return allowed;
  contents[name] = std::string(text);
  return succeeded();
}

FileResult<std::unique_ptr<RecordChannel>> MemoryFiles::open_records(const std::string& name,
                                                                     size_t record_length,
                                                                     size_t /*most_records*/) {
  if (FileStatus allowed = check(name); !allowed) return allowed.problem();
  auto found = contents.find(name);
  if (found == contents.end()) return FileError(kFileNotFound, name);
  return std::make_unique<MemoryRecordChannel>(&found->second, record_length);
}

bool MemoryFiles::ends_mid_line(const std::string& name) {
  auto found = contents.find(name);
  // A missing or empty file does not end mid-line, but one ending in a lone carriage return does.
  return found != contents.end() && !found->second.empty() && found->second.back() != '\n';
}

std::vector<std::string> MemoryFiles::names_in_folder(const std::string& folder) {
  // "logs" becomes "logs/", so that a name such as "logs2/a" does not match; an empty folder
  // matches the names with no slash.
  std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  std::vector<std::string> names;
  for (const auto& [name, text] : contents) {
    if (!name.starts_with(prefix)) continue;
    std::string rest = name.substr(prefix.size());
    // For "logs", "logs/a.txt" gives "a.txt", while "logs/old/b.txt" and "logs/.x" are passed
    // over.
    if (!rest.empty() && rest[0] != '.' && rest.find('/') == std::string::npos) names.push_back(rest);
  }
  return names;
}

}  // namespace hexwend
