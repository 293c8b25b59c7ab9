#ifndef HEXWEND_WORLD_WORLD_FOLDER_H_
#define HEXWEND_WORLD_WORLD_FOLDER_H_

#include <string>

namespace hexwend {

// The folder a game is played in. Every file of a game is named relative to
// the current folder, so playing a world elsewhere is entering its folder
// first; each function returns what went wrong as one line, or "" when done.

// Whether `folder` holds a world to play: its map and terrain files.
bool holds_world(const std::string& folder);

// Makes `folder` the current folder, when it holds a world to play (its map
// and terrain files).
std::string enter_world(const std::string& folder);

// Copies every file of the world in `from` into `folder`, a new or empty
// folder (made when missing), so a campaign starts on its own copy. A copy
// that fails leaves no half world behind.
std::string copy_world(const std::string& from, const std::string& folder);

// The sample world installed with the program: share/hexwend/world beside
// the bin folder the running program lies in.
std::string installed_sample_world();

}  // namespace hexwend

#endif  // HEXWEND_WORLD_WORLD_FOLDER_H_
