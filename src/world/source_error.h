#ifndef HEXWEND_WORLD_SOURCE_ERROR_H_
#define HEXWEND_WORLD_SOURCE_ERROR_H_

#include <string>
#include <vector>

#include "console/file_error.h"

namespace hexwend {

// A problem in a file: the one type that every reader of a world file (and
// of the files a run wrote) gives its refused lines in. The line is counted
// from 1; a problem of the file as a whole, such as a hex of the map whose
// code the terrain file cannot serve, has line 0.
struct SourceError {
  std::string file;
  int line = 0;
  std::string reason;

  // "file:line: reason", the form editors jump to; printable, whatever bytes
  // the file's name or the reason hold.
  std::string text() const {
    return printable(file) + ":" + std::to_string(line) + ": " + printable(reason);
  }
  // "line 3: reason", as the detail of an error that names the file already
  // ("Bad events file: EVENTS.DAT (line 3: ...)"); just the reason for a
  // problem of the whole file.
  std::string within_file() const {
    return line > 0 ? "line " + std::to_string(line) + ": " + reason : reason;
  }
};

using SourceErrors = std::vector<SourceError>;

}  // namespace hexwend

#endif  // HEXWEND_WORLD_SOURCE_ERROR_H_
