#include "game/almanac_lines.h"

#include <charconv>
#include <string_view>

#include "console/numbers.h"
#include "weather/daylight.h"

namespace {

constexpr std::string_view kBetweenMoonsAndSun = "   ";

// The lines being filled: a new one begins, indented under the first, when
// the next item would not fit.
class LinePacker {
 public:
  explicit LinePacker(std::vector<std::string>& lines) : lines_(lines) {}

  void begin(std::string_view label) {
    lines_.emplace_back(label);
    indent_ = label.size();
  }
  // An item after the last, a comma between them.
  void add(const std::string& item) {
    std::string& line = lines_.back();
    bool first = line.size() == indent_;
    if (!first && line.size() + 2 + item.size() > kWidestAlmanacLine) {
      line += ',';
      lines_.emplace_back(indent_, ' ');
      first = true;
    }
    if (!first) lines_.back() += ", ";
    lines_.back() += item;
  }
  // A part of its own after what stands on the last line, when it fits there.
  void add_part(const std::string& part) {
    if (!lines_.empty() && lines_.back().size() + kBetweenMoonsAndSun.size() + part.size() <=
                               kWidestAlmanacLine) {
      lines_.back() += kBetweenMoonsAndSun;
      lines_.back() += part;
      return;
    }
    lines_.push_back(part);
  }

 private:
  std::vector<std::string>& lines_;
  size_t indent_ = 0;
};

}  // namespace

std::string hours_text(double hours) {
  char digits[16];
  auto result = std::to_chars(digits, digits + sizeof digits, round_half_even(hours * 10) / 10,
                              std::chars_format::fixed, 1);
  return std::string(digits, result.ptr);
}

std::string sun_text(const SunToday& sun) {
  if (sun.sunrise && sun.sunset) {
    return clock_text(*sun.sunrise) + " to " + clock_text(*sun.sunset) + ", " +
           hours_text(sun.daylight) + " hours";
  }
  return sun.daylight >= 24 ? "does not set today" : "does not rise today";
}

std::vector<std::string> sky_lines(const DayAlmanac& almanac, const AlmanacLabels& labels) {
  std::vector<std::string> lines;
  LinePacker packer(lines);
  if (!almanac.moons.empty()) {
    packer.begin(labels.moons);
    for (const MoonTonight& moon : almanac.moons) {
      packer.add(std::string(moon.name) + " " + std::string(moon.phase));
    }
  }
  if (almanac.sun) packer.add_part(labels.sun + sun_text(*almanac.sun));
  return lines;
}
