#ifndef HEXWEND_CONSOLE_FILES_H_
#define HEXWEND_CONSOLE_FILES_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/file_error.h"
#include "console/file_result.h"

namespace hexwend {

// Every file the game touches goes through these interfaces, so tests can run
// on files held in memory.
//
// An operation that may fail gives back a FileResult (a value or the
// FileError that stopped it) or a FileStatus (success or that FileError);
// none of them throws for a failing disk or file. A caller that can play on
// looks at the result and reports its problem; one whose run ends with the
// failure turns the result into the run-ending exception with or_end_run().
// Exceptions are left for what ends the run.

// A file open for writing or appending (the transcript on channel 1).
class OutputChannel {
 public:
  virtual ~OutputChannel() = default;
  virtual FileStatus write(std::string_view text) = 0;
  // Hands everything written so far to the system, so that it is on disk
  // however the run ends from now on.
  virtual FileStatus flush() = 0;
  // The same as write and then flush, for a channel that can hand the text
  // over without holding a copy of it first.
  virtual FileStatus write_and_flush(std::string_view text) {
    if (FileStatus written = write(text); !written) return written;
    return flush();
  }
  // Flushes and asks the disk to keep it, so that it outlasts a power cut.
  virtual FileStatus sync() { return flush(); }
  // Flushes and closes; a failure to write the last of it is reported here.
  virtual FileStatus close() = 0;
};

// A file of fixed-length records numbered from 1 (the terrain file, channel 4).
class RecordChannel {
 public:
  virtual ~RecordChannel() = default;
  // The bytes of record n (1 or more), or nothing past the last record.
  virtual std::optional<std::string> read(long n) = 0;
  virtual long size_in_bytes() const = 0;
};

// A text file read one line at a time, so that a file of any size costs only
// its longest line.
class LineChannel {
 public:
  virtual ~LineChannel() = default;
  // The next line into *line, with its line end when it has one; false at the
  // end of the file. A line longer than `longest` bytes is refused.
  virtual FileResult<bool> next_line(std::string* line, size_t longest) = 0;
};

// A file of the program's own, without a name, for what a reader sets aside
// as it passes through a long input and reads again later, so that memory
// holds none of it. It goes when it is let go, however the run ends.
class ScratchFile {
 public:
  virtual ~ScratchFile() = default;
  // Adds the bytes at the end; returns where they begin.
  virtual FileResult<uint64_t> append(std::string_view bytes) = 0;
  // The `length` bytes from `offset` on into *bytes; fewer past the end.
  virtual FileStatus read_at(uint64_t offset, size_t length, std::string* bytes) = 0;
  // Drops everything from `size` on: the next bytes added begin there.
  virtual void cut_to(uint64_t size) = 0;
};

// A scratch file held in memory.
std::unique_ptr<ScratchFile> held_scratch();

// The most a text file read whole may hold: far more than any map, source or
// saved game, and still a size that memory holds with ease.
inline constexpr size_t kLargestTextFile = size_t{16} << 20;

// Where two names lead to the same file.
struct FileIdentity {
  unsigned long long device = 0;
  unsigned long long inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

// A regular file kept open to be rewritten where it lies, without the
// helper file and the rename of replace_text: the cheap way to keep a small
// file current many times a second. A write torn by a power cut or a kill
// leaves a mix of old and new bytes, so whoever uses it keeps a second copy.
class InPlaceFile {
 public:
  virtual ~InPlaceFile() = default;
  // Writes contents from the first byte on and cuts off what an earlier,
  // longer text left after it.
  virtual FileStatus rewrite(std::string_view contents) = 0;
  // The bytes in the file now.
  virtual size_t size() const = 0;
  // Whether the file still has a name: false once it was removed, or
  // replaced by a rename over it (then its writes would reach no one).
  virtual bool still_named() const = 0;
};

class Files {
 public:
  virtual ~Files() = default;
  // Opens a text file for reading, takes all of it and closes it. Only a
  // regular file is read (a folder, a pipe or a device could block or never
  // end), and one larger than `largest` bytes is refused without being read on.
  FileResult<std::string> read_text(const std::string& name, size_t largest = kLargestTextFile) {
    return read_text_within(name, largest);
  }
  virtual FileResult<std::unique_ptr<LineChannel>> open_lines(const std::string& name) = 0;
  // The file a name leads to, or nothing when there is none.
  virtual std::optional<FileIdentity> identity(const std::string& name) = 0;
  // Makes a folder for new files; one that is already there must be empty.
  // Files held in memory need none: their names only begin with the folder.
  virtual FileStatus make_folder(const std::string& /*name*/) { return succeeded(); }
  // Takes away a file, or an empty folder, that a failed command made, so
  // that nothing half written is left; one already gone is no failure.
  virtual FileStatus remove(const std::string& name) = 0;
  // Creates or empties the file.
  virtual FileResult<std::unique_ptr<OutputChannel>> open_write(const std::string& name) = 0;
  // Creates the file if missing, else writes at its end.
  virtual FileResult<std::unique_ptr<OutputChannel>> open_append(const std::string& name) = 0;
  // Writes the whole file beside the old one and renames it into place, so a
  // failure halfway leaves any older file of that name as it was. A name
  // that leads to a pipe or a character device is written into instead, and
  // one that leads to a folder, a disk or a socket refused: only a regular
  // file is ever replaced.
  virtual FileStatus replace_text(const std::string& name, std::string_view contents) = 0;
  // Opens a regular file that is there to be rewritten in place; nothing
  // where the name leads to no regular file, or where files cannot be kept
  // open so (then replace_text is the way).
  virtual std::unique_ptr<InPlaceFile> open_in_place(const std::string& /*name*/) {
    return nullptr;
  }
  // A new scratch file. Here it is held in memory; the disk's is a file
  // without a name in the folder for temporary files.
  virtual FileResult<std::unique_ptr<ScratchFile>> open_scratch();
  // Opens a file to write that replaces the one of that name only once it
  // is whole, as replace_text does: close() puts it in place, and one let
  // go unclosed (a failure on the way) leaves any older file as it was.
  // Here what is written is held until the close hands it to
  // replace_text; the disk's files write it beside the old file as it comes.
  virtual FileResult<std::unique_ptr<OutputChannel>> open_replacement(const std::string& name);
  // Only the first `most_records` records can ever be asked for, so no more
  // than those are read, however large the file.
  virtual FileResult<std::unique_ptr<RecordChannel>> open_records(const std::string& name,
                                                                  size_t record_length,
                                                                  size_t most_records) = 0;
  // Whether the file ends part-way through a line (a write torn by an earlier
  // fault); false for an empty or missing file, or one that cannot be read.
  virtual bool ends_mid_line(const std::string& name) = 0;
  // The names of the regular files in a folder ("" for the current one),
  // without the folder; hidden files left out, in no given order.
  virtual std::vector<std::string> names_in_folder(const std::string& /*folder*/) { return {}; }
  // Asks the disk to keep the folder's list of names as it stands, so that a
  // file renamed into it outlasts a power cut under its new name.
  virtual FileStatus sync_folder(const std::string& /*name*/) { return succeeded(); }
  // Removes the helper files a save left in the folder when its program
  // died before renaming them (kill -9, a power cut): only those whose
  // program is gone. Returns how many were removed.
  virtual int remove_stale_helpers(const std::string& /*folder*/) { return 0; }

