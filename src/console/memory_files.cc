/*
 * Keeps files as strings in `contents`, so that reading and writing need no disk. Each MemoryFiles
 * method here first passes through `check`, which counts the call and throws any failure set for
 * that name. The channels hold pointers to the strings in `contents`, so an entry must outlive the
 * channels opened on it.
 */
#include <memory>
#include <string>

#include "console/file_error.h"
#include "console/files.h"

namespace {

class MemoryOutputChannel : public OutputChannel {
 public:
  MemoryOutputChannel(std::string* target) : target_(target) {}
  void write(std::string_view text) override { target_->append(text); }
  // Nothing to do: `write` has already put the text in the target string.
  void flush() override {}
  void close() override {}

 private:
  std::string* target_;
};

class MemoryRecordChannel : public RecordChannel {
 public:
  MemoryRecordChannel(const std::string* bytes, size_t record_length)
      : bytes_(bytes), record_length_(record_length) {}
  std::optional<std::string> read(long n) override {
    // Records count from 1: with length 10, record 3 is bytes 20 to 29, and a 25-byte file gives
    // nothing for it. For n = 0 the offset wraps round, but the n < 1 test rejects it before use.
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

void MemoryFiles::check(const std::string& name) {
  // Counted before the lookup, so refused calls count too.
  ++opens;
  auto failure = failures.find(name);
  if (failure != failures.end()) throw FileError(failure->second, name);
}

std::string MemoryFiles::read_text(const std::string& name) {
  check(name);
  auto found = contents.find(name);
  if (found == contents.end()) throw FileError(kFileNotFound, name);
  return found->second;
}

std::unique_ptr<OutputChannel> MemoryFiles::open_write(const std::string& name) {
  check(name);
  contents[name].clear();
  return std::make_unique<MemoryOutputChannel>(&contents[name]);
}

std::unique_ptr<OutputChannel> MemoryFiles::open_append(const std::string& name) {
  check(name);
  // A missing name starts as an empty entry; existing text stays and is added to.
  return std::make_unique<MemoryOutputChannel>(&contents[name]);
}

void MemoryFiles::replace_text(const std::string& name, std::string_view text) {
  check(name);
  contents[name] = std::string(text);
}

std::unique_ptr<RecordChannel> MemoryFiles::open_records(const std::string& name,
                                                         size_t record_length) {
  check(name);
  auto found = contents.find(name);
  if (found == contents.end()) throw FileError(kFileNotFound, name);
  return std::make_unique<MemoryRecordChannel>(&found->second, record_length);
}
