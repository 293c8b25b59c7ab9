/*
 * Splits the messages at newlines and writes each line back with the prefix at its start.
 */
#include "app/error_prefix.h"

namespace hexwend {

std::string with_prefix(std::string_view messages, std::string_view prefix) {
  std::string result;
  while (!messages.empty()) {
    size_t end = messages.find('\n');
    std::string_view line = messages.substr(0, end);
    if (line.substr(0, prefix.size()) != prefix) result += prefix;
    result += line;
    result += '\n';
    // A last line without a newline empties messages, which ends the loop.
    messages = end == std::string_view::npos ? std::string_view() : messages.substr(end + 1);
  }
  return result;
}

}  // namespace hexwend