 protected:
  virtual FileResult<std::string> read_text_within(const std::string& name, size_t largest) = 0;
};

// The files of the current directory, through the C library.
class DiskFiles : public Files {
 public:
  FileResult<std::unique_ptr<LineChannel>> open_lines(const std::string& name) override;
  std::optional<FileIdentity> identity(const std::string& name) override;
  FileStatus make_folder(const std::string& name) override;
  FileStatus remove(const std::string& name) override;
  FileResult<std::unique_ptr<OutputChannel>> open_write(const std::string& name) override;
  FileResult<std::unique_ptr<OutputChannel>> open_append(const std::string& name) override;
  FileStatus replace_text(const std::string& name, std::string_view contents) override;
  FileResult<std::unique_ptr<OutputChannel>> open_replacement(const std::string& name) override;
  FileResult<std::unique_ptr<ScratchFile>> open_scratch() override;
  std::unique_ptr<InPlaceFile> open_in_place(const std::string& name) override;
  FileResult<std::unique_ptr<RecordChannel>> open_records(const std::string& name,
                                                          size_t record_length,
                                                          size_t most_records) override;
  bool ends_mid_line(const std::string& name) override;
  std::vector<std::string> names_in_folder(const std::string& folder) override;
  FileStatus sync_folder(const std::string& name) override;
  int remove_stale_helpers(const std::string& folder) override;

 protected:
  FileResult<std::string> read_text_within(const std::string& name, size_t largest) override;
};

// Holds the folder (".", the world folder) for this process alone until it
// ends, so that a second game in the same folder cannot write over the first
// one's autosave and journey log. Returns false, with the reason in
// *problem, when another process holds it; a folder that cannot be locked
// at all (a file system without locks) is let through.
bool lock_folder_for_run(const std::string& folder, std::string* problem);

}  // namespace hexwend

#endif  // HEXWEND_CONSOLE_FILES_H_
