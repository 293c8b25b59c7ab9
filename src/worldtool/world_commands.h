#ifndef HEXWEND_WORLDTOOL_WORLD_COMMANDS_H_
#define HEXWEND_WORLDTOOL_WORLD_COMMANDS_H_

#include <string>
#include <vector>

#include "console/files.h"

namespace hexwend {

// The commands of hexwend-world, each taking its arguments after the
// command's name, writing what it reports to *out and its complaints to *err,
// and returning the exit status: 0 done, 1 input refused, 2 usage error.
inline constexpr int kDone = 0;
inline constexpr int kRefused = 1;
inline constexpr int kUsageError = 2;

int run_world_command(const std::vector<std::string>& arguments, Files& files, std::string* out,
                      std::string* err);

}  // namespace hexwend

#endif  // HEXWEND_WORLDTOOL_WORLD_COMMANDS_H_
