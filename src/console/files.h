#ifndef HEXWEND_CONSOLE_FILES_H_
#define HEXWEND_CONSOLE_FILES_H_

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "console/file_error.h"

// Every file the game touches goes through these interfaces, so tests can run
// on files held in memory. Failures throw FileError.

// A file open for writing or appending (the transcript on channel 1).
class OutputChannel {
 public:
  virtual ~OutputChannel() = default;
  virtual void write(std::string_view text) = 0;
  // Hands everything written so far to the system, so that it is on disk
  // however the run ends from now on.
  virtual void flush() = 0;
  // Flushes and closes; a failure to write the last of it is reported here.
  virtual void close() = 0;
};

// A file of fixed-length records numbered from 1 (the terrain file, channel 4).
class RecordChannel {
 public:
  virtual ~RecordChannel() = default;
  // The bytes of record n (1 or more), or nothing past the last record.
  virtual std::optional<std::string> read(long n) = 0;
  virtual long size_in_bytes() const = 0;
};

class Files {
 public:
  virtual ~Files() = default;
  // Opens a text file for reading, takes all of it and closes it.
  virtual std::string read_text(const std::string& name) = 0;
  // A small text file whole: one of more than `limit` bytes is refused
  // without being read on, and so is anything but a plain file (a folder, a
  // pipe, a device), which could block or never end.
  virtual std::string read_small_text(const std::string& name, size_t limit) {
    std::string text = read_text(name);
    if (text.size() > limit) throw FileError(kFileTooLarge, name, too_large_detail(limit));
    return text;
  }
  // Makes a folder for new files; one that is already there must be empty.
  // Files held in memory need none: their names only begin with the folder.
  virtual void make_folder(const std::string& /*name*/) {}
  // Creates or empties the file.
  virtual std::unique_ptr<OutputChannel> open_write(const std::string& name) = 0;
  // Creates the file if missing, else writes at its end.
  virtual std::unique_ptr<OutputChannel> open_append(const std::string& name) = 0;
  // Writes the whole file beside the old one and renames it into place, so a
  // failure halfway leaves any older file of that name as it was.
  virtual void replace_text(const std::string& name, std::string_view contents) = 0;
  virtual std::unique_ptr<RecordChannel> open_records(const std::string& name,
                                                      size_t record_length) = 0;
  // Whether the file ends part-way through a line (a write torn by an earlier
  // fault); false for an empty or missing file, or one that cannot be read.
  virtual bool ends_mid_line(const std::string& name) = 0;
};

// The files of the current directory, through the C library.
class DiskFiles : public Files {
 public:
  std::string read_text(const std::string& name) override;
  std::string read_small_text(const std::string& name, size_t limit) override;
  void make_folder(const std::string& name) override;
  std::unique_ptr<OutputChannel> open_write(const std::string& name) override;
  std::unique_ptr<OutputChannel> open_append(const std::string& name) override;
  void replace_text(const std::string& name, std::string_view contents) override;
  std::unique_ptr<RecordChannel> open_records(const std::string& name,
                                              size_t record_length) override;
  bool ends_mid_line(const std::string& name) override;
};

#endif  // HEXWEND_CONSOLE_FILES_H_
