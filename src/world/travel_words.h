#ifndef HEXWEND_WORLD_TRAVEL_WORDS_H_
#define HEXWEND_WORLD_TRAVEL_WORDS_H_

#include <array>
#include <string_view>

namespace hexwend {

// The four-letter words of a terrain description that the travel rules act
// on, in the order a scan tests them: the open water, deep water, then the
// land. A world file that names a kind of land by its word (a lost or forage
// line, an encounter table) names one of these; the rules' own table holds
// what each does, and a test keeps the two lists the same.
inline constexpr std::array<std::string_view, 14> kTravelWords = {
    "SEA,", "OCEA", "LAKE", "FATH", "PLAI", "PASS", "MOUN",
    "VOLC", "SWAM", "FORE", "RIVE", "DESE", "BRIG", "HILL",
};

}  // namespace hexwend

#endif  // HEXWEND_WORLD_TRAVEL_WORDS_H_
