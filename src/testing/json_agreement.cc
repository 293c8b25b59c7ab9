/*
 * Parses one text with two JSON readers and walks both results side by side until the first
 * difference, which is returned as a path and a reason, such as "line.met[0].text: texts differ".
 * Acceptance is compared first, since there are two values to walk only when both readers took the
 * text. The walk recurses through lists and objects, and an empty string from any level means that
 * no difference was found there.
 */
#include "testing/json_agreement.h"

#include <cstdint>
#include <cstring>
#include <optional>

#include <nlohmann/json.hpp>

#include "run/log_line_json.h"

namespace hexwend {

namespace {

using Json = nlohmann::json;
using Kind = LogLineJson::Kind;

// The default stands for objects, the one kind left that parsed text can give.
Kind kind_of(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return Kind::kNull;
    case Json::value_t::boolean: return Kind::kBoolean;
    case Json::value_t::number_integer: return Kind::kInteger;
    case Json::value_t::number_unsigned: return Kind::kUnsigned;
    case Json::value_t::number_float: return Kind::kFloat;
    case Json::value_t::string: return Kind::kString;
    case Json::value_t::array: return Kind::kArray;
    default: return Kind::kObject;
  }
}

// The library keeps a non-negative integer it parsed as unsigned; the
// quick reader keeps those that fit a signed integer as signed, which the
// library converts back without loss.
bool same_kind(Kind quick, const Json& value) {
  Kind library = kind_of(value);
  if (library == Kind::kUnsigned && quick == Kind::kInteger) {
    // The quick reader may hold 5 as signed, but 9223372036854775808 is one above INT64_MAX and
    // must be unsigned there too.
    return value.get<uint64_t>() <= static_cast<uint64_t>(INT64_MAX);
  }
  return quick == library;
}

std::string compare(const LogLineJson::Value& quick, const Json& library, const std::string& path) {
  // Kinds are settled first, so one switch on the quick reader's kind serves both values.
  if (!same_kind(quick.kind(), library)) {
    return path + ": kinds differ (library: " + std::string(library.type_name()) + ")";
  }
  switch (quick.kind()) {
    case Kind::kBoolean:
      if (quick.flag() != library.get<bool>()) return path + ": true and false";
      return "";
    case Kind::kInteger:
      if (quick.integer() != library.get<int64_t>()) return path + ": integers differ";
      if (quick.number() != library.get<double>()) return path + ": integers as numbers differ";
      return "";
    case Kind::kUnsigned:
      if (quick.unsigned_integer() != library.get<uint64_t>()) return path + ": integers differ";
      return "";
    case Kind::kFloat: {
      double mine = quick.number();
      double theirs = library.get<double>();
      // Bit for bit, so that a zero's sign counts too.
      if (std::memcmp(&mine, &theirs, sizeof mine) != 0) return path + ": numbers differ";
      return "";
    }
    case Kind::kString:
      if (quick.text() != library.get<std::string>()) return path + ": texts differ";
      return "";
    case Kind::kArray: {
      size_t i = 0;
      for (LogLineJson::Value element : quick) {
        // Checked before library[i], which must not be read past the end of a const array.
        if (i >= library.size()) return path + ": the quick reader's list is longer";
        std::string fault = compare(element, library[i], path + "[" + std::to_string(i) + "]");
        if (!fault.empty()) return fault;
        ++i;
      }
      if (i != library.size()) return path + ": the library's list is longer";
      return "";
    }
    case Kind::kObject: {
      // {"a":1,"a":2} counts as two members here and as one in the library, so only a smaller
      // count proves a difference.
      size_t members = 0;
      for (LogLineJson::Value member : quick) {
        (void)member;
        ++members;
      }
      // Members of one name are one member for the library.
      if (members < library.size()) return path + ": the library's object has more members";
      for (const auto& [name, value] : library.items()) {
        // For a repeated name find must give the last value, the one the library keeps.
        std::optional<LogLineJson::Value> found = quick.find(name);
        if (!found) return path + "." + name + ": missing from the quick reader's object";
        std::string fault = compare(*found, value, path + "." + name);
        if (!fault.empty()) return fault;
      }
      return "";
    }
    // Two nulls hold nothing more to compare.
    default: return "";
  }
}

}  // namespace

std::string json_disagreement(std::string_view text) {
  LogLineJson quick;
  bool quick_takes = quick.parse(text);
  // The false turns exceptions off: a refused text comes back as a discarded value.
  Json library = Json::parse(text, nullptr, false);
  bool library_takes = !library.is_discarded();
  if (quick_takes != library_takes) {
    return quick_takes ? "the quick reader takes what the library refuses"
                       : "the quick reader refuses what the library takes";
  }
  // Both refusing counts as agreement, whatever their reasons.
  if (!quick_takes) return "";
  return compare(quick.root(), library, "line");
}

}  // namespace hexwend
