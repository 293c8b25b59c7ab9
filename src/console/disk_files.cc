#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "console/file_error.h"
#include "console/files.h"

namespace {

[[noreturn]] void fail(const std::string& name, int error_number) {
  throw FileError(FileError::name_for_errno(error_number), name);
}

// Whether the folder a name lies in is missing (a name without one lies in the
// current folder, which is there).
bool folder_missing(const std::string& name) {
  size_t slash = name.rfind('/');
  if (slash == std::string::npos) return false;
  std::string folder = slash == 0 ? "/" : name.substr(0, slash);
  std::error_code error;
  return !std::filesystem::is_directory(folder, error);
}

// Reads a file just opened onto the end of bytes. The string is sized to
// the file first, so the chunks can be small: a buffer of a file's size on
// the stack would stay resident for the rest of the run. The size is only a
// hint: a folder, say, reports one that nothing could hold.
bool read_all(std::FILE* file, std::string& bytes) {
  constexpr long kLargestHint = 1L << 24;
  if (std::fseek(file, 0, SEEK_END) == 0) {
    long size = std::ftell(file);
    if (size > 0 && size <= kLargestHint) bytes.reserve(bytes.size() + static_cast<size_t>(size));
    std::rewind(file);
  }
  char chunk[4096];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, got);
  return std::ferror(file) == 0;
}

std::FILE* open_or_fail(const std::string& name, const char* mode) {
  if (name.empty()) throw FileError(kBadFileName, name);
  errno = 0;
  std::FILE* file = std::fopen(name.c_str(), mode);
  if (file == nullptr) {
    int error_number = errno;
    // A missing folder on the way to the file is a path that is not found.
    if (error_number == ENOENT && folder_missing(name)) throw FileError(kPathNotFound, name);
    // A file that would be created cannot be missing itself: its folder is
    // gone (removed while the game runs in it, say).
    if (error_number == ENOENT && mode[0] != 'r') throw FileError(kPathNotFound, name);
    fail(name, error_number);
  }
  return file;
}

class DiskOutputChannel : public OutputChannel {
 public:
  // A durable channel is synced to the disk before it is closed.
  DiskOutputChannel(std::string name, std::FILE* file, bool durable = false)
      : name_(std::move(name)), file_(file), durable_(durable) {}
  ~DiskOutputChannel() override {
    if (file_ != nullptr) std::fclose(file_);
  }
  void write(std::string_view text) override {
    if (text.empty()) return;
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) fail(name_, errno);
  }
  void flush() override {
    errno = 0;
    if (std::fflush(file_) != 0) fail(name_, errno);
  }
  void close() override {
    if (file_ == nullptr) return;
    errno = 0;
    int flushed = std::fflush(file_);
    if (flushed == 0 && durable_) flushed = ::fsync(::fileno(file_));
    int error_number = errno;
    int closed = std::fclose(file_);
    file_ = nullptr;
    if (flushed != 0 || closed != 0) fail(name_, error_number != 0 ? error_number : errno);
  }

 private:
  std::string name_;
  std::FILE* file_;
  bool durable_;
};

class DiskRecordChannel : public RecordChannel {
 public:
  // The whole file is taken into memory once, while it stays open on its
  // channel: every record of the run is then served without touching the disk.
  DiskRecordChannel(std::string name, std::FILE* file, size_t record_length)
      : name_(std::move(name)), file_(file), record_length_(record_length) {
    if (!read_all(file_, bytes_)) {
      int error_number = errno;
      std::fclose(file_);
      fail(name_, error_number != 0 ? error_number : EIO);
    }
  }
  ~DiskRecordChannel() override { std::fclose(file_); }

  std::optional<std::string> read(long n) override {
    if (n < 1 || record_length_ == 0) return std::nullopt;
    size_t index = static_cast<size_t>(n - 1);
    if (index >= bytes_.size() / record_length_) return std::nullopt;
    return bytes_.substr(index * record_length_, record_length_);
  }
  long size_in_bytes() const override { return static_cast<long>(bytes_.size()); }

 private:
  std::string name_;
  std::FILE* file_;
  size_t record_length_;
  std::string bytes_;
};

}  // namespace

std::string DiskFiles::read_text(const std::string& name) {
  std::FILE* file = open_or_fail(name, "rb");
  std::string text;
  bool failed = !read_all(file, text);
  int error_number = errno;
  std::fclose(file);
  if (failed) fail(name, error_number);
  return text;
}

std::string DiskFiles::read_small_text(const std::string& name, size_t limit) {
  if (name.empty()) throw FileError(kBadFileName, name);
  // Opened without waiting, so that a pipe with no writer is refused below
  // instead of holding the run up.
  int descriptor = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) {
    int error_number = errno;
    if (error_number == ENOENT && folder_missing(name)) throw FileError(kPathNotFound, name);
    fail(name, error_number);
  }
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    throw FileError(kNotAFile, name, "a folder, device or pipe, not a plain file");
  }
  std::string text;
  char chunk[4096];
  while (text.size() <= limit) {
    ssize_t got = ::read(descriptor, chunk, sizeof chunk);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      int error_number = errno;
      ::close(descriptor);
      fail(name, error_number);
    }
    text.append(chunk, static_cast<size_t>(got));
  }
  ::close(descriptor);
  if (text.size() > limit) throw FileError(kFileTooLarge, name, too_large_detail(limit));
  return text;
}

void DiskFiles::make_folder(const std::string& name) {
  if (name.empty()) throw FileError(kBadFileName, name);
  std::error_code error;
  if (std::filesystem::create_directory(name, error)) return;
  // A missing folder on the way is a path that is not found.
  if (error == std::errc::no_such_file_or_directory) throw FileError(kPathNotFound, name);
  if (error && error != std::errc::file_exists) {
    throw FileError(FileError::name_for_errno(error.value()), name);
  }
  // The name was there already: only an empty folder will do.
  if (!std::filesystem::is_directory(name, error)) throw FileError(kNotAFile, name, "not a folder");
  if (!std::filesystem::is_empty(name, error) || error) {
    throw FileError(kFolderNotEmpty, name, "a new world needs a new or empty folder");
  }
}

std::unique_ptr<OutputChannel> DiskFiles::open_write(const std::string& name) {
  return std::make_unique<DiskOutputChannel>(name, open_or_fail(name, "wb"));
}

std::unique_ptr<OutputChannel> DiskFiles::open_append(const std::string& name) {
  return std::make_unique<DiskOutputChannel>(name, open_or_fail(name, "ab"));
}

void DiskFiles::replace_text(const std::string& name, std::string_view contents) {
  if (name.empty()) throw FileError(kBadFileName, name);
  std::string temporary = name + ".new";
  std::FILE* file = nullptr;
  try {
    file = open_or_fail(temporary, "wb");
  } catch (const FileError& error) {
    // The referee asked for the file itself; the helper beside it is ours.
    throw FileError(error.name(), name);
  }
  {
    // Synced before the rename, so that after a power cut the name holds the
    // old file or the new one whole, never an empty one.
    DiskOutputChannel channel(name, file, true);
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

bool DiskFiles::ends_mid_line(const std::string& name) {
  // Opened without waiting, and only a regular file is looked at, so that a
  // FIFO or a device of that name cannot hold the game up here.
  int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat status {};
  char last = '\n';
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0 &&
      ::pread(fd, &last, 1, status.st_size - 1) != 1) {
    last = '\n';
  }
  ::close(fd);
  return last != '\n';
}
