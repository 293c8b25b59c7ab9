#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "console/file_error.h"
#include "console/files.h"

namespace hexwend {

namespace {

// The problem an errno value left by a failed call stands for.
FileError failure(const std::string& name, int error_number) {
  return FileError(FileError::name_for_errno(error_number), name);
}

// The folder part of a name, with its slash ("saves/" of "saves/trip.GAM"),
// or "" for a name in the current folder.
std::string folder_of(const std::string& name) {
  size_t slash = name.rfind('/');
  return slash == std::string::npos ? "" : name.substr(0, slash + 1);
}

// Whether the folder a name lies in is missing (a name without one lies in the
// current folder, which is there).
bool folder_missing(const std::string& name) {
  std::string folder = folder_of(name);
  std::error_code error;
  return !folder.empty() && !std::filesystem::is_directory(folder, error);
}

FileError failure_to_open(const std::string& name, int error_number) {
  // A missing folder on the way to the file is a path that is not found.
  if (error_number == ENOENT && folder_missing(name)) return FileError(kPathNotFound, name);
  return failure(name, error_number);
}

constexpr const char* kAFolder = "a folder, not a file";

// What a name that is no regular file leads to, in the referee's words.
std::string not_a_file(mode_t mode) {
  if (S_ISDIR(mode)) return kAFolder;
  if (S_ISFIFO(mode)) return "a pipe, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a file";
  if (S_ISSOCK(mode)) return "a socket, not a file";
  return "not a regular file";
}

// A file descriptor closed when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(Descriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  Descriptor& operator=(Descriptor&&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes it now; false, with errno set, when the close reports a failure.
  bool close() {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// Opens a file for reading and makes sure it is a regular file, so that a
// pipe, a device such as /dev/zero or a folder is refused at once: the open
// does not wait for a pipe's writer, and nothing is read from any of them.
FileResult<Descriptor> open_regular(const std::string& name, struct stat* status) {
  if (name.empty()) return FileError(kBadFileName, name);
  int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return failure_to_open(name, errno);
  Descriptor file(fd);
  if (::fstat(fd, status) != 0) return failure(name, errno);
  if (!S_ISREG(status->st_mode)) return FileError(kBadFileName, name, not_a_file(status->st_mode));
  int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return file;
}

// One read(2) into buffer, tried again when a signal cut it short.
ssize_t read_some(int fd, char* buffer, size_t size) {
  ssize_t got;
  do {
    got = ::read(fd, buffer, size);
  } while (got < 0 && errno == EINTR);
  return got;
}

// Reads up to `most` bytes (and one more, to tell whether there were more)
// onto the end of bytes. The string is sized by the file's own size where it
// tells one, so the chunks can be small: a buffer of a file's size on the
// stack would stay resident for the rest of the run. Files of /proc tell no
// size and are read all the same.
FileStatus read_up_to(int fd, const std::string& name, size_t most, off_t size_hint,
                      std::string& bytes) {
  if (size_hint > 0) bytes.reserve(bytes.size() + std::min(static_cast<size_t>(size_hint), most));
  char chunk[4096];
  size_t start = bytes.size();
  while (bytes.size() - start <= most) {
    ssize_t got = read_some(fd, chunk, sizeof chunk);
    if (got < 0) return failure(name, errno);
    if (got == 0) return succeeded();
    bytes.append(chunk, static_cast<size_t>(got));
  }
  return succeeded();
}

// Writes all of text, or reports why not.
bool write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno == EAGAIN) {
      // A file opened without waiting is a pipe whose reader is behind:
      // from now on its writes wait for the reader, as any program's would.
      int flags = ::fcntl(fd, F_GETFL);
      bool waits = flags >= 0 && (flags & O_NONBLOCK) != 0 &&
                   ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
      if (waits) continue;
      return false;
    }
    if (written <= 0) {
      if (written == 0) errno = EIO;
      return false;
    }
    text.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

class DiskLineChannel : public LineChannel {
 public:
  DiskLineChannel(std::string name, Descriptor file)
      : name_(std::move(name)), file_(std::move(file)) {}

