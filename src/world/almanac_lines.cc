#include "world/almanac_lines.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "console/numbers.h"
#include "console/text_buffer.h"

namespace hexwend {

namespace {

constexpr std::string_view kBetweenMoonsAndSun = "   ";

// The lines being filled, one after another in one text, each ended by a
// line feed once it is done: a new one begins, indented under the first,
// when the next item would not fit. An item is given in pieces, so that it
// is never put together on its own first. Where each label went is noted,
// so that the same lines can be given other labels of the same lengths.
class LinePacker {
 public:
  explicit LinePacker(TextBuffer& out) : out_(out), start_(out.view().size()) {}
  // The last line is ended.
  ~LinePacker() {
    if (started_) out_ += '\n';
  }

  void begin(std::string_view label) {
    new_line();
    put_label(label);
    indent_ = label.size();
  }
  // An item after the last, a comma between them.
  void add(std::initializer_list<std::string_view> pieces) {
    size_t size = size_of(pieces);
    bool first = line_size() == indent_;
    if (!first && line_size() + 2 + size > kWidestAlmanacLine) {
      out_ += ',';
      new_line();
      for (size_t i = 0; i < indent_; ++i) out_ += ' ';
      first = true;
    }
    if (!first) out_ += ", ";
    for (std::string_view piece : pieces) out_ += piece;
  }
  // A labelled part of its own after what stands on the last line, when it
  // fits there.
  void add_part(std::string_view label, std::string_view text) {
    if (started_ &&
        line_size() + kBetweenMoonsAndSun.size() + label.size() + text.size() <= kWidestAlmanacLine) {
      out_ += kBetweenMoonsAndSun;
    } else {
      new_line();
    }
    put_label(label);
    out_ += text;
  }

  // Where the labels begin, counted from the start of the lines.
  const std::array<size_t, 2>& label_places() const { return label_places_; }

 private:
  static size_t size_of(std::initializer_list<std::string_view> pieces) {
    size_t size = 0;
    for (std::string_view piece : pieces) size += piece.size();
    return size;
  }
  void put_label(std::string_view label) {
    label_places_[labels_++] = out_.view().size() - start_;
    out_ += label;
  }
  size_t line_size() const { return out_.view().size() - line_start_; }
  void new_line() {
    if (started_) out_ += '\n';
    started_ = true;
    line_start_ = out_.view().size();
  }

  TextBuffer& out_;
  size_t start_;
  bool started_ = false;
  size_t line_start_ = 0;
  size_t indent_ = 0;
  std::array<size_t, 2> label_places_{};  // the moons', then the sun's
  size_t labels_ = 0;
};

// A text of a few dozen bytes built on the stack, for the sun's part of a
// line, which is measured before it is placed.
class ShortText {
 public:
  ShortText& operator+=(std::string_view text) {
    size_t room = sizeof bytes_ - size_;
    size_t taken = text.size() < room ? text.size() : room;
    // The pieces are a few bytes each, copied without a call.
    TextBuffer::copy(bytes_ + size_, text.data(), taken);
    size_ += taken;
    return *this;
  }
  ShortText& operator+=(char c) { return *this += std::string_view(&c, 1); }
  std::string_view view() const { return {bytes_, size_}; }

