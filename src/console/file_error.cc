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
