/*
 * Slides a four-character window over the capitalised, length-limited description and compares it
 * with each travel keyword. has_keyword searches that result, so it can find nothing but travel
 * keywords.
 */
#include "draw/terrain_keywords.h"

#include "console/capitals.h"
#include "world/terrain_record.h"
#include "rules/travel/terrain_keywords.h"

namespace hexwend {

std::vector<std::string> keywords_in(std::string_view description) {
  std::string upper = capitals(description.substr(0, TerrainRecord::kDescriptionLength));
  static const std::vector<std::string_view> kKeywords = travel_keywords();
  std::vector<std::string> found;
  // Adding to p, not subtracting from the unsigned size, keeps a text under four characters from
  // wrapping to a huge bound.
  for (size_t p = 0; p + 4 <= upper.size(); ++p) {
    std::string_view window = std::string_view(upper).substr(p, 4);
    for (std::string_view keyword : kKeywords) {
      if (window == keyword) found.emplace_back(keyword);
    }
  }
  return found;
}

bool has_keyword(std::string_view description, std::string_view keyword) {
  for (const std::string& found : keywords_in(description)) {
    if (found == keyword) return true;
  }
  return false;
}

}  // namespace hexwend
