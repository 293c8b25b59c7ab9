#ifndef HEXWEND_TOOLS_TERRAIN_KEYWORDS_H_
#define HEXWEND_TOOLS_TERRAIN_KEYWORDS_H_

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The four-letter words that the day's travel rules look for anywhere in a
// description, in capitals: the sea's needs its comma.
inline constexpr std::array<const char*, 14> kTravelKeywords = {
    "SEA,", "OCEA", "LAKE", "FATH", "PLAI", "PASS", "MOUN",
    "VOLC", "SWAM", "FORE", "RIVE", "DESE", "BRIG", "HILL"};

// Every keyword the rules meet in the description, in the order they meet
// them, once per occurrence. Only four characters that lie wholly within the
// 70-character field count; case does not matter.
std::vector<std::string> keywords_in(std::string_view description);

bool has_keyword(std::string_view description, std::string_view keyword);

#endif  // HEXWEND_TOOLS_TERRAIN_KEYWORDS_H_
