#ifndef HEXWEND_CONSOLE_CAPITALS_H_
#define HEXWEND_CONSOLE_CAPITALS_H_

#include <string>
#include <string_view>

namespace hexwend {

// A small letter a to z made a capital; every other byte is kept as it is,
// so answers compare the same whatever the terminal's locale.
inline char capital(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The text with its small letters made capitals.
inline std::string capitals(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = capital(c);
  return result;
}

}  // namespace hexwend

#endif  // HEXWEND_CONSOLE_CAPITALS_H_
