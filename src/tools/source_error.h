#ifndef HEXWEND_TOOLS_SOURCE_ERROR_H_
#define HEXWEND_TOOLS_SOURCE_ERROR_H_

#include <string>
#include <vector>

// Why a line of a file the world tools read was refused, in the form
// "file:line: reason" that editors jump to.
struct SourceError {
  std::string file;
  int line = 0;
  std::string reason;

  std::string text() const { return file + ":" + std::to_string(line) + ": " + reason; }
};

using SourceErrors = std::vector<SourceError>;

#endif  // HEXWEND_TOOLS_SOURCE_ERROR_H_
