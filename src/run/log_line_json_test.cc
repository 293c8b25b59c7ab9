#include "run/log_line_json.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "testing/json_agreement.h"

namespace hexwend {
namespace {

using namespace std::string_literals;

struct Case {
  std::string text;
  bool taken;
};

// Each text is read by the quick reader and by the JSON library: both take
// it or both refuse it, and what they read is the same.
TEST(LogLineJsonTest, TakesWhatTheLibraryTakesAndReadsTheSame) {
  const Case cases[] = {
      {R"({"version":1,"type":"day","column":117,"diagonal":52,"miles":2.5,"stay":false,)"
       R"("moons":[{"name":"Lantern","phase":"new","age":28.5}],"job_offer":null,"modes":[]})",
       true},
      {" \t{ \"a\" : [ 1 , 2 ] }\r ", true},
      {"\xEF\xBB\xBF{\"a\":1}", true},  // a byte order mark
      {"\xEF\xBB\xBF", false},
      {"", false},
      {"   ", false},
      {"3", true},
      {"\"just a text\"", true},
      {"[[[[]]],{}]", true},
      {R"({"a":{"b":[1,{"c":null}],"d":true}})", true},
      // Of members of one name the last counts.
      {R"({"type":"note","type":"day","type":7})", true},
      {R"({"ty\u0070e":"day"})", true},
      // Escapes.
      {R"({"a":"caf\u00e9 \"quoted\" back\\slash \/ \b\f\n\r\t"})", true},
      {R"({"a":"\ud83d\ude00"})", true},
      {R"({"a":"\u0000"})", true},
      {R"({"a":"\ud800"})", false},  // a high surrogate alone
      {R"({"a":"\udc00"})", false},  // a low surrogate first
      {R"({"a":"\ud800\u0041"})", false},
      {R"({"a":"\x"})", false},
      {R"({"a":"\u12"})", false},
      {R"({"a":"\u12G4"})", false},
      {"{\"a\":\"tab\tinside\"}", false},  // a control character unescaped
      {"{\"a\":\"nul\0inside\"}"s, false},
      // UTF-8.
      {"{\"a\":\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\"}", true},
      {"{\"a\":\"\xC0\x80\"}", false},          // overlong
      {"{\"a\":\"\xED\xA0\x80\"}", false},      // a surrogate as UTF-8
      {"{\"a\":\"\xF4\x90\x80\x80\"}", false},  // past U+10FFFF
      {"{\"a\":\"\xE2\x82\"}", false},          // cut short
      {"{\"a\":\"\x80\"}", false},
      {"{\"\xFF\":1}", false},
      // Numbers.
      {"[-0,0.0,-0.0,1E+2,1e-2,2.5e3]", true},
      {"[9223372036854775807,-9223372036854775808]", true},
      {"[18446744073709551615]", true},  // unsigned
      {"[18446744073709551616,-9223372036854775809]", true},  // too large: a real number
      {"[1e-400,-1e-400]", true},  // too small: zero
      {"[1e400]", false},           // too large for a double
      {"[-1e400]", false},
      {"[0.1,0.30000000000000004,123456789012345678901234567890]", true},
      {"[01]", false},
      {"[1.]", false},
      {"[.5]", false},
      {"[-]", false},
      {"[+1]", false},
      {"[1e]", false},
      {"[0x10]", false},
      {"[NaN]", false},
      {"[Infinity]", false},
      // Literals and structure.
      {"[true,false,null]", true},
      {"[tru]", false},
      {"[nul]", false},
      {"[True]", false},
      {"{} x", false},
      {"{},", false},
      {"{,}", false},
      {"[1,]", false},
      {R"({"a":1,})", false},
      {R"({"a" 1})", false},
      {R"({a:1})", false},
      {R"({'a':1})", false},
      {R"({"a":1)", false},  // a line cut short
      {R"({"version":1,"type":"da)", false},
      {"/* a note */{}", false},
      {"{}// a note", false},
      {"{}\n{}", false},
      // A NUL byte where a token could begin ends the text for the library.
      {"{\"a\":1}\0 anything\xFF"s, true},
      {"1111\0{"s, true},
      {"{\"a\":\0}"s, false},
      {"\0{}"s, false},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.text);
    LogLineJson json;
    EXPECT_EQ(json.parse(one.text), one.taken);
    EXPECT_EQ(json_disagreement(one.text), "");
  }
}

TEST(LogLineJsonTest, FindsTheLastMemberOfANameAndDecodesItsText) {
  LogLineJson json;
  ASSERT_TRUE(json.parse(R"({"type":"note","n\u0061me":"x","type":"d\u00e9y","list":[1,"two",null]})"));
  std::optional<LogLineJson::Value> type = json.root().find("type");
  ASSERT_TRUE(type.has_value());
  EXPECT_EQ(type->text(), "d\xC3\xA9y");
  ASSERT_TRUE(json.root().find("name").has_value());
  EXPECT_EQ(json.root().find("name")->text(), "x");
  EXPECT_FALSE(json.root().find("missing").has_value());
  std::optional<LogLineJson::Value> list = json.root().find("list");
  ASSERT_TRUE(list && list->is_array());
  std::vector<LogLineJson::Kind> kinds;
  for (LogLineJson::Value element : *list) kinds.push_back(element.kind());
  EXPECT_EQ(kinds, (std::vector{LogLineJson::Kind::kInteger, LogLineJson::Kind::kString,
                                LogLineJson::Kind::kNull}));
}

}  // namespace
}  // namespace hexwend
