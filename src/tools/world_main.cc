// hexwend-world: the tools for making and checking a world. Hands its
// arguments to the command table and prints what the command reports, each
// complaint under the tool's name.
#include <cstdio>
#include <string>
#include <vector>

#include "console/files.h"
#include "tools/error_prefix.h"
#include "tools/world_commands.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  DiskFiles files;
  std::string out;
  std::string err;
  int status = run_world_command(arguments, files, &out, &err);
  // Compiled files are bytes, not text: a terrain record may hold a zero byte.
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fputs(with_prefix(err, "hexwend-world: ").c_str(), stderr);
  return status;
}
