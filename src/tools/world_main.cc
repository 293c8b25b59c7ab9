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
  // Written by length, so that nothing is cut short at a NUL byte.
  bool written = std::fwrite(out.data(), 1, out.size(), stdout) == out.size();
  written = std::fflush(stdout) == 0 && written;
  std::fwrite(err.data(), 1, err.size(), stderr);
  if (!written) {
    std::fputs("hexwend-world: the output could not be written\n", stderr);
    return status == 0 ? 1 : status;
  }
  return status;
}
