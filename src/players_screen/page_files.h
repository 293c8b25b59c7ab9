#ifndef HEXWEND_PLAYERS_SCREEN_PAGE_FILES_H_
#define HEXWEND_PLAYERS_SCREEN_PAGE_FILES_H_

#include <string_view>

namespace hexwend {

// The players' page, built into the program: the page itself, its style and
// its script, each served at a path of its own so that the page's content
// policy can allow only what comes from the game. The script fills the page
// by text, never by markup, so no text of the world can become markup.
struct PageFile {
  std::string_view path;
  std::string_view content_type;
  std::string_view text;
};

// The page file served at the path, or null: a fixed table, never a name
// looked up on the disk.
const PageFile* page_file(std::string_view path);

}  // namespace hexwend

#endif  // HEXWEND_PLAYERS_SCREEN_PAGE_FILES_H_
