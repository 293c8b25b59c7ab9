#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>

#include "console/file_error.h"
#include "console/files.h"

namespace {

[[noreturn]] void fail(const std::string& name, int error_number) {
  throw FileError(FileError::name_for_errno(error_number), name);
}

std::FILE* open_or_fail(const std::string& name, const char* mode) {
  if (name.empty()) throw FileError(kBadFileName, name);
  errno = 0;
  std::FILE* file = std::fopen(name.c_str(), mode);
  if (file == nullptr) {
    int error_number = errno;
    // A missing folder on the way to the file is a path that is not found.
    if (error_number == ENOENT && name.find('/') != std::string::npos && mode[0] != 'r') {
      throw FileError(kPathNotFound, name);
    }
    fail(name, error_number);
  }
  return file;
}

class DiskOutputChannel : public OutputChannel {
 public:
  DiskOutputChannel(std::string name, std::FILE* file) : name_(std::move(name)), file_(file) {}
  ~DiskOutputChannel() override {
    if (file_ != nullptr) std::fclose(file_);
  }
  void write(std::string_view text) override {
    if (text.empty()) return;
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) fail(name_, errno);
  }
  void close() override {
    if (file_ == nullptr) return;
    errno = 0;
    int flushed = std::fflush(file_);
    int error_number = errno;
    int closed = std::fclose(file_);
    file_ = nullptr;
    if (flushed != 0 || closed != 0) fail(name_, error_number != 0 ? error_number : errno);
  }

 private:
  std::string name_;
  std::FILE* file_;
};

class DiskRecordChannel : public RecordChannel {
 public:
  DiskRecordChannel(std::string name, std::FILE* file, size_t record_length)
      : name_(std::move(name)), file_(file), record_length_(record_length) {
    std::fseek(file_, 0, SEEK_END);
    size_ = std::ftell(file_);
    std::rewind(file_);
    // One buffer for the whole file: every later record is served from memory
    // while the file stays open.
    buffer_size_ = size_ > 0 ? static_cast<size_t>(size_) : 1;
    buffer_ = std::make_unique<char[]>(buffer_size_);
    std::setvbuf(file_, buffer_.get(), _IOFBF, buffer_size_);
  }
  ~DiskRecordChannel() override { std::fclose(file_); }

  std::optional<std::string> read(long n) override {
    long offset = (n - 1) * static_cast<long>(record_length_);
    if (n < 1 || offset + static_cast<long>(record_length_) > size_) return std::nullopt;
    std::string record(record_length_, ' ');
    errno = 0;
    if (std::fseek(file_, offset, SEEK_SET) != 0 ||
        std::fread(record.data(), 1, record_length_, file_) != record_length_) {
      fail(name_, errno != 0 ? errno : EIO);
    }
    return record;
  }
  long size_in_bytes() const override { return size_; }

 private:
  std::string name_;
  std::FILE* file_;
  size_t record_length_;
  long size_ = 0;
  size_t buffer_size_ = 1;
  std::unique_ptr<char[]> buffer_;
};

}  // namespace

std::string DiskFiles::read_text(const std::string& name) {
  std::FILE* file = open_or_fail(name, "rb");
  std::string text;
  char chunk[65536];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, got);
  bool failed = std::ferror(file) != 0;
  int error_number = errno;
  std::fclose(file);
  if (failed) fail(name, error_number);
  return text;
}

std::unique_ptr<OutputChannel> DiskFiles::open_write(const std::string& name) {
  return std::make_unique<DiskOutputChannel>(name, open_or_fail(name, "wb"));
}

std::unique_ptr<OutputChannel> DiskFiles::open_append(const std::string& name) {
  return std::make_unique<DiskOutputChannel>(name, open_or_fail(name, "ab"));
}

void DiskFiles::replace_text(const std::string& name, std::string_view contents) {
  std::string temporary = name + ".new";
  {
    DiskOutputChannel channel(name, open_or_fail(temporary, "wb"));
    try {
      channel.write(contents);
      channel.close();
    } catch (const FileError&) {
      std::remove(temporary.c_str());
      throw;
    }
  }
  errno = 0;
  if (std::rename(temporary.c_str(), name.c_str()) != 0) {
    int error_number = errno;
    std::remove(temporary.c_str());
    fail(name, error_number);
  }
}

std::unique_ptr<RecordChannel> DiskFiles::open_records(const std::string& name,
                                                       size_t record_length) {
  return std::make_unique<DiskRecordChannel>(name, open_or_fail(name, "rb"), record_length);
}
