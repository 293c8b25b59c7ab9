#ifndef HEXWEND_WORLDTOOL_PLAN_COMMAND_H_
#define HEXWEND_WORLDTOOL_PLAN_COMMAND_H_

#include <map>
#include <string>

#include "console/files.h"

namespace hexwend {

// hexwend-world plan WORLD --from 'COLUMN DIAGONAL' --route 'DIRECTIONS' [...]:
// plays the route many times and prints what a party should expect. The
// options map holds each option given with its value ("" for a switch).
// Returns the tool's status: 0 done, 1 a start or route the map cannot take
// (or a world that cannot be read), 2 a usage error.
int run_plan_command(const std::string& folder, const std::map<std::string, std::string>& options,
                     Files& files, std::string* out, std::string* err);

}  // namespace hexwend

#endif  // HEXWEND_WORLDTOOL_PLAN_COMMAND_H_
