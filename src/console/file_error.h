#ifndef HEXWEND_CONSOLE_FILE_ERROR_H_
#define HEXWEND_CONSOLE_FILE_ERROR_H_

#include <stdexcept>
#include <string>
#include <string_view>

namespace hexwend {

// A failed file operation: the error's name in the words the referee knows
// ("File not found", "Input past end of file", ...), the file, and, where it
// helps, what exactly was wrong. Ends the run unless a caller can recover.
class FileError : public std::runtime_error {
 public:
  FileError(std::string name, std::string file, std::string detail = "");

  const std::string& name() const { return name_; }
  const std::string& file() const { return file_; }
  const std::string& detail() const { return detail_; }
  // "File not found: MAP.DAT", with the detail after it where there is one;
  // both printable.
  std::string message() const;

  // The error's name for an errno value left by a failed open, read or write.
  static std::string name_for_errno(int error_number);

 private:
  std::string name_;
  std::string file_;
  std::string detail_;
};

// An item of a file as a message quotes it: a byte that would not print as a
// character of its own is written \xHH, and an item longer than kShownItemLength
// characters shows its beginning and "...", so that a file of NUL bytes or a
// megabyte with no separator still ends the run with one short, readable line.
inline constexpr size_t kShownItemLength = 40;
std::string shown_item(std::string_view item);

inline constexpr const char* kFileNotFound = "File not found";
inline constexpr const char* kPathNotFound = "Path not found";
inline constexpr const char* kBadFileName = "Bad file name";
inline constexpr const char* kDiskFull = "Disk full";
inline constexpr const char* kPermissionDenied = "Permission denied";
inline constexpr const char* kDeviceIoError = "Device I/O error";
inline constexpr const char* kInputPastEnd = "Input past end of file";
inline constexpr const char* kBadRecordNumber = "Bad record number";
// A terrain file whose size is not a whole number of records.
inline constexpr const char* kBadRecordLength = "Bad record length";
// A hand-edited file holding a text where a number belongs, or a number too
// large for its field.
inline constexpr const char* kTypeMismatch = "Type mismatch";
inline constexpr const char* kOverflow = "Overflow";
// A file larger than the game ever reads of it, and a line longer than any
// the game keeps: refused before they can fill the memory.
inline constexpr const char* kFileTooLarge = "File too large";
inline constexpr const char* kStringTooLong = "String too long";
// What the game tells when the memory runs out.
inline constexpr const char* kOutOfMemory = "Out of memory";

// The details of those two refusals ("more than 16 MiB", "a line of more
// than 65536 bytes").
std::string too_large(size_t largest);
std::string line_too_long(size_t longest);

// A text for a message, with every control byte written \xHH, so that a file
// name holding an escape sequence or a NUL byte cannot upset the terminal or
// cut the message short; other bytes (the letters of UTF-8 names) stay.
std::string printable(std::string_view text);

// A name that must be a new world's folder and is a file; and a folder for a
// new world that already holds files.
inline constexpr const char* kNotAFile = "Not a file";
inline constexpr const char* kFolderNotEmpty = "Folder not empty";

// Input has ended (a closed pipe, Ctrl-D): the run stops quietly.
struct InputEnded {};

}  // namespace hexwend

#endif  // HEXWEND_CONSOLE_FILE_ERROR_H_
