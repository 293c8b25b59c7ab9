/*
 * Turns one JSON text into a flat vector of nodes and answers lookups over it. Parser goes through
 * the bytes once, keeping a stack of open containers, and appends nodes in document order: a
 * container comes before what it holds, and its next index leads past its whole subtree. After a
 * successful parse the root object's names go into a small hash table, which find uses for the
 * root; elsewhere, or when the table could not be built, find walks the members. Strings stay as
 * offsets into the text and are checked during the parse, so later decoding relies on those
 * checks. The text is held as a view, so its bytes must outlive the values read from them.
 */
#include "run/log_line_json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace hexwend {

namespace {

// Just the four characters JSON counts as white space; std::isspace would also let form feed and
// vertical tab through.
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The four hex digits of a \u escape at text[at], or -1.
long code_unit(std::string_view text, size_t at) {
  if (at + 4 > text.size()) return -1;
  long unit = 0;
  for (size_t i = at; i < at + 4; ++i) {
    int digit = hex_digit(text[i]);
    if (digit < 0) return -1;
    unit = unit * 16 + digit;
  }
  return unit;
}

// Appends one code point as one to four bytes: 0x20AC goes out as E2 82 AC. Surrogates have to be
// joined before the call, since a lone one would be written as three ill-formed bytes.
void put_utf8(std::string& out, unsigned long code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

bool in(unsigned char byte, unsigned char low, unsigned char high) {
  return byte >= low && byte <= high;
}

// The length of the well-formed UTF-8 sequence at text[at], or 0.
size_t utf8_sequence(std::string_view text, size_t at) {
  // Past the end a byte reads as 0, which no range below accepts, so a sequence cut off by the end
  // of the text gives 0 instead of an out-of-bounds read.
  auto byte = [&](size_t i) {
    return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0;
  };
  unsigned char lead = byte(0);
  // Leads C0 and C1 are left out because they could only spell ASCII in two bytes, which UTF-8
  // forbids.
  if (in(lead, 0xC2, 0xDF)) return in(byte(1), 0x80, 0xBF) ? 2 : 0;
  if (in(lead, 0xE0, 0xEF)) {
    // After E0 a second byte below A0 would be an overlong form; after ED one above 9F would
    // encode a surrogate, D800 to DFFF.
    unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
    unsigned char high = lead == 0xED ? 0x9F : 0xBF;
    return in(byte(1), low, high) && in(byte(2), 0x80, 0xBF) ? 3 : 0;
  }
  if (in(lead, 0xF0, 0xF4)) {
    // The same for four bytes: F0 needs at least 90 to avoid an overlong form, and F4 at most 8F
    // to stay within 10FFFF.
    unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
    unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
    return in(byte(1), low, high) && in(byte(2), 0x80, 0xBF) && in(byte(3), 0x80, 0xBF) ? 4 : 0;
  }
  return 0;
}

}  // namespace

class LogLineJson::Parser {
 public:
  // Copies the view out of the line, so the line's text_ must be set before a Parser is made.
  Parser(LogLineJson& line) : line_(line), text_(line.text_) {}

  bool parse() {
    // A byte order mark may open the text.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3;
    skip_space();
    // Each round reads one value, then whatever closes or separates up to the next one. The text's
    // single root value is complete once no container is open.
    while (true) {
      if (!value()) return false;
      if (!after_values()) return false;
      if (open_.empty()) break;
    }
    skip_space();
    // The library takes a NUL byte where a token could begin for the end
    // of its input, and reads nothing after it.
    return at_ == text_.size() || text_[at_] == '\0';
  }

 private:
  void skip_space() {
    while (at_ < text_.size() && is_space(text_[at_])) ++at_;
  }
  // White space is skipped even when the character does not match, so calls can follow one another
  // to try several characters at the same place.
  bool take(char c) {
    skip_space();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }

  // Appends a node and hands it the name left by member_name, then clears that name so that list
  // elements and the root carry none. The next index set here is right for a scalar;
  // close_innermost corrects it for a container.
  uint32_t add(Kind kind) {
    Node node;
    node.kind = kind;
    node.key_begin = key_begin_;
    node.key_length = key_length_;
    node.key_escaped = key_escaped_;
    key_length_ = 0;
    key_escaped_ = false;
    uint32_t index = static_cast<uint32_t>(line_.nodes_.size());
    node.next = index + 1;
    line_.nodes_.push_back(node);
    return index;
  }

