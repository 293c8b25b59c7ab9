// make_tiny_world: writes the tiny fixture world of the journey tests into
// the folder named (tests/worlds/tiny), from its one generator.
#include <cstdio>
#include <string>

#include "console/file_error.h"
#include "console/files.h"
#include "testing/tiny_world.h"

using namespace hexwend;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_tiny_world FOLDER\n");
    return 2;
  }
  DiskFiles files;
  for (const auto& [name, bytes] : tiny_world_files()) {
    FileStatus written = files.replace_text(std::string(argv[1]) + "/" + name, bytes);
    if (!written) {
      std::fprintf(stderr, "make_tiny_world: %s\n", written.problem().message().c_str());
      return 1;
    }
  }
  return 0;
}
