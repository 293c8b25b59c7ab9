/*
 * Builds record lines in a string: record_line passes the items in order to add_record_item, which
 * picks the written form by the item's type.
 */
#include "console/text_file.h"

#include "console/number_text.h"

namespace hexwend {

void add_record_item(std::string& line, const RecordItem& item) {
  // An empty text still writes its two quotes, so the item after it gets its comma.
  if (!line.empty()) line += ',';
  if (const auto* text = std::get_if<std::string>(&item)) {
    line += '"';
    line += *text;
    line += '"';
  } else if (const auto* single = std::get_if<float>(&item)) {
    append_bare_single_text(line, *single);
  } else {
    append_bare_integer_text(line, std::get<int>(item));
  }
}

std::string record_line(const std::vector<RecordItem>& items) {
  std::string line;
  line.reserve(128);  // a saved game's line, in one allocation
  for (const RecordItem& item : items) add_record_item(line, item);
  line += "\r\n";
  return line;
}

}  // namespace hexwend
