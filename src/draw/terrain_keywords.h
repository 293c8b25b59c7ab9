#ifndef HEXWEND_DRAW_TERRAIN_KEYWORDS_H_
#define HEXWEND_DRAW_TERRAIN_KEYWORDS_H_

#include <string>
#include <string_view>
#include <vector>

namespace hexwend {

// Every keyword of the day's travel rules (travel_keywords()) the rules meet in the description, in the order they meet
// them, once per occurrence. Only four characters that lie wholly within the
// 70-character field count; case does not matter.
std::vector<std::string> keywords_in(std::string_view description);

bool has_keyword(std::string_view description, std::string_view keyword);

}  // namespace hexwend

#endif  // HEXWEND_DRAW_TERRAIN_KEYWORDS_H_