  // One value, or the opening of a list or an object and its first member.
  bool value() {
    // Openings loop here instead of recursing, so deep nesting grows open_ and not the call stack.
    while (true) {
      skip_space();
      if (at_ >= text_.size()) return false;
      char c = text_[at_];
      if (c == '{' || c == '[') {
        ++at_;
        bool object = c == '{';
        open_.push_back(add(object ? Kind::kObject : Kind::kArray));
        // An empty container is closed only here, right after its opening. In "[1,]" the bracket
        // after the comma reaches literal() and is refused.
        if (take(object ? '}' : ']')) {
          close_innermost();
          return true;
        }
        if (object && !member_name()) return false;
        continue;
      }
      if (c == '"') {
        uint32_t begin = 0, length = 0;
        bool escaped = false;
        if (!string(&begin, &length, &escaped)) return false;
        uint32_t index = add(Kind::kString);
        // Taken only after add, whose push_back may move the nodes and would leave an earlier
        // reference dangling.
        Node& node = line_.nodes_[index];
        node.begin = begin;
        node.length = length;
        node.escaped = escaped;
        return true;
      }
      if (c == '-' || (c >= '0' && c <= '9')) return number();
      return literal();
    }
  }

  // After a value: the commas, closings and names up to the next value.
  bool after_values() {
    // Goes on through several closings in a row: after the 1 in {"a":[1]} it takes the bracket,
    // then the brace, and returns with open_ empty.
    while (!open_.empty()) {
      uint32_t innermost = open_.back();
      bool object = line_.nodes_[innermost].kind == Kind::kObject;
      if (take(',')) {
        if (object && !member_name()) return false;
        return true;
      }
      if (!take(object ? '}' : ']')) return false;
      close_innermost();
    }
    return true;
  }

  void close_innermost() {
    // Everything the container holds has been appended by now, so the current size is the index
    // just past it. In [1,[2,3],4] the inner list is node 2 and gets next 5, the node of the 4.
    line_.nodes_[open_.back()].next = static_cast<uint32_t>(line_.nodes_.size());
    open_.pop_back();
  }

  // Leaves the name in the key_ fields, where the add for the member's value picks it up; no other
  // node may be added in between.
  bool member_name() {
    skip_space();
    if (at_ >= text_.size() || text_[at_] != '"') return false;
    uint32_t begin = 0, length = 0;
    bool escaped = false;
    if (!string(&begin, &length, &escaped)) return false;
    if (!take(':')) return false;
    key_begin_ = begin;
    key_length_ = length;
    key_escaped_ = escaped;
    return true;
  }

  // A string from its opening quote: its inside, checked as the library
  // checks it (no control character, escapes well formed, surrogates in
  // pairs, UTF-8 well formed).
  bool string(uint32_t* begin, uint32_t* length, bool* escaped) {
    ++at_;
    size_t start = at_;
    while (at_ < text_.size()) {
      auto c = static_cast<unsigned char>(text_[at_]);
      if (c == '"') {
        *begin = static_cast<uint32_t>(start);
        *length = static_cast<uint32_t>(at_ - start);
        ++at_;
        return true;
      }
      if (c < 0x20) return false;
      if (c == '\\') {
        *escaped = true;
        if (!escape()) return false;
        continue;
      }
      // Bytes below 0x80 stand alone; anything higher must begin a well-formed sequence, which is
      // stepped over whole.
      if (c < 0x80) {
        ++at_;
        continue;
      }
      size_t sequence = utf8_sequence(text_, at_);
      if (sequence == 0) return false;
      at_ += sequence;
    }
    return false;
  }

  // Starts with at_ on the backslash and moves past the escape. It only checks;
  // decoded_json_string does the decoding later.
  bool escape() {
    if (at_ + 1 >= text_.size()) return false;
    char c = text_[at_ + 1];
    if (c != 'u') {
      at_ += 2;
      return c == '"' || c == '\\' || c == '/' || c == 'b' || c == 'f' || c == 'n' || c == 'r' ||
             c == 't';
    }
    long unit = code_unit(text_, at_ + 2);
    if (unit < 0) return false;
    at_ += 6;
    // A low half may not come first, and a high half must be followed at once by an escaped low
    // half. The decoder joins pairs without testing this again.
    if (unit >= 0xDC00 && unit <= 0xDFFF) return false;
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      if (at_ + 1 >= text_.size() || text_[at_] != '\\' || text_[at_ + 1] != 'u') return false;
      long low = code_unit(text_, at_ + 2);
      if (low < 0xDC00 || low > 0xDFFF) return false;
      at_ += 6;
    }
    return true;
  }

