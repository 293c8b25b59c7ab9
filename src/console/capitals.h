#ifndef HEXWEND_CONSOLE_CAPITALS_H_
#define HEXWEND_CONSOLE_CAPITALS_H_

#include <string>
#include <string_view>

// The text with its small letters a to z made capitals; every other byte is
// kept as it is, so answers compare the same whatever the terminal's locale.
inline std::string capitals(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

#endif  // HEXWEND_CONSOLE_CAPITALS_H_
