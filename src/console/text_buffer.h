#ifndef HEXWEND_CONSOLE_TEXT_BUFFER_H_
#define HEXWEND_CONSOLE_TEXT_BUFFER_H_

#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

namespace hexwend {

// Output gathered before it is written in one piece: a day's screen or
// transcript is put together from a few hundred short items, and adding one
// costs a comparison and a copy. The space grows to the largest text it has
// held and is kept for the next.
class TextBuffer {
 public:
  TextBuffer() = default;
  // A buffer moved from is left empty, with no space of its own.
  TextBuffer(TextBuffer&& other) noexcept { *this = std::move(other); }
  TextBuffer& operator=(TextBuffer&& other) noexcept {
    bytes_ = std::move(other.bytes_);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    return *this;
  }

  // Kept inline wherever it is used, however large the file that uses it:
  // out of line, the call would cost more than the copy.
  [[gnu::always_inline]] void append(std::string_view text) {
    if (text.size() > capacity_ - size_) grow(text.size());
    copy(bytes_.get() + size_, text.data(), text.size());
    size_ += text.size();
  }
  [[gnu::always_inline]] void append(char c) { append(std::string_view(&c, 1)); }
  // Three pieces at once, as a text between its quotes is written: the room
  // for all of them is looked at once.
  [[gnu::always_inline]] void append(std::string_view first, std::string_view second,
                                     std::string_view third) {
    size_t size = first.size() + second.size() + third.size();
    if (size > capacity_ - size_) grow(size);
    char* to = bytes_.get() + size_;
    copy(to, first.data(), first.size());
    copy(to + first.size(), second.data(), second.size());
    copy(to + first.size() + second.size(), third.data(), third.size());
    size_ += size;
  }
  [[gnu::always_inline]] TextBuffer& operator+=(std::string_view text) {
    append(text);
    return *this;
  }
  [[gnu::always_inline]] TextBuffer& operator+=(char c) {
    append(c);
    return *this;
  }
  // Room for at least `size` bytes in all, made at once.
  void reserve(size_t size) {
    if (size > capacity_) grow(size - size_);
  }
  std::string_view view() const { return {bytes_.get(), size_}; }
  bool empty() const { return size_ == 0; }
  void clear() { size_ = 0; }

 private:
  // Most pieces are a few bytes: they are copied here by two overlapping
  // moves of a word, without a call; longer ones by memcpy.
  [[gnu::always_inline]] static void copy(char* to, const char* from, size_t size) {
    if (size >= 16) {
      std::memcpy(to, from, size);
    } else if (size >= 8) {
      copy_ends<uint64_t>(to, from, size);
    } else if (size >= 4) {
      copy_ends<uint32_t>(to, from, size);
    } else if (size > 0) {
      to[0] = from[0];
      to[size / 2] = from[size / 2];
      to[size - 1] = from[size - 1];
    }
  }
  // The first and the last Word of a piece at least one Word long.
  template <typename Word>
  [[gnu::always_inline]] static void copy_ends(char* to, const char* from, size_t size) {
    Word first;
    Word last;
    std::memcpy(&first, from, sizeof(Word));
    std::memcpy(&last, from + size - sizeof(Word), sizeof(Word));
    std::memcpy(to, &first, sizeof(Word));
    std::memcpy(to + size - sizeof(Word), &last, sizeof(Word));
  }

  void grow(size_t more) {
    size_t capacity = capacity_ < 256 ? 256 : capacity_;
    while (capacity - size_ < more) capacity *= 2;
    std::unique_ptr<char[]> bytes(new char[capacity]);
    if (size_ > 0) std::memcpy(bytes.get(), bytes_.get(), size_);
    bytes_ = std::move(bytes);
    capacity_ = capacity;
  }

  std::unique_ptr<char[]> bytes_;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

}  // namespace hexwend

#endif  // HEXWEND_CONSOLE_TEXT_BUFFER_H_
