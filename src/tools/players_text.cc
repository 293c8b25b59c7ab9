/*
 * Turns the capitals that mark keywords into ordinary prose. The text is split into runs of ASCII
 * letters, a run whose capitals are marks is lowered whole, and then the first letter is raised:
 * "Open SEA, forty FATHoms" becomes "Open sea, forty fathoms".
 */
#include "tools/players_text.h"

#include <vector>

#include "console/capitals.h"
#include "travel/terrain_keywords.h"

namespace {

bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
bool is_lower(char c) { return c >= 'a' && c <= 'z'; }
char lower(char c) { return is_upper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether a word's capitals are the rules' marks: it leads with two or more
// capitals, and either goes on in small letters or holds a keyword.
bool shows_a_keyword(std::string_view word) {
  if (word.size() < 2 || !is_upper(word[0]) || !is_upper(word[1])) return false;
  for (char c : word) {
    if (is_lower(c)) return true;
  }
  // Built on the first call and kept, so the text behind these views must live as long as the
  // program.
  static const std::vector<std::string_view> kKeywords = travel_keywords();
  std::string upper = capitals(word);
  for (std::string_view keyword : kKeywords) {
    if (upper.find(keyword) != std::string::npos) return true;
  }
  // The sea's keyword has a comma, which a run of letters never holds, so the bare word is looked
  // for too.
  return upper.find("SEA") != std::string::npos;
}

}  // namespace

std::string sentence_case(std::string_view text) {
  std::string out(text);
  for (size_t start = 0; start < out.size();) {
    if (!is_upper(out[start]) && !is_lower(out[start])) {
      ++start;
      continue;
    }
    size_t end = start;
    while (end < out.size() && (is_upper(out[end]) || is_lower(out[end]))) ++end;
    if (shows_a_keyword(std::string_view(out).substr(start, end - start))) {
      for (size_t i = start; i < end; ++i) out[i] = lower(out[i]);
    }
    start = end;
  }
  // Digits and punctuation before the first letter are passed over; a letter already capital ends
  // the search unchanged.
  for (char& c : out) {
    if (is_lower(c) || is_upper(c)) {
      if (is_lower(c)) c = static_cast<char>(c - 'a' + 'A');
      break;
    }
  }
  return out;
}
