// The yardstick for Hexwend's start-up: a program that does only the work
// start-up cannot avoid, reading the 147 x 98 terrain codes of MAP.DAT and
// asking the first question. The file is taken whole with one fread, the
// codes are read by a loop of digit arithmetic, and the question is written
// through std::cout, so that the program loads the same C++ runtime as the
// game. The benchmark sets the game beside it.
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

int main() {
  constexpr size_t kCodes = 147 * 98;
  std::FILE* file = std::fopen("MAP.DAT", "rb");
  if (file == nullptr) {
    std::fputs("read_map: cannot open MAP.DAT\n", stderr);
    return 1;
  }
  std::string text;
  if (std::fseek(file, 0, SEEK_END) == 0) {
    long size = std::ftell(file);
    if (size > 0) text.resize(static_cast<size_t>(size));
    std::rewind(file);
  }
  text.resize(std::fread(text.data(), 1, text.size(), file));
  std::fclose(file);

  // Any run of digits, with a minus before it or not, is one code; commas,
  // spaces and line ends between them are skipped.
  std::vector<int16_t> codes(kCodes);
  size_t count = 0;
  const char* next = text.data();
  const char* end = next + text.size();
  while (next < end && count < kCodes) {
    bool negative = *next == '-';
    if (negative) ++next;
    if (next == end || static_cast<unsigned>(*next - '0') > 9) {
      if (!negative) ++next;
      continue;
    }
    int value = 0;
    for (; next < end && static_cast<unsigned>(*next - '0') <= 9; ++next) {
      // A run too long for a code stops growing instead of overflowing.
      if (value <= 32767) value = value * 10 + (*next - '0');
    }
    codes[count++] = static_cast<int16_t>(negative ? -value : value);
  }
  if (count != kCodes) {
    std::fprintf(stderr, "read_map: MAP.DAT holds %zu codes, not %zu\n", count, kCodes);
    return 1;
  }
  std::cout << "WRITE SCREEN OUTPUT TO A FILE (Y/N) ? " << std::flush;
  return 0;
}
