#ifndef HEXWEND_DRAW_PLAYERS_TEXT_H_
#define HEXWEND_DRAW_PLAYERS_TEXT_H_

#include <string>
#include <string_view>

namespace hexwend {

// A terrain text as players read it: the capitals that show the travel
// rules their keywords ("FOREst", "FATHomless OCEAn", "deep SEA") set in
// plain letters, and the text begun with a capital, so "Old oak FOREst"
// reads "Old oak forest". A word in capitals that holds no keyword (a
// name the world wrote so) is left as it is.
std::string sentence_case(std::string_view text);

// What players are told of a teleport or a saved game loaded, which are the
// referee's means.
inline constexpr const char* kOtherMeans = "travelled by other means";

}  // namespace hexwend

#endif  // HEXWEND_DRAW_PLAYERS_TEXT_H_
