#ifndef HEXWEND_CONSOLE_TEXT_FILE_H_
#define HEXWEND_CONSOLE_TEXT_FILE_H_

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "console/files.h"
#include "console/print_cursor.h"
#include "console/text_buffer.h"

namespace hexwend {

// Printing into an open text file: the screen's rules without a width, so a
// line is never broken, and every line ends with carriage return and line feed.
// The printed items are gathered and given to the channel in one piece by
// hand_over, which the owner calls before it flushes or closes the channel.
class TextFile final : public PrintCursor {
 public:
  // `room` is the space a former file gathered in and gave back, so that a
  // file opened each day need not grow its own again.
  explicit TextFile(OutputChannel& channel, TextBuffer room = {})
      : PrintCursor(0), channel_(channel), pending_(std::move(room)) {
    pending_.clear();
    gather_into(pending_, kLineEnd);
  }

  // Writes what was printed since the last hand-over to the channel.
  FileStatus hand_over() {
    if (pending_.empty()) return succeeded();
    FileStatus written = channel_.write(pending_.view());
    pending_.clear();
    return written;
  }
  // The same, and the channel flushed, in one call to it.
  FileStatus hand_over_and_flush() {
    FileStatus written = channel_.write_and_flush(pending_.view());
    pending_.clear();
    return written;
  }
  // The space the file gathered in, for the next file; nothing in it counts.
  TextBuffer give_back_room() { return std::move(pending_); }

 protected:
  void put(std::string_view text) override { pending_.append(text); }
  void put_new_line() override { pending_.append(kLineEnd); }

 private:
  static constexpr std::string_view kLineEnd = "\r\n";

  OutputChannel& channel_;
  TextBuffer pending_;
};

// One item of a record line: a text, a single, or a 16-bit whole number.
using RecordItem = std::variant<std::string, float, int>;

// The items written one after another, separated by single commas: texts
// between double quotes, numbers without their spaces; the line ends with
// carriage return and line feed.
std::string record_line(const std::vector<RecordItem>& items);
// Adds one item to a record line being built (after a comma, unless the line
// is still empty), for a line made item by item.
void add_record_item(std::string& line, const RecordItem& item);

}  // namespace hexwend

#endif  // HEXWEND_CONSOLE_TEXT_FILE_H_