  FileResult<bool> next_line(std::string* line, size_t longest) override {
    line->clear();
    while (true) {
      if (position_ == filled_) {
        ssize_t got = read_some(file_.get(), buffer_, sizeof buffer_);
        if (got < 0) return failure(name_, errno);
        if (got == 0) return !line->empty();
        position_ = 0;
        filled_ = static_cast<size_t>(got);
      }
      const char* start = buffer_ + position_;
      const void* found = std::memchr(start, '\n', filled_ - position_);
      size_t taken = found == nullptr ? filled_ - position_
                                      : static_cast<size_t>(static_cast<const char*>(found) - start) + 1;
      if (line->size() + taken > longest) {
        return FileError(kStringTooLong, name_, line_too_long(longest));
      }
      line->append(start, taken);
      position_ += taken;
      if (found != nullptr) return true;
    }
  }

 private:
  std::string name_;
  Descriptor file_;
  char buffer_[65536];
  size_t position_ = 0;
  size_t filled_ = 0;
};

// Gathers what is written and hands it to the system at each flush and at
// the close, so that a day's lines reach the disk in one write. A little is
// handed on early, so that the bytes held stay few whatever is written.
class DiskOutputChannel : public OutputChannel {
 public:
  DiskOutputChannel(std::string name, Descriptor file)
      : name_(std::move(name)), file_(std::move(file)) {}
  ~DiskOutputChannel() override {
    // As a stream's close would: what is held is written, failure or not.
    if (file_.get() >= 0) write_all(file_.get(), held_);
  }
  FileStatus write(std::string_view text) override {
    held_ += text;
    if (held_.size() >= kMostHeld) return flush();
    return succeeded();
  }
  FileStatus write_and_flush(std::string_view text) override {
    if (!held_.empty()) {
      if (FileStatus written = write(text); !written) return written;
      return flush();
    }
    // Nothing is held: the text goes to the system as it is, not copied first.
    if (!text.empty() && !write_all(file_.get(), text)) return failure(name_, errno);
    return succeeded();
  }
  FileStatus flush() override {
    if (held_.empty()) return succeeded();
    if (!write_all(file_.get(), held_)) {
      int error_number = errno;
      held_.clear();
      return failure(name_, error_number);
    }
    held_.clear();
    return succeeded();
  }
  FileStatus sync() override {
    if (FileStatus flushed = flush(); !flushed) return flushed;
    // A pipe or a terminal keeps nothing to sync: only a file's failure counts.
    if (::fdatasync(file_.get()) != 0 && errno != EINVAL && errno != EROFS) {
      return failure(name_, errno);
    }
    return succeeded();
  }
  FileStatus close() override {
    if (file_.get() < 0) return succeeded();
    bool written = write_all(file_.get(), held_);
    int error_number = errno;
    held_.clear();
    bool closed = file_.close();
    if (!written || !closed) return failure(name_, !written ? error_number : errno);
    return succeeded();
  }

 private:
  static constexpr size_t kMostHeld = size_t{1} << 16;

  std::string name_;
  Descriptor file_;
  std::string held_;
};

class DiskRecordChannel : public RecordChannel {
 public:
  // The records that can be asked for are taken into memory once, while the
  // file stays open on its channel: every record of the run is then served
  // without touching the disk.
  DiskRecordChannel(Descriptor file, off_t size, size_t record_length)
      : file_(std::move(file)), size_(size), record_length_(record_length) {}

  FileStatus read_records(const std::string& name, size_t most_records) {
    size_t most = record_length_ * most_records;
    FileStatus read = read_up_to(file_.get(), name, most, size_, bytes_);
    if (bytes_.size() > most) bytes_.resize(most);
    return read;
  }