  bool literal() {
    struct Word {
      std::string_view name;
      Kind kind;
      bool flag;
    };
    static constexpr Word kWords[] = {
        {"true", Kind::kBoolean, true}, {"false", Kind::kBoolean, false}, {"null", Kind::kNull, false}};
    // Only the beginning is compared. For "truex" the word is taken, and the x is then refused by
    // after_values or by the end test in parse.
    for (auto [name, kind, flag] : kWords) {
      if (text_.substr(at_, name.size()) == name) {
        at_ += name.size();
        line_.nodes_[add(kind)].flag = flag;
        return true;
      }
    }
    return false;
  }

  static bool digit(char c) { return c >= '0' && c <= '9'; }

  // A number as the library reads it: an integer that fits 64 bits as one
  // (signed when negative), anything else as a double.
  bool number() {
    size_t start = at_;
    if (text_[at_] == '-') ++at_;
    if (at_ >= text_.size() || !digit(text_[at_])) return false;
    // A leading zero stands alone: in "01" the 1 is left unread and makes the parse fail at the
    // next step.
    if (text_[at_] == '0') {
      ++at_;
    } else {
      while (at_ < text_.size() && digit(text_[at_])) ++at_;
    }
    bool whole = true;
    // A fraction or an exponent makes the number a float even when its value is whole, as with 1.0
    // or 1e2.
    if (at_ < text_.size() && text_[at_] == '.') {
      whole = false;
      ++at_;
      if (at_ >= text_.size() || !digit(text_[at_])) return false;
      while (at_ < text_.size() && digit(text_[at_])) ++at_;
    }
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      whole = false;
      ++at_;
      if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
      if (at_ >= text_.size() || !digit(text_[at_])) return false;
      while (at_ < text_.size() && digit(text_[at_])) ++at_;
    }
    const char* first = text_.data() + start;
    const char* last = text_.data() + at_;
    Node node;
    if (whole && *first == '-') {
      auto [end, error] = std::from_chars(first, last, node.integer);
      // Below the signed 64-bit range from_chars reports an error and the number falls through to
      // the double reading, as -9223372036854775809 does.
      if (error == std::errc() && end == last) {
        node.kind = Kind::kInteger;
        node.number = static_cast<double>(node.integer);
        return put_number(node);
      }
    } else if (whole) {
      auto [end, error] = std::from_chars(first, last, node.unsigned_integer);
      if (error == std::errc() && end == last) {
        // The library holds every integer it can as a signed one.
        if (node.unsigned_integer <= static_cast<uint64_t>(INT64_MAX)) {
          node.kind = Kind::kInteger;
          node.integer = static_cast<int64_t>(node.unsigned_integer);
        } else {
          // Reached from 9223372036854775808 up to 18446744073709551615. The signed field stays 0,
          // so readers must check the kind before they call integer().
          node.kind = Kind::kUnsigned;
        }
        node.number = static_cast<double>(node.unsigned_integer);
        return put_number(node);
      }
    }
    node.kind = Kind::kFloat;
    auto [end, error] = std::from_chars(first, last, node.number);
    if (error != std::errc() || end != last) {
      // Out of range: what strtod makes of it (infinity, or zero).
      std::string copy(first, last);
      node.number = std::strtod(copy.c_str(), nullptr);
    }
    // A number too large for a double is refused, as the library refuses it.
    if (!std::isfinite(node.number)) return false;
    return put_number(node);
  }

  // Copies just the numeric fields, because the node made by add already holds the member's name
  // and next index, which the scratch node lacks.
  bool put_number(const Node& number) {
    uint32_t index = add(number.kind);
    Node& node = line_.nodes_[index];
    node.number = number.number;
    node.integer = number.integer;
    node.unsigned_integer = number.unsigned_integer;
    return true;
  }

  LogLineJson& line_;
  std::string_view text_;
  size_t at_ = 0;
  // Indexes of the containers still open, innermost last; indexes stay valid when the node vector
  // grows.
  std::vector<uint32_t> open_;
  uint32_t key_begin_ = 0;
  uint32_t key_length_ = 0;
  bool key_escaped_ = false;
};

bool LogLineJson::parse(std::string_view text) {
  text_ = text;
  nodes_.clear();
  // Offsets and node indexes are 32 bits wide, so a longer text could not be addressed.
  if (text.size() >= UINT32_MAX) return false;
  // Cleared before index_root, which may return early and would otherwise leave the flag of the
  // previous line standing over a table that does not fit this one.
  root_indexed_ = false;
  if (Parser(*this).parse()) {
    index_root();
    return true;
  }
  // Nodes are appended while reading, so a text refused halfway has left some behind.
  nodes_.clear();
  return false;
}

