/*
 * Turns failed file operations into messages for the player. A FileError keeps its texts raw, and
 * message() escapes the file and the detail through printable() only when asked. shown_item()
 * escapes more strictly, bytes above 126 included, and cuts long items.
 */
#include "console/file_error.h"

#include <cerrno>

namespace hexwend {

// The base is built first, so what() gets copies of name and file before the moves below empty
// them.
FileError::FileError(std::string name, std::string file, std::string detail)
    : std::runtime_error(name + ": " + file),
      name_(std::move(name)),
      file_(std::move(file)),
      detail_(std::move(detail)) {}

std::string FileError::message() const {
  std::string text = name_ + ": " + printable(file_);
  if (!detail_.empty()) text += " (" + printable(detail_) + ")";
  return text;
}

namespace {

const char kDigits[] = "0123456789ABCDEF";

void append_escaped(std::string& text, unsigned char byte) {
  text += "\\x";
  text += kDigits[byte >> 4];
  text += kDigits[byte & 0xF];
}

std::string in_bytes(size_t bytes) {
  // Only whole MiB are shortened: 16777216 gives "16 MiB", 65536 stays "65536 bytes".
  if (bytes >= (size_t{1} << 20) && bytes % (size_t{1} << 20) == 0) {
    return std::to_string(bytes >> 20) + " MiB";
  }
  return std::to_string(bytes) + " bytes";
}

}  // namespace

std::string too_large(size_t largest) { return "more than " + in_bytes(largest); }

std::string line_too_long(size_t longest) {
  return "a line of more than " + in_bytes(longest);
}

std::string printable(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (char c : text) {
    // Where char is signed, a UTF-8 byte would be negative and pass the test for control bytes.
    auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) {
      append_escaped(shown, byte);
    } else {
      shown += c;
    }
  }
  return shown;
}

std::string FileError::name_for_errno(int error_number) {
  switch (error_number) {
    case ENOENT: return kFileNotFound;
    case ENOTDIR: return kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return kPermissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return kDiskFull;
    case ENAMETOOLONG:
    case EINVAL:
    case EISDIR:
    case EILSEQ: return kBadFileName;
    default: return kDeviceIoError;
  }
}

std::string shown_item(std::string_view item) {
  std::string shown;
  // The limit counts bytes read, so 40 NUL bytes show as 160 characters.
  for (size_t i = 0; i < item.size() && i < kShownItemLength; ++i) {
    auto byte = static_cast<unsigned char>(item[i]);
    if (byte >= 32 && byte <= 126) {
      shown += item[i];
    } else {
      append_escaped(shown, byte);
    }
  }
  if (item.size() > kShownItemLength) shown += "...";
  return shown;
}

}  // namespace hexwend