  std::optional<std::string> read(long n) override {
    if (n < 1 || record_length_ == 0) return std::nullopt;
    size_t index = static_cast<size_t>(n - 1);
    if (index >= bytes_.size() / record_length_) return std::nullopt;
    return bytes_.substr(index * record_length_, record_length_);
  }
  // The size of the whole file, of which only the first records were read.
  long size_in_bytes() const override {
    return std::max(static_cast<long>(size_), static_cast<long>(bytes_.size()));
  }

 private:
  Descriptor file_;
  off_t size_;
  size_t record_length_;
  std::string bytes_;
};

// Opens a file to write, created if missing and emptied or appended to as
// asked. It is opened without waiting: a pipe without a reader would hold
// the game at the open for ever, and without waiting the open says so at
// once. The flag changes nothing for a plain file.
FileResult<Descriptor> open_to_write(const std::string& name, bool append) {
  if (name.empty()) return FileError(kBadFileName, name);
  int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  flags |= append ? O_APPEND : O_TRUNC;
  int fd = ::open(name.c_str(), flags, 0666);
  if (fd < 0) {
    int error_number = errno;
    if (error_number == ENXIO) return FileError(kBadFileName, name, "a pipe with no reader");
    if (error_number == EISDIR) return FileError(kBadFileName, name, kAFolder);
    // A file that would be created cannot be missing itself: its folder is
    // gone (removed while the game runs in it, say).
    if (error_number == ENOENT) return FileError(kPathNotFound, name);
    return failure_to_open(name, error_number);
  }
  return Descriptor(fd);
}

// The helpers' names: ".hexwend-", the number of the process that made it,
// "-" and 16 hexadecimal digits. The process number lets a later run tell
// the helpers of a program that died (kill -9, a power cut) from those of
// one still writing.
constexpr std::string_view kHelperPrefix = ".hexwend-";

// Writes n in decimal at out, without the C library's formatting, which
// costs more than the rest of a save; returns the end.
char* put_decimal(char* out, unsigned long n) {
  char digits[24];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  while (count > 0) *out++ = digits[--count];
  return out;
}

// Creates a new file in folder (a name ending in '/', or "") under a name no
// other process chose, and puts that name in *temporary. O_EXCL makes the
// create fail on anything already there, a link or a pipe included, and a
// taken name is simply passed over. The name is short whatever the file's
// own, and the permissions are those any new file gets under the umask.
int create_helper(const std::string& folder, std::string* temporary) {
  static const unsigned long long salt =
      (static_cast<unsigned long long>(std::random_device{}()) << 32) ^
      static_cast<unsigned long long>(::getpid());
  static unsigned long long counter = 0;
  char suffix[64];
  for (int attempt = 0; attempt < 100; ++attempt) {
    unsigned long long mixed = (salt + ++counter) * 0x9E3779B97F4A7C15ull;
    kHelperPrefix.copy(suffix, kHelperPrefix.size());
    char* out = put_decimal(suffix + kHelperPrefix.size(), static_cast<unsigned long>(::getpid()));
    *out++ = '-';
    for (int digit = 0; digit < 16; ++digit) {
      *out++ = "0123456789abcdef"[(mixed >> (4 * (15 - digit))) & 0xF];
    }
    *out = '\0';
    *temporary = folder + suffix;
    int fd = ::open(temporary->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// A name that leads to something other than a regular file is never
// replaced by one of ours: a pipe, a terminal or a device such as /dev/null
// is written into, as standard output would be, and what cannot take a
// stream of text (a folder, a disk, a socket) is refused. Returns false when
// the name leads to a regular file or to nothing, for the caller to replace.
FileResult<bool> wrote_into_special_file(const std::string& name, std::string_view contents) {
  struct stat status {};
  if (::stat(name.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return false;
  if (!S_ISFIFO(status.st_mode) && !S_ISCHR(status.st_mode)) {
    return FileError(kBadFileName, name, not_a_file(status.st_mode));
  }
  FileResult<Descriptor> file = open_to_write(name, false);
  if (!file) return file.problem();
  if (!write_all(file.value().get(), contents) || !file.value().close()) {
    return failure(name, errno);
  }
  return true;
}

bool all_of_class(std::string_view text, bool (*in_class)(char)) {
  return !text.empty() && std::all_of(text.begin(), text.end(), in_class);
}
bool is_decimal_digit(char c) { return c >= '0' && c <= '9'; }
bool is_hex_digit(char c) { return is_decimal_digit(c) || (c >= 'a' && c <= 'f'); }

// An hour: far longer than any save takes, so a helper of the old naming,
// which names no process, is taken for a leftover only when it is that old.
constexpr time_t kOldHelperAge = 60 * 60;

// Whether a name in the folder is a helper left by a program that is gone.
// Helpers of this version name their process; those of earlier versions
// (".hexwend-" and 16 digits alone) are judged by their age.
bool is_stale_helper(const std::string& folder, std::string_view name) {
  if (name.substr(0, kHelperPrefix.size()) != kHelperPrefix) return false;
  std::string_view rest = name.substr(kHelperPrefix.size());
  size_t dash = rest.find('-');
  if (dash == std::string_view::npos) {
    struct stat status {};
    std::string path = folder + std::string(name);
    return rest.size() == 16 && all_of_class(rest, is_hex_digit) &&
           ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           ::time(nullptr) - status.st_mtime > kOldHelperAge;
  }
  std::string_view process = rest.substr(0, dash);
  std::string_view digits = rest.substr(dash + 1);
  if (!all_of_class(process, is_decimal_digit) || process.size() > 9 || digits.size() != 16 ||
      !all_of_class(digits, is_hex_digit)) {
    return false;
  }
  pid_t pid = static_cast<pid_t>(std::stol(std::string(process)));
  if (pid <= 0 || pid == ::getpid()) return false;
  // Only a process that is surely gone: one we may not signal is alive.
  return ::kill(pid, 0) != 0 && errno == ESRCH;
}

// A folder name for opendir and open: "" is the current folder.
std::string folder_path(const std::string& folder) { return folder.empty() ? "." : folder; }

}  // namespace

FileResult<std::string> DiskFiles::read_text_within(const std::string& name, size_t largest) {
  struct stat status {};
  FileResult<Descriptor> file = open_regular(name, &status);
  if (!file) return file.problem();
  if (static_cast<unsigned long long>(status.st_size) > largest) {
    return FileError(kFileTooLarge, name, too_large(largest));
  }
  std::string text;
  FileStatus read = read_up_to(file.value().get(), name, largest, status.st_size, text);
  if (!read) return read.problem();
  // A file that grew since it was sized, or one of /proc that tells no size.
  if (text.size() > largest) return FileError(kFileTooLarge, name, too_large(largest));
  return text;
}

FileResult<std::unique_ptr<LineChannel>> DiskFiles::open_lines(const std::string& name) {
  struct stat status {};
  FileResult<Descriptor> file = open_regular(name, &status);
  if (!file) return file.problem();
  return std::make_unique<DiskLineChannel>(name, std::move(file).value());
}

std::optional<FileIdentity> DiskFiles::identity(const std::string& name) {
  struct stat status {};
  if (name.empty() || ::stat(name.c_str(), &status) != 0) return std::nullopt;
  return FileIdentity{static_cast<unsigned long long>(status.st_dev),
                      static_cast<unsigned long long>(status.st_ino)};
}

FileStatus DiskFiles::make_folder(const std::string& name) {
  if (name.empty()) return FileError(kBadFileName, name);
  std::error_code error;
  if (std::filesystem::create_directory(name, error)) return succeeded();
  // A missing folder on the way is a path that is not found.
  if (error == std::errc::no_such_file_or_directory) return FileError(kPathNotFound, name);
  if (error && error != std::errc::file_exists) {
    return FileError(FileError::name_for_errno(error.value()), name);
  }
  // The name was there already: only an empty folder will do.
  if (!std::filesystem::is_directory(name, error)) {
    return FileError(kNotAFile, name, "not a folder");
  }
  if (!std::filesystem::is_empty(name, error) || error) {
    return FileError(kFolderNotEmpty, name, "a new world needs a new or empty folder");
  }
  return succeeded();
}

FileStatus DiskFiles::remove(const std::string& name) {
  if (::remove(name.c_str()) != 0 && errno != ENOENT) return failure(name, errno);
  return succeeded();
}

namespace {

FileResult<std::unique_ptr<OutputChannel>> open_output(const std::string& name, bool append) {
  FileResult<Descriptor> file = open_to_write(name, append);
  if (!file) return file.problem();
  return std::make_unique<DiskOutputChannel>(name, std::move(file).value());
}

}  // namespace

FileResult<std::unique_ptr<OutputChannel>> DiskFiles::open_write(const std::string& name) {
  return open_output(name, false);
}

FileResult<std::unique_ptr<OutputChannel>> DiskFiles::open_append(const std::string& name) {
  return open_output(name, true);
}

namespace {

// Syncs a helper that holds a file's new contents, closes it and renames it
// over the file. Synced before the rename, so that after a power cut the
// name holds the old file or the new one whole, never an empty one. On any
// failure the helper goes, and the failure names the file asked for.
FileStatus put_helper_in_place(Descriptor& file, const std::string& temporary,
                               const std::string& name) {
  auto give_up = [&](int error_number) {
    ::unlink(temporary.c_str());
    return failure(name, error_number);
  };
  if (::fsync(file.get()) != 0) return give_up(errno);
  if (!file.close()) return give_up(errno);
  if (std::rename(temporary.c_str(), name.c_str()) != 0) {
    int error_number = errno;
    ::unlink(temporary.c_str());
    // A folder of that name is found here, by the rename, so that a save
    // costs no look at the name beforehand.
    if (error_number == EISDIR) return FileError(kBadFileName, name, kAFolder);
    return failure(name, error_number);
  }
  return succeeded();
}

}  // namespace

// The new contents go to a file of our own beside the old one, created new
// under a name no other process chose (so no link or pipe already there is
// ever followed or opened), and are renamed over it only once they are all
// written: a failure on the way leaves any older file whole. The helper's
// name is short, whatever the target's, so a name of the longest length the
// file system allows is still written.
FileStatus DiskFiles::replace_text(const std::string& name, std::string_view contents) {
  if (name.empty()) return FileError(kBadFileName, name);
  FileResult<bool> special = wrote_into_special_file(name, contents);
  if (!special.has_value()) return special.problem();
  if (special.value()) return succeeded();
  std::string temporary;
  int fd = create_helper(folder_of(name), &temporary);
  // Every failure names the file the referee asked for; the helper is ours.
  if (fd < 0) return failure_to_open(name, errno);
  Descriptor file(fd);
  if (!write_all(fd, contents)) {
    int error_number = errno;
    ::unlink(temporary.c_str());
    return failure(name, error_number);
  }
  return put_helper_in_place(file, temporary, name);
}

namespace {

// Rewritten with pwrite from the first byte, and cut with ftruncate only
// when the new text is the shorter: a day's autosave is then one call.
class DiskInPlaceFile : public InPlaceFile {
 public:
  DiskInPlaceFile(std::string name, Descriptor file, const struct stat& status)
      : name_(std::move(name)),
        file_(std::move(file)),
        size_(status.st_size) {}

  FileStatus rewrite(std::string_view contents) override {
    off_t at = 0;
    while (static_cast<size_t>(at) < contents.size()) {
      ssize_t written = ::pwrite(file_.get(), contents.data() + at,
                                 contents.size() - static_cast<size_t>(at), at);
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return failure(name_, written < 0 ? errno : ENOSPC);
      at += written;
      if (at > size_) size_ = at;
    }
    if (size_ > at) {
      if (::ftruncate(file_.get(), at) != 0) return failure(name_, errno);
      size_ = at;
    }
    return succeeded();
  }
  size_t size() const override { return static_cast<size_t>(size_); }
  // One look at the open file, cheaper than looking its name up.
  bool still_named() const override {
    struct stat status {};
    return ::fstat(file_.get(), &status) == 0 && status.st_nlink > 0;
  }

 private:
  std::string name_;
  Descriptor file_;
  off_t size_;
};

}  // namespace

std::unique_ptr<InPlaceFile> DiskFiles::open_in_place(const std::string& name) {
  if (name.empty()) return nullptr;
  // Never created here, and never through a pipe or a device: only a
  // regular file that a replace_text made is rewritten so.
  int fd = ::open(name.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return nullptr;
  Descriptor file(fd);
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return nullptr;
  return std::make_unique<DiskInPlaceFile>(name, std::move(file), status);
}

FileResult<std::unique_ptr<RecordChannel>> DiskFiles::open_records(const std::string& name,
                                                                   size_t record_length,
                                                                   size_t most_records) {
  struct stat status {};
  FileResult<Descriptor> file = open_regular(name, &status);
  if (!file) return file.problem();
  auto channel =
      std::make_unique<DiskRecordChannel>(std::move(file).value(), status.st_size, record_length);
  if (FileStatus read = channel->read_records(name, most_records); !read) return read.problem();
  return channel;
}

namespace {

// What is written held until the close, then handed to replace_text.
class HeldReplacement : public OutputChannel {
 public:
  HeldReplacement(Files& files, std::string name) : files_(files), name_(std::move(name)) {}
  FileStatus write(std::string_view text) override {
    held_ += text;
    return succeeded();
  }
  FileStatus flush() override { return succeeded(); }
  FileStatus close() override {
    if (closed_) return succeeded();
    closed_ = true;
    FileStatus replaced = files_.replace_text(name_, held_);
    held_.clear();
    return replaced;
  }

 private:
  Files& files_;
  std::string name_;
  std::string held_;
  bool closed_ = false;
};

// Written into a helper beside the file it replaces, a little at a time so
// that what is held stays small, then synced and renamed over the old file
// at the close. Let go unclosed, it takes its helper away.
class DiskReplacement : public OutputChannel {
 public:
  DiskReplacement(std::string name, std::string temporary, Descriptor file)
      : name_(std::move(name)), temporary_(std::move(temporary)), file_(std::move(file)) {}
  ~DiskReplacement() override {
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
  }
  FileStatus write(std::string_view text) override {
    if (!failed_.empty()) return gone();
    held_ += text;
    if (held_.size() >= kMostHeld) return flush();
    return succeeded();
  }
  FileStatus flush() override {
    if (temporary_.empty()) return gone();
    if (!write_all(file_.get(), held_)) return give_up(errno);
    held_.clear();
    return succeeded();
  }
  FileStatus close() override {
    if (temporary_.empty()) return gone();
    if (FileStatus flushed = flush(); !flushed) return flushed;
    // The helper is in place or gone after this, whichever way it ends.
    const std::string temporary = std::move(temporary_);
    temporary_.clear();
    FileStatus placed = put_helper_in_place(file_, temporary, name_);
    if (!placed) failed_ = placed.problem().name();
    return placed;
  }

 private:
  static constexpr size_t kMostHeld = size_t{1} << 16;

  // Every failure names the file asked for; the helper is ours, and goes.
  FileError give_up(int error_number) {
    ::unlink(temporary_.c_str());
    temporary_.clear();
    held_.clear();
    FileError problem = failure(name_, error_number);
    failed_ = problem.name();
    return problem;
  }
  // After a close, or a failure that took the helper away, nothing more is
  // written; what was refused stays refused, so that no later write or close
  // passes a lost file off as saved.
  FileStatus gone() const {
    if (failed_.empty()) return succeeded();
    return FileError(failed_, name_);
  }

  std::string name_;
  std::string temporary_;
  Descriptor file_;
  std::string held_;
  std::string failed_;
};

// A scratch file held in memory, for files that live there anyway.
class HeldScratch : public ScratchFile {
 public:
  FileResult<uint64_t> append(std::string_view bytes) override {
    uint64_t at = bytes_.size();
    bytes_ += bytes;
    return at;
  }
  FileStatus read_at(uint64_t offset, size_t length, std::string* bytes) override {
    bytes->clear();
    if (offset < bytes_.size()) bytes->assign(bytes_, static_cast<size_t>(offset), length);
    return succeeded();
  }
  void cut_to(uint64_t size) override {
    if (size < bytes_.size()) bytes_.resize(static_cast<size_t>(size));
  }

 private:
  std::string bytes_;
};

// A file without a name: what is added is gathered into blocks before it is
// written, and what is read is read a block at a time, so that a reader
// going through it in order makes one system call a block and not one a
// record.
class DiskScratch : public ScratchFile {
 public:
  DiskScratch(std::string shown_name, Descriptor file)
      : shown_name_(std::move(shown_name)), file_(std::move(file)) {}

  FileResult<uint64_t> append(std::string_view bytes) override {
    uint64_t at = written_ + pending_.size();
    pending_ += bytes;
    if (pending_.size() >= kBlock) {
      if (FileStatus written = write_pending(); !written) return written.problem();
    }
    return at;
  }

  FileStatus read_at(uint64_t offset, size_t length, std::string* bytes) override {
    bytes->clear();
    if (offset + length > written_) {
      if (FileStatus written = write_pending(); !written) return written;
    }
    // Bytes cut off may still lie in the file past its end.
    if (offset >= written_) return succeeded();
    length = static_cast<size_t>(std::min<uint64_t>(length, written_ - offset));
    if (length > kBlock) return read_into(offset, length, bytes);
    if (offset < window_start_ || offset + length > window_start_ + window_.size()) {
      window_start_ = offset;
      FileStatus read = read_into(
          offset, static_cast<size_t>(std::min<uint64_t>(kBlock, written_ - offset)), &window_);
      if (!read) {
        window_.clear();
        return read;
      }
    }
    size_t from = static_cast<size_t>(offset - window_start_);
    if (from < window_.size()) bytes->assign(window_, from, length);
    return succeeded();
  }

  void cut_to(uint64_t size) override {
    if (size >= written_) {
      if (size - written_ < pending_.size()) pending_.resize(static_cast<size_t>(size - written_));
      return;
    }
    // The bytes past it stay in the file until written over; nothing reads
    // them, since the end is here now.
    pending_.clear();
    written_ = size;
    window_.clear();
    window_start_ = 0;
  }

 private:
  static constexpr size_t kBlock = size_t{1} << 16;

  FileStatus write_pending() {
    if (pending_.empty()) return succeeded();
    ssize_t done = 0;
    size_t at = 0;
    while (at < pending_.size()) {
      done = ::pwrite(file_.get(), pending_.data() + at, pending_.size() - at,
                      static_cast<off_t>(written_ + at));
      if (done < 0 && errno == EINTR) continue;
      if (done < 0) return failure(shown_name_, errno);
      at += static_cast<size_t>(done);
    }
    written_ += pending_.size();
    pending_.clear();
    return succeeded();
  }

  FileStatus read_into(uint64_t offset, size_t length, std::string* bytes) {
    bytes->resize(length);
    size_t got = 0;
    while (got < length) {
      ssize_t read = ::pread(file_.get(), bytes->data() + got, length - got,
                             static_cast<off_t>(offset + got));
      if (read < 0 && errno == EINTR) continue;
      if (read < 0) {
        bytes->clear();
        return failure(shown_name_, errno);
      }
      if (read == 0) break;
      got += static_cast<size_t>(read);
    }
    bytes->resize(got);
    return succeeded();
  }

  std::string shown_name_;
  Descriptor file_;
  uint64_t written_ = 0;
  std::string pending_;
  std::string window_;
  uint64_t window_start_ = 0;
};

}  // namespace

std::unique_ptr<ScratchFile> held_scratch() { return std::make_unique<HeldScratch>(); }

FileResult<std::unique_ptr<ScratchFile>> Files::open_scratch() { return held_scratch(); }

FileResult<std::unique_ptr<ScratchFile>> DiskFiles::open_scratch() {
  const char* folder = std::getenv("TMPDIR");
  std::string where = folder != nullptr && *folder != '\0' ? folder : "/tmp";
  std::string shown = "a scratch file in " + where;
  // Made without a name where the system can, so that nothing is left
  // behind even by a kill -9; else named for a moment and unlinked at once.
  int fd = -1;
#ifdef O_TMPFILE
  fd = ::open(where.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
#endif
  if (fd < 0) {
    std::string name = where + "/hexwend-XXXXXX";
    fd = ::mkstemp(name.data());
    if (fd < 0) return failure(shown, errno);
    ::unlink(name.c_str());
  }
  return std::make_unique<DiskScratch>(shown, Descriptor(fd));
}

FileResult<std::unique_ptr<OutputChannel>> Files::open_replacement(const std::string& name) {
  return std::make_unique<HeldReplacement>(*this, name);
}

FileResult<std::unique_ptr<OutputChannel>> DiskFiles::open_replacement(const std::string& name) {
  if (name.empty()) return FileError(kBadFileName, name);
  // A pipe or a device is written into, as replace_text would; anything
  // else that is no regular file is refused.
  struct stat status {};
  if (::stat(name.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
    if (!S_ISFIFO(status.st_mode) && !S_ISCHR(status.st_mode)) {
      return FileError(kBadFileName, name, not_a_file(status.st_mode));
    }
    return open_output(name, false);
  }
  std::string temporary;
  int fd = create_helper(folder_of(name), &temporary);
  if (fd < 0) return failure_to_open(name, errno);
  return std::make_unique<DiskReplacement>(name, std::move(temporary), Descriptor(fd));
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

std::vector<std::string> DiskFiles::names_in_folder(const std::string& folder) {
  std::vector<std::string> names;
  DIR* listing = ::opendir(folder_path(folder).c_str());
  if (listing == nullptr) return names;
  std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  while (const dirent* entry = ::readdir(listing)) {
    if (entry->d_name[0] == '.') continue;
    std::string path = prefix + entry->d_name;
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
      names.emplace_back(entry->d_name);
    }
  }
  ::closedir(listing);
  return names;
}

FileStatus DiskFiles::sync_folder(const std::string& name) {
  std::string folder = folder_path(folder_of(name));
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return failure(folder, errno);
  Descriptor listing(fd);
  // Some file systems cannot sync a folder at all; that is no fault of the save.
  if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) return failure(name, errno);
  return succeeded();
}

int DiskFiles::remove_stale_helpers(const std::string& folder) {
  DIR* listing = ::opendir(folder_path(folder).c_str());
  if (listing == nullptr) return 0;
  std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  std::vector<std::string> stale;
  while (const dirent* entry = ::readdir(listing)) {
    if (is_stale_helper(prefix, entry->d_name)) stale.push_back(prefix + entry->d_name);
  }
  ::closedir(listing);
  int removed = 0;
  for (const std::string& path : stale) removed += ::unlink(path.c_str()) == 0 ? 1 : 0;
  return removed;
}

bool lock_folder_for_run(const std::string& folder, std::string* problem) {
  int fd = ::open(folder_path(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;  // held until the process ends
  int error_number = errno;
  ::close(fd);
  if (error_number != EWOULDBLOCK) return true;
  *problem = "another game is running in this world folder (its autosave and journey log "
             "are in use): end it first, or play in another folder";
  return false;
}

}  // namespace hexwend
