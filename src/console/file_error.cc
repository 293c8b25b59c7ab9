#include "console/file_error.h"

#include <cerrno>

FileError::FileError(std::string name, std::string file, std::string detail)
    : std::runtime_error(name + ": " + file),
      name_(std::move(name)),
      file_(std::move(file)),
      detail_(std::move(detail)) {}

std::string FileError::message() const {
  std::string text = name_ + ": " + file_;
  if (!detail_.empty()) text += " (" + detail_ + ")";
  return text;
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
  static const char kDigits[] = "0123456789ABCDEF";
  std::string shown;
  for (size_t i = 0; i < item.size() && i < kShownItemLength; ++i) {
    auto byte = static_cast<unsigned char>(item[i]);
    if (byte >= 32 && byte <= 126) {
      shown += item[i];
    } else {
      shown += "\\x";
      shown += kDigits[byte >> 4];
      shown += kDigits[byte & 0xF];
    }
  }
  if (item.size() > kShownItemLength) shown += "...";
  return shown;
}
