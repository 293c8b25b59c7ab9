#ifndef HEXWEND_CONSOLE_FILES_H_
#define HEXWEND_CONSOLE_FILES_H_

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Every file the game touches goes through these interfaces, so tests can run
// on files held in memory. Failures throw FileError.

// A file open for writing or appending (the transcript on channel 1).
class OutputChannel {
 public:
  virtual ~OutputChannel() = default;
  virtual void write(std::string_view text) = 0;
  // Puts what was written on the disk now, for a file kept open while the
  // program waits for an answer.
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
  // Creates or empties the file.
  virtual std::unique_ptr<OutputChannel> open_write(const std::string& name) = 0;
  // Creates the file if missing, else writes at its end.
  virtual std::unique_ptr<OutputChannel> open_append(const std::string& name) = 0;
  // Writes the whole file beside the old one and renames it into place, so a
  // failure halfway leaves any older file of that name as it was.
  virtual void replace_text(const std::string& name, std::string_view contents) = 0;
  virtual std::unique_ptr<RecordChannel> open_records(const std::string& name,
                                                      size_t record_length) = 0;
};

// The files of the current directory, through the C library.
class DiskFiles : public Files {
 public:
  std::string read_text(const std::string& name) override;
  std::unique_ptr<OutputChannel> open_write(const std::string& name) override;
  std::unique_ptr<OutputChannel> open_append(const std::string& name) override;
  void replace_text(const std::string& name, std::string_view contents) override;
  std::unique_ptr<RecordChannel> open_records(const std::string& name,
                                              size_t record_length) override;
};

// Files held in memory, for tests. A name can be made to fail with an error.
class MemoryFiles : public Files {
 public:
  std::map<std::string, std::string> contents;
  // Operations on these names fail with the error name given.
  std::map<std::string, std::string> failures;
  int opens = 0;  // files opened so far, of any kind

  std::string read_text(const std::string& name) override;
  std::unique_ptr<OutputChannel> open_write(const std::string& name) override;
  std::unique_ptr<OutputChannel> open_append(const std::string& name) override;
  void replace_text(const std::string& name, std::string_view contents) override;
  std::unique_ptr<RecordChannel> open_records(const std::string& name,
                                              size_t record_length) override;
  bool exists(const std::string& name) const { return contents.count(name) != 0; }

 private:
  void check(const std::string& name);
};

#endif  // HEXWEND_CONSOLE_FILES_H_
