#include "app/players_screen_loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>
#include <vector>

#ifndef HEXWEND_MODULES_FROM_BIN
#define HEXWEND_MODULES_FROM_BIN "../lib/hexwend/modules"
#endif

namespace hexwend {

namespace {

namespace fs = std::filesystem;

// Only the program's own places are searched, never the current folder or
// a path from the environment: the module runs with the game's rights.
std::vector<fs::path> module_places() {
  std::error_code error;
  fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) return {};
  fs::path folder = program.parent_path();
  return {folder / kPlayersScreenModuleName,
          (folder / HEXWEND_MODULES_FROM_BIN / kPlayersScreenModuleName).lexically_normal()};
}

}  // namespace

std::unique_ptr<PlayersScreenModule> load_players_screen(const std::string& host, int port,
                                                         std::string& problem) {
  for (const fs::path& place : module_places()) {
    std::error_code error;
    if (!fs::is_regular_file(place, error)) continue;
    // Kept loaded to the end of the run: the server's threads run its code.
    void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
      const char* reason = dlerror();
      problem = std::string("The players' screen cannot be loaded: ") +
                (reason != nullptr ? reason : place.string());
      return nullptr;
    }
    auto start = reinterpret_cast<StartPlayersScreen>(dlsym(module, kStartPlayersScreenSymbol));
    if (start == nullptr) {
      problem = "The players' screen cannot be loaded: " + place.string() + " is not its module";
      return nullptr;
    }
    return std::unique_ptr<PlayersScreenModule>(start(host, port, problem));
  }
  problem = std::string("The players' screen is not installed beside the program (") +
            kPlayersScreenModuleName + ")";
  return nullptr;
}

}  // namespace hexwend
