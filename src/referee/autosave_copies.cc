#include "referee/autosave_copies.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "console/file_error.h"

namespace hexwend {

namespace {

// FNV-1a over 64 bits: any change of a byte, and any mix of two texts that
// differ, changes it, and it costs one multiplication a byte.
uint64_t checksum(std::string_view bytes) {
  constexpr uint64_t kPrime = 1099511628211ULL;
  uint64_t hash = 14695981039346656037ULL;
  const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
  const unsigned char* end = at + bytes.size();
  // Eight bytes a turn of the loop: the autosave sums its text every day,
  // and each byte's step waits for the one before it, so only the loop's
  // own counting can be saved.
  for (; end - at >= 8; at += 8) {
    hash = (hash ^ at[0]) * kPrime;
    hash = (hash ^ at[1]) * kPrime;
    hash = (hash ^ at[2]) * kPrime;
    hash = (hash ^ at[3]) * kPrime;
    hash = (hash ^ at[4]) * kPrime;
    hash = (hash ^ at[5]) * kPrime;
    hash = (hash ^ at[6]) * kPrime;
    hash = (hash ^ at[7]) * kPrime;
  }
  for (; at < end; ++at) hash = (hash ^ *at) * kPrime;
  return hash;
}

constexpr size_t kChecksumDigits = 16;

// Where the check line begins: the first line that starts with its mark.
size_t check_line_start(std::string_view text) {
  std::string_view mark = kCheckLineMark;
  if (text.substr(0, mark.size()) == mark) return 0;
  size_t at = 0;
  while ((at = text.find('\n', at)) != std::string_view::npos) {
    ++at;
    if (text.substr(at, mark.size()) == mark) return at;
  }
  return std::string_view::npos;
}

// Whether the text ends in the beginning of a check line's mark: a copy cut
// short in the middle of its check line.
bool ends_in_part_of_mark(std::string_view text) {
  size_t line = text.rfind('\n');
  std::string_view last = text.substr(line == std::string_view::npos ? 0 : line + 1);
  return !last.empty() && std::string_view(kCheckLineMark).substr(0, last.size()) == last;
}

// The digits of a length, without a text of their own.
size_t digits_of(size_t size) {
  size_t digits = 1;
  for (; size >= 10; size /= 10) ++digits;
  return digits;
}

}  // namespace

std::string with_check_line(std::string text, size_t padding) {
  add_check_line(text, padding);
  return text;
}

namespace {

std::string_view view_of(const std::string& text) { return text; }
std::string_view view_of(const TextBuffer& text) { return text.view(); }

// The hex digits of each byte, two by two: the checksum's 16 digits are
// made a byte at a time.
constexpr std::array<char, 512> kHexPairs = [] {
  std::array<char, 512> pairs{};
  for (size_t byte = 0; byte < 256; ++byte) {
    pairs[2 * byte] = "0123456789abcdef"[byte >> 4];
    pairs[2 * byte + 1] = "0123456789abcdef"[byte & 15];
  }
  return pairs;
}();

// Spaces for the padding, a piece at a time.
constexpr std::string_view kSpaces = "                                ";

template <typename Text>
void add_check_line_to(Text& text, size_t padding) {
  std::string_view before = view_of(text);
  // The line up to its closing quote is made in one piece and added once.
  constexpr std::string_view mark = kCheckLineMark;
  char line[mark.size() + 20 + 2 + kChecksumDigits + 1];
  char* at = std::copy(mark.begin(), mark.end(), line);
  at = std::to_chars(at, line + sizeof line, before.size()).ptr;
  *at++ = ',';
  *at++ = '"';
  uint64_t sum = checksum(before);
  for (size_t i = kChecksumDigits / 2; i-- > 0; sum >>= 8) {
    std::memcpy(at + 2 * i, &kHexPairs[2 * (sum & 255)], 2);
  }
  at += kChecksumDigits;
  *at++ = '"';
  text += std::string_view(line, static_cast<size_t>(at - line));
  for (; padding > 0; padding -= std::min(padding, kSpaces.size())) {
    text += kSpaces.substr(0, padding);
  }
  text += std::string_view("\r\n");
}

}  // namespace

void add_check_line(std::string& text, size_t padding) { add_check_line_to(text, padding); }

void add_check_line(TextBuffer& text, size_t padding) { add_check_line_to(text, padding); }

size_t checked_size(size_t text_size) {
  // The mark, the length's digits, a comma, the quoted checksum, the line end.
  return text_size + std::string_view(kCheckLineMark).size() + digits_of(text_size) + 1 +
         kChecksumDigits + 2 + 2;
}

CopyCheck check_copy(std::string_view text) {
  size_t start = check_line_start(text);
  if (start == std::string_view::npos) {
    // NUL bytes are what a file extended but never written holds after a
    // power cut; no saved game has them.
    bool torn = ends_in_part_of_mark(text) || text.find('\0') != std::string_view::npos;
    return torn ? CopyCheck::kTorn : CopyCheck::kUnchecked;
  }
  // The line as it is written for the bytes before it, to its closing
  // quote; then the padding, and the line end.
  std::string expected = with_check_line(std::string(text.substr(0, start)));
  expected.resize(expected.size() - 2);
  if (text.substr(start, expected.size() - start) != std::string_view(expected).substr(start)) {
    return CopyCheck::kTorn;
  }
  size_t end = text.find_first_not_of(' ', expected.size());
  return end != std::string_view::npos && text.substr(end, 2) == "\r\n" ? CopyCheck::kWhole
                                                                        : CopyCheck::kTorn;
}

std::string second_copy_name(const std::string& name) {
  size_t slash = name.rfind('/');
  size_t base = slash == std::string::npos ? 0 : slash + 1;
  return name.substr(0, base) + "." + name.substr(base);
}

std::string last_whole_text(Files& files, const std::string& name, std::string text,
                            size_t largest) {
  if (check_copy(text) != CopyCheck::kTorn) return text;
  std::string second = second_copy_name(name);
  if (!files.identity(second)) return text;
  // A second copy that cannot be read leaves the first to be judged.
  FileResult<std::string> copy = files.read_text(second, largest);
  if (copy && check_copy(copy.value()) == CopyCheck::kWhole) return std::move(copy).value();
  return text;
}

}  // namespace hexwend
