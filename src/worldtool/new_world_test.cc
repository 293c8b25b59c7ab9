#include "worldtool/new_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/file_error.h"
#include "testing/memory_files.h"
#include "world/world_words.h"
#include "worldtool/world_commands.h"

namespace hexwend {

namespace {

TEST(NewWorld, TheFoldersNameNamesTheWorld) {
  const std::pair<std::string, std::string> cases[] = {
      {"tern", "Tern"},
      {"worlds/isle_of-tern/", "Isle of tern"},
      {".", "Newland"},
      {"/", "Newland"},
      {std::string(50, 'x'), "X" + std::string(kLongestWorldName - 1, 'x')},
      {"caf\xC3\xA9", "Caf"},
  };
  for (const auto& [folder, name] : cases) EXPECT_EQ(world_name_for_folder(folder), name) << folder;
}

TEST(NewWorld, RefusesAFolderItCannotMake) {
  // The disk's own folders are tested with the disk; here a failing write
  // stands for any of them and leaves nothing compiled behind.
  MemoryFiles files;
  files.failures["tern/map.src"] = kPermissionDenied;
  std::string out;
  std::string err;
  EXPECT_EQ(run_world_command({"new", "tern"}, files, &out, &err), kRefused);
  EXPECT_EQ(err, "Permission denied: tern/map.src\n");
  EXPECT_FALSE(files.exists("tern/MAP.DAT"));
}

}  // namespace

}  // namespace hexwend
