// The yardstick for Hexwend's start-up: a program that does only the work
// start-up cannot avoid, reading the 147 x 98 terrain codes of MAP.DAT and
// asking the first question. The benchmark sets the game beside it.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main() {
  constexpr size_t kCodes = 147 * 98;
  std::ifstream in("MAP.DAT", std::ios::binary);
  if (!in) {
    std::fputs("read_map: cannot open MAP.DAT\n", stderr);
    return 1;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  // Any run of digits is one code; commas, spaces and line ends between them
  // are skipped.
  std::vector<int16_t> codes;
  codes.reserve(kCodes);
  const char* next = text.data();
  const char* end = next + text.size();
  while (codes.size() < kCodes && next < end) {
    int16_t code = 0;
    auto [after, error] = std::from_chars(next, end, code);
    if (error == std::errc()) {
      codes.push_back(code);
      next = after;
    } else {
      ++next;
    }
  }
  if (codes.size() != kCodes) {
    std::fprintf(stderr, "read_map: MAP.DAT holds %zu codes, not %zu\n", codes.size(), kCodes);
    return 1;
  }
  std::fputs("WRITE SCREEN OUTPUT TO A FILE (Y/N) ? ", stdout);
  std::fflush(stdout);
  return 0;
}
