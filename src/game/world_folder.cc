/*
 * Finds, enters and copies world folders, where a world is a folder holding both the map file and
 * the terrain file. The functions that can fail return a message for the user, with "" for
 * success, and use the error_code forms of the filesystem calls to build it. A new game copies a
 * world first and enters the copy afterwards, since entering changes the working folder against
 * which relative paths are read.
 */
#include "game/world_folder.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "map/hex_map.h"
#include "map/terrain_file.h"

namespace fs = std::filesystem;

// Where the sample world is installed, from the folder of the programs; the
// build sets it from its install folders.
#ifndef HEXWEND_SAMPLE_WORLD_FROM_BIN
#define HEXWEND_SAMPLE_WORLD_FROM_BIN "../share/hexwend/world"
#endif

namespace {

std::string reason(const std::error_code& error) { return error.message(); }

// The first of the world's files that `folder` lacks, or "".
std::string missing_world_file(const fs::path& folder) {
  for (const char* name : {kMapFileName, kTerrainFileName}) {
    std::error_code error;
    // With an error_code, a path that is absent or cannot be examined counts as missing instead of
    // throwing.
    if (!fs::is_regular_file(folder / name, error)) return name;
  }
  return "";
}

}  // namespace

bool holds_world(const std::string& folder) { return missing_world_file(folder).empty(); }

std::string enter_world(const std::string& folder) {
  std::error_code error;
  fs::file_status status = fs::status(folder, error);
  // A failed status query also makes exists() false, so error needs no test of its own.
  if (!fs::exists(status)) return "no world folder " + folder;
  if (!fs::is_directory(status)) return folder + " is not a folder";
  if (chdir(folder.c_str()) != 0) {
    return "cannot enter " + folder + ": " + std::strerror(errno);
  }
  // Looks in "." because a relative folder name would no longer lead here after chdir().
  std::string missing = missing_world_file(".");
  if (!missing.empty()) return folder + " holds no world to play: " + missing + " is missing";
  return "";
}

std::string copy_world(const std::string& from, const std::string& folder) {
  std::error_code error;
  // The source is checked before the target is touched, so a wrong source leaves no new folder
  // behind.
  if (!missing_world_file(from).empty()) {
    return "no world to copy in " + from + ": " + missing_world_file(from) + " is missing";
  }
  // Stays false for an empty folder that was already there, which undo then leaves in place.
  bool made = false;
  if (fs::exists(folder, error)) {
    if (!fs::is_directory(folder, error)) return folder + " is not a folder";
    if (!fs::is_empty(folder, error)) {
      return folder + " is not empty; play the world in it with --world " + folder;
    }
  } else {
    made = fs::create_directories(folder, error);
    if (error) return "cannot make " + folder + ": " + reason(error);
  }
  std::vector<fs::path> copied;
  auto undo = [&](const std::string& problem) {
    std::error_code ignored;
    // Files go before the folder, because fs::remove() deletes a directory only when it is empty.
    for (const fs::path& file : copied) fs::remove(file, ignored);
    if (made) fs::remove(folder, ignored);
    return problem;
  };
  for (fs::directory_iterator entry(from, error), end; !error && entry != end;
       entry.increment(error)) {
    // Subfolders and other entries that are not regular files are left out of the copy.
    if (!entry->is_regular_file(error)) continue;
    fs::path target = fs::path(folder) / entry->path().filename();
    // Noted before the copy: one that fails halfway (a full disk) leaves
    // part of the file behind, which must go too.
    copied.push_back(target);
    fs::copy_file(entry->path(), target, error);
    if (error) return undo("cannot copy " + entry->path().string() + " to " + folder + ": " + reason(error));
  }
  // A failed increment ends the loop through its condition, so the reading error is picked up
  // here.
  if (error) return undo("cannot read " + from + ": " + reason(error));
  return "";
}

std::string installed_sample_world() {
  std::error_code error;
  // On Linux this link names the running program's file, whatever the working folder or the way it
  // was started.
  fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) return "";
  // With the default path, /usr/bin/hexwend gives /usr/share/hexwend/world. The path is worked out
  // as text only; whether a world is there is for the caller to ask.
  return (program.parent_path() / HEXWEND_SAMPLE_WORLD_FROM_BIN).lexically_normal().string();
}
