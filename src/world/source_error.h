#ifndef HEXWEND_TOOLS_SOURCE_ERROR_H_
#define HEXWEND_TOOLS_SOURCE_ERROR_H_

#include <string>
#include <vector>

#include "console/file_error.h"

namespace hexwend {

// Why a line of a file the world tools read was refused, in the form
// "file:line: reason" that editors jump to.
struct SourceError {
  std::string file;
  int line = 0;
  std::string reason;

  // Printable, whatever bytes the file's name or the reason hold.
  std::string text() const {
    return printable(file) + ":" + std::to_string(line) + ": " + printable(reason);
  }
};

using SourceErrors = std::vector<SourceError>;

}  // namespace hexwend

#endif  // HEXWEND_TOOLS_SOURCE_ERROR_H_
