#ifndef HEXWEND_REFEREE_AUTOSAVE_COPIES_H_
#define HEXWEND_REFEREE_AUTOSAVE_COPIES_H_

#include <string>
#include <string_view>

#include "console/files.h"
#include "console/text_buffer.h"

namespace hexwend {

// Where nobody waits for the game, the autosave is rewritten in place each
// day instead of replaced through a helper file, which costs a rename and
// its write-back. A write in place can be torn (a power cut, a kill in the
// middle of it), so each day's text goes to two copies, one after the
// other: AUTOSAVE.GAM first, then its second copy, the hidden file
// .AUTOSAVE.GAM beside it. At any moment at most one of them is half
// written and the other is whole, and AUTOSAVE.GAM is never older than
// the second copy. Each copy ends with a check line,
//
//   "CHECK",212,"9f2c0e61d43a7b85"
//
// giving the number of bytes before it and their checksum, so that a load
// can tell a torn copy from a whole one; a saved game's reader stops
// before that line and never sees it.
inline constexpr const char* kCheckLineMark = "\"CHECK\",";

// The text with its check line after it; `padding` spaces before the check
// line's end make the whole as long as an earlier text in the same file,
// which then needs no cutting.
std::string with_check_line(std::string text, size_t padding = 0);
// The same, with the check line added to the end of `text` itself.
void add_check_line(std::string& text, size_t padding = 0);
void add_check_line(TextBuffer& text, size_t padding = 0);
// The length of a text of `text_size` bytes with its check line, unpadded.
size_t checked_size(size_t text_size);

enum class CopyCheck {
  kUnchecked,  // no check line: a saved game written otherwise, taken as it is
  kWhole,      // the check line holds for the bytes before it
  kTorn,       // a check line that does not hold, or none whole
};

// What the check line of a copy says. Bytes after the check line (an
// earlier, longer text that a crash kept from being cut off) do not count.
CopyCheck check_copy(std::string_view text);

// The second copy of a saved game's file: the same name in the same folder
// with a dot before it ("saves/.AUTOSAVE.GAM" for "saves/AUTOSAVE.GAM").
std::string second_copy_name(const std::string& name);

// The text of the named file as it was last written whole: `text` (read
// from `name`) unless its check line shows it torn and its second copy is
// whole. With neither whole, `text` is kept, for the reader to refuse.
std::string last_whole_text(Files& files, const std::string& name, std::string text,
                            size_t largest);

}  // namespace hexwend

#endif  // HEXWEND_REFEREE_AUTOSAVE_COPIES_H_
