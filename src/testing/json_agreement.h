#ifndef HEXWEND_TESTING_JSON_AGREEMENT_H_
#define HEXWEND_TESTING_JSON_AGREEMENT_H_

#include <string>
#include <string_view>

namespace hexwend {

// Reads the text with the journey tools' quick reader (LogLineJson) and
// with the JSON library, and tells where they part: one takes the text and
// the other refuses it, or a value (its kind, a text, a number, the members
// of an object by name, the last of a name counting) is not the same.
// Empty when they agree.
std::string json_disagreement(std::string_view text);

}  // namespace hexwend

#endif  // HEXWEND_TESTING_JSON_AGREEMENT_H_