namespace {

// Only picks the slot where a search starts; equality is settled by comparing the names. Storing
// and looking up must both use this function.
size_t name_hash(std::string_view name) {
  size_t hash = 2166136261u;
  for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

}  // namespace

void LogLineJson::index_root() {
  std::fill(std::begin(root_slots_), std::end(root_slots_), 0);
  if (nodes_.empty() || nodes_[0].kind != Kind::kObject) return;
  size_t members = 0;
  // Following next steps over nested contents, so only the root's direct members are seen.
  for (uint32_t at = 1; at < nodes_[0].next; at = nodes_[at].next) {
    // Too many to index, or a name that must be decoded to be compared.
    if (nodes_[at].key_escaped || ++members > kSlots / 2) return;
    std::string_view name = text_.substr(nodes_[at].key_begin, nodes_[at].key_length);
    // On a collision the search moves to the following slot and wraps from 127 to 0. With at most
    // 64 members entered, half the slots stay free and the loop ends.
    for (size_t slot = name_hash(name) % kSlots;; slot = (slot + 1) % kSlots) {
      uint32_t taken = root_slots_[slot];
      // Of the same name the last one counts.
      if (taken == 0 || text_.substr(nodes_[taken].key_begin, nodes_[taken].key_length) == name) {
        root_slots_[slot] = at;
        break;
      }
    }
  }
  // Set last, so a table abandoned partway is never consulted and find walks the members instead.
  root_indexed_ = true;
}

// Call only while root_indexed_ is true. A free slot proves the name absent, because index_root
// would have stored it there at the latest.
std::optional<uint32_t> LogLineJson::root_member(std::string_view key) const {
  for (size_t slot = name_hash(key) % kSlots;; slot = (slot + 1) % kSlots) {
    uint32_t taken = root_slots_[slot];
    if (taken == 0) return std::nullopt;
    const Node& member = nodes_[taken];
    if (member.key_length == key.size() && text_.substr(member.key_begin, member.key_length) == key) {
      return taken;
    }
  }
}

std::optional<LogLineJson::Value> LogLineJson::Value::find(std::string_view key) const {
  if (!is_object()) return std::nullopt;
  if (index_ == 0 && line_->root_indexed_) {
    std::optional<uint32_t> member = line_->root_member(key);
    if (!member) return std::nullopt;
    return Value(line_, *member);
  }
  std::optional<Value> found;
  // Runs through all members without stopping at a match, so that the last of several equal names
  // wins. In an empty object next is index_ + 1 and nothing is visited.
  for (uint32_t at = index_ + 1; at < node().next; at = line_->nodes_[at].next) {
    const Node& member = line_->nodes_[at];
    std::string_view name = line_->text_.substr(member.key_begin, member.key_length);
    if (member.key_escaped ? decoded_json_string(name) == key : name == key) found = Value(line_, at);
  }
  return found;
}

// Returns a copy that does not depend on the line. For a value that is not a string, begin and
// length are 0 and the result is empty.
std::string LogLineJson::Value::text() const {
  std::string_view inside = line_->text_.substr(node().begin, node().length);
  return node().escaped ? decoded_json_string(inside) : std::string(inside);
}

LogLineJson::Value::Iterator LogLineJson::Value::begin() const {
  bool holds = is_object() || is_array();
  return Iterator(line_, holds ? index_ + 1 : node().next);
}

// The last child's next is the same index, so iteration lands exactly here. It may equal the
// number of nodes and must not be dereferenced.
LogLineJson::Value::Iterator LogLineJson::Value::end() const {
  return Iterator(line_, node().next);
}

std::string decoded_json_string(std::string_view inside) {
  std::string out;
  out.reserve(inside.size());
  for (size_t i = 0; i < inside.size(); ++i) {
    char c = inside[i];
    if (c != '\\' || i + 1 >= inside.size()) {
      out += c;
      continue;
    }
    char escaped = inside[++i];
    switch (escaped) {
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'u': {
        unsigned long code = static_cast<unsigned long>(code_unit(inside, i + 1));
        i += 4;
        if (code >= 0xD800 && code <= 0xDBFF) {
          unsigned long low = static_cast<unsigned long>(code_unit(inside, i + 3));
          // Each half gives ten bits: D83D and DE00 make 0x10000 + 0xF400 + 0x200 = 0x1F600.
          code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
          i += 6;
        }
        put_utf8(out, code);
        break;
      }
      default: out += escaped;  // '"', '\\' and '/' stand for themselves
    }
  }
  return out;
}

}  // namespace hexwend