 private:
  char bytes_[kWidestAlmanacLine + 1];
  size_t size_ = 0;
};

template <typename Out>
void put_clock_text(Out& out, int minutes) {
  int hours = minutes / 60;
  int rest = minutes % 60;
  const char text[] = {static_cast<char>('0' + hours / 10), static_cast<char>('0' + hours % 10),
                       ':', static_cast<char>('0' + rest / 10), static_cast<char>('0' + rest % 10)};
  out += std::string_view(text, sizeof text);
}

template <typename Out>
void put_hours_text(Out& out, double hours) {
  double tenths = round_half_even(hours * 10);
  constexpr double kLargestCounted = 1e15;
  if (std::fabs(tenths) < kLargestCounted) {
    // A whole number of tenths, written as one decimal writes it.
    if (std::signbit(tenths)) out += '-';
    auto count = static_cast<long>(std::fabs(tenths));
    char digits[24];
    char* end = std::to_chars(digits, digits + sizeof digits, count / 10).ptr;
    *end++ = '.';
    *end++ = static_cast<char>('0' + count % 10);
    out += std::string_view(digits, static_cast<size_t>(end - digits));
    return;
  }
  char digits[400];
  auto result =
      std::to_chars(digits, digits + sizeof digits, tenths / 10, std::chars_format::fixed, 1);
  out += std::string_view(digits, static_cast<size_t>(result.ptr - digits));
}

template <typename Out>
void put_sun_text(Out& out, const SunToday& sun) {
  if (sun.sunrise && sun.sunset) {
    put_clock_text(out, *sun.sunrise);
    out += " to ";
    put_clock_text(out, *sun.sunset);
    out += ", ";
    put_hours_text(out, sun.daylight);
    out += " hours";
    return;
  }
  out += sun.daylight >= 24 ? "does not set today" : "does not rise today";
}

}  // namespace

std::string hours_text(double hours) {
  std::string text;
  put_hours_text(text, hours);
  return text;
}

void append_hours_text(std::string& out, double hours) { put_hours_text(out, hours); }

std::string sun_text(const SunToday& sun) {
  std::string text;
  put_sun_text(text, sun);
  return text;
}

void append_sun_text(std::string& out, const SunToday& sun) { put_sun_text(out, sun); }

std::vector<std::string> sky_lines(const DayAlmanac& almanac, const AlmanacLabels& labels) {
  std::vector<std::string> lines;
  sky_lines(almanac, labels, lines);
  return lines;
}

void sky_lines(const DayAlmanac& almanac, const AlmanacLabels& labels,
               std::vector<std::string>& lines) {
  TextBuffer text;
  put_sky_lines(almanac, labels, text);
  lines.clear();
  std::string_view rest = text.view();
  while (!rest.empty()) {
    size_t end = rest.find('\n');
    lines.emplace_back(rest.substr(0, end));
    rest.remove_prefix(end + 1);
  }
}

namespace {

// Where the lines packed into `out` have their labels, in the order
// written, and whether each is the sun's.
struct PackedLabels {
  std::array<size_t, 2> places{};
  std::array<bool, 2> is_sun{};
  size_t count = 0;
};

PackedLabels pack_sky_lines(const DayAlmanac& almanac, const AlmanacLabels& labels,
                            TextBuffer& out) {
  PackedLabels packed;
  LinePacker packer(out);
  if (!almanac.moons.empty()) {
    packer.begin(labels.moons);
    packed.is_sun[packed.count++] = false;
    for (const MoonTonight& moon : almanac.moons) packer.add({moon.name, " ", moon.phase});
  }
  if (almanac.sun) {
    ShortText sun;
    put_sun_text(sun, *almanac.sun);
    packer.add_part(labels.sun, sun.view());
    packed.is_sun[packed.count++] = true;
  }
  packed.places = packer.label_places();
  return packed;
}

bool same_lengths(const AlmanacLabels& a, const AlmanacLabels& b) {
  auto length = [](const char* label) { return std::string_view(label).size(); };
  return length(a.moons) == length(b.moons) && length(a.sun) == length(b.sun);
}

}  // namespace

void put_sky_lines(const DayAlmanac& almanac, const AlmanacLabels& labels, TextBuffer& out) {
  pack_sky_lines(almanac, labels, out);
}

void put_sky_lines(const DayAlmanac& almanac, const AlmanacLabels& labels, TextBuffer& out,
                   const AlmanacLabels& twin_labels, TextBuffer& twin) {
  if (!same_lengths(labels, twin_labels)) {
    pack_sky_lines(almanac, labels, out);
    pack_sky_lines(almanac, twin_labels, twin);
    return;
  }
  // Labels of the same lengths break the lines at the same places: the
  // twin's lines are a copy, its own labels written over the others.
  size_t start = out.view().size();
  PackedLabels packed = pack_sky_lines(almanac, labels, out);
  std::string_view lines = out.view().substr(start);
  // A world without moons and sun has no lines, and an empty buffer no room.
  if (lines.empty()) return;
  char* copy = twin.room(lines.size());
  std::memcpy(copy, lines.data(), lines.size());
  for (size_t i = 0; i < packed.count; ++i) {
    std::string_view twin_label = packed.is_sun[i] ? twin_labels.sun : twin_labels.moons;
    std::memcpy(copy + packed.places[i], twin_label.data(), twin_label.size());
  }
  twin.set_end(copy + lines.size());
}

std::string clock_text(int minutes) {
  std::string text;
  put_clock_text(text, minutes);
  return text;
}

void append_clock_text(std::string& out, int minutes) { put_clock_text(out, minutes); }

void put_clock_text(int minutes, char (&room)[5]) {
  ShortText text;
  put_clock_text(text, minutes);
  std::copy_n(text.view().data(), sizeof room, room);
}

}  // namespace hexwend
