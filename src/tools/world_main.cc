// hexwend-world: the tools for making and checking a world. Hands its
// arguments to the command table and prints what the command reports.
#include <cstdio>
#include <string>
#include <vector>

#include "console/files.h"
#include "tools/world_commands.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  DiskFiles files;
  std::string out;
  std::string err;
  int status = run_world_command(arguments, files, &out, &err);
  std::fputs(out.c_str(), stdout);
  std::fputs(err.c_str(), stderr);
  return status;
}
