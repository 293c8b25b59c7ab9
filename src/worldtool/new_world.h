#ifndef HEXWEND_WORLDTOOL_NEW_WORLD_H_
#define HEXWEND_WORLDTOOL_NEW_WORLD_H_

#include <string>
#include <utility>
#include <vector>

namespace hexwend {

// The files of a starting world that plays at once and is easy to grow: a
// small island drawn on a fill of deep sea, the usual terrains, one town that
// offers jobs with its harbour and landings, a few hooks, and a description
// naming the world, its example hex (the town) and its calendar words, all
// but the name left as notes to change.
struct NewWorldFile {
  std::string name;
  std::string text;
};

// The sources and hand-written files of a world called `world_name`; the
// map and terrain files are compiled from the two sources.
std::vector<NewWorldFile> new_world_files(const std::string& world_name);

// A world's name made from the name of its folder ("tern/" gives "Tern"),
// cut to the title's width; "Newland" when the folder names nothing usable.
std::string world_name_for_folder(const std::string& folder);

}  // namespace hexwend

#endif  // HEXWEND_WORLDTOOL_NEW_WORLD_H_
