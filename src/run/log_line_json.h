#ifndef HEXWEND_RUN_LOG_LINE_JSON_H_
#define HEXWEND_RUN_LOG_LINE_JSON_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hexwend {

// One line of a journey log read as JSON, quickly: the values are kept as
// small nodes over the line's own text, and a string is decoded only when it
// is asked for, so that a log of any length is read at the speed of its
// bytes. What it takes for JSON is what the JSON library takes, to the byte
// (its UTF-8 checks, its escapes, its numbers, a leading byte order mark);
// among members of the same name the last one counts, as there.
class LogLineJson {
 public:
  enum class Kind : uint8_t { kNull, kBoolean, kInteger, kUnsigned, kFloat, kString, kArray, kObject };

 private:
  struct Node {
    Kind kind = Kind::kNull;
    bool flag = false;
    bool escaped = false;      // a string, or a member's name, holds escapes
    bool key_escaped = false;
    uint32_t next = 0;         // the node after this one and all it holds
    uint32_t begin = 0;        // a string's text, inside its quotes
    uint32_t length = 0;
    uint32_t key_begin = 0;    // an object member's name, inside its quotes
    uint32_t key_length = 0;
    double number = 0;
    int64_t integer = 0;
    uint64_t unsigned_integer = 0;
  };

 public:

  // A value of the line; valid while the line is, and until the next parse.
  class Value {
   public:
    Value(const LogLineJson* line, uint32_t index) : line_(line), index_(index) {}

    Kind kind() const { return node().kind; }
    bool is_object() const { return kind() == Kind::kObject; }
    bool is_array() const { return kind() == Kind::kArray; }
    bool is_string() const { return kind() == Kind::kString; }
    bool is_null() const { return kind() == Kind::kNull; }
    bool is_boolean() const { return kind() == Kind::kBoolean; }
    bool is_number() const {
      return kind() == Kind::kInteger || kind() == Kind::kUnsigned || kind() == Kind::kFloat;
    }
    bool is_integer() const { return kind() == Kind::kInteger || kind() == Kind::kUnsigned; }

    // The member of that name of an object (the last, if there are more).
    std::optional<Value> find(std::string_view key) const;
    // The text of a string, its escapes decoded.
    std::string text() const;
    double number() const { return node().number; }
    bool flag() const { return node().flag; }
    // An integer that does not fit a signed 64-bit one is held unsigned.
    int64_t integer() const { return node().integer; }
    uint64_t unsigned_integer() const { return node().unsigned_integer; }

    // The elements of a list, or the values of an object's members, in order.
    class Iterator {
     public:
      Iterator(const LogLineJson* line, uint32_t index) : line_(line), index_(index) {}
      Value operator*() const { return Value(line_, index_); }
      Iterator& operator++() {
        index_ = line_->nodes_[index_].next;
        return *this;
      }
      bool operator!=(const Iterator& other) const { return index_ != other.index_; }

     private:
      const LogLineJson* line_;
      uint32_t index_;
    };
    Iterator begin() const;
    Iterator end() const;

   private:
    const Node& node() const { return line_->nodes_[index_]; }

    const LogLineJson* line_;
    uint32_t index_;
  };

  // Reads the line; false when it is not JSON, then nothing of it is kept.
  bool parse(std::string_view text);
  // The line's value; only after a parse that succeeded.
  Value root() const { return Value(this, 0); }

 private:
  class Parser;
  friend class Parser;

  // The line's own members by name, for the many looked up on every line:
  // the last node of each name; unused when a name holds an escape.
  void index_root();
  std::optional<uint32_t> root_member(std::string_view key) const;

  std::string_view text_;
  std::vector<Node> nodes_;
  // Open addressing by a hash of the name; 0 marks a free slot (the root
  // is no member).
  static constexpr size_t kSlots = 128;
  uint32_t root_slots_[kSlots] = {};
  bool root_indexed_ = false;
};

// The text of a JSON string's inside, its escapes decoded; the string is one
// the parse above took.
std::string decoded_json_string(std::string_view inside);

}  // namespace hexwend

#endif  // HEXWEND_RUN_LOG_LINE_JSON_H_
