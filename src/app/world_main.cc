// hexwend-world: the tools for making and checking a world. Hands its
// arguments to the command table and prints what the command reports, each
// complaint under the tool's name.
#include <cstdio>
#include <string>
#include <vector>

#include "console/files.h"
#include "app/error_prefix.h"
#include "worldtool/world_commands.h"

using namespace hexwend;

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  DiskFiles files;
  std::string out;
  std::string err;
  int status = run_world_command(arguments, files, &out, &err);
  // Written by length, so that nothing is cut short at a NUL byte: compiled
  // files are bytes, not text, and a terrain record may hold a zero byte.
  bool written = std::fwrite(out.data(), 1, out.size(), stdout) == out.size();
  written = std::fflush(stdout) == 0 && written;
  std::string complaints = with_prefix(err, "hexwend-world: ");
  std::fwrite(complaints.data(), 1, complaints.size(), stderr);
  if (!written) {
    std::fputs("hexwend-world: the output could not be written\n", stderr);
    return status == 0 ? 1 : status;
  }
  return status;
}
