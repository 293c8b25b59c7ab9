/*
 * Reads the lines of a world's settings that describe its sky: latitude, midsummer, tilt and
 * moons. is_sky_key() tells whether a key belongs here, and take_sky_line() passes the value to
 * the reader for that key, which stores it in the WorldSky only after its checks pass. Each reader
 * returns nothing on success or a message that quotes the bad value. sun_problem() and
 * moons_problem() judge the sky as a whole, so they make sense only after its lines have been
 * taken.
 */
#include "game/world_sky_lines.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "console/file_error.h"
#include "game/almanac_lines.h"
#include "weather/moons.h"

namespace {

constexpr std::string_view kMoonWord = "moon";
// A century of days: more than any moon a referee will want.
constexpr double kLongestCycle = 36525;

// to_chars without a precision writes the shortest digits that read back as the same double, so
// 29.53 is shown as 29.53. That form fits well within 32 characters.
std::string shown(double value) {
  char digits[32];
  auto result = std::to_chars(digits, digits + sizeof digits, value);
  return std::string(digits, result.ptr);
}

// The numbers of a value, separated by spaces or tabs; nothing when one of
// them is no finite number.
std::optional<std::vector<double>> numbers_of(std::string_view value) {
  std::vector<double> numbers;
  size_t at = 0;
  while (true) {
    at = value.find_first_not_of(" \t", at);
    // Reached for a blank value or trailing blanks. A blank value gives an empty list, not
    // nullopt, so callers check the count as well.
    if (at == std::string_view::npos) return numbers;
    size_t end = value.find_first_of(" \t", at);
    std::string_view word = value.substr(at, end == std::string_view::npos ? value.npos : end - at);
    // from_chars takes no leading plus, so "+4" is cut to "4"; a lone "+" is kept and fails below.
    if (word.size() > 1 && word[0] == '+') word.remove_prefix(1);
    double number = 0;
    auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used up, so "29.5x" is refused. from_chars also accepts "inf" and
    // "nan", which isfinite() turns away.
    if (error != std::errc() || stop != word.data() + word.size() || !std::isfinite(number)) {
      return std::nullopt;
    }
    numbers.push_back(number);
    if (end == std::string_view::npos) return numbers;
    at = end;
  }
}

// The moon's name as the key wrote it, its spaces made single.
std::string moon_name(std::string_view written_key) {
  // Relies on the key holding the moon word after any leading blanks; is_sky_key() is the check
  // for that.
  size_t first = written_key.find_first_not_of(" \t");
  std::string_view rest = written_key.substr(first + kMoonWord.size());
  std::string name;
  bool gap = false;
  for (char c : rest) {
    if (c == ' ' || c == '\t') {
      gap = true;
      continue;
    }
    // A gap is written only when a further character follows, so leading and trailing blanks
    // vanish: "moon  Old   Red " gives "Old Red".
    if (gap && !name.empty()) name += ' ';
    gap = false;
    name += c;
  }
  return name;
}

std::optional<std::string> take_moon(WorldSky& sky, std::string_view written_key,
                                     std::string_view value) {
  std::string name = moon_name(written_key);
  for (char c : name) {
    // Made unsigned so that bytes above 127 compare, and are shown, as 128 to 255 even where char
    // is signed.
    auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte > 126 || c == ',') {
      return "moon '" + shown_item(name) + "' holds byte " + std::to_string(byte) +
             "; a moon's name is printable characters without a comma";
    }
  }
  if (name.size() > kLongestMoonName) {
    return "moon " + name + " has a name of " + std::to_string(name.size()) +
           " characters; a moon's name holds at most " + std::to_string(kLongestMoonName);
  }
  std::optional<std::vector<double>> numbers = numbers_of(value);
  const std::string needs = "moon " + name + " = '" + shown_item(value) +
                            "' needs its cycle in days and, if it is not new on day 1 of year 1, "
                            "its age that day, such as 29.53 4";
  // One number is the cycle alone and two are cycle and age; an empty list must be caught before
  // the first is read.
  if (!numbers || numbers->empty() || numbers->size() > 2) return needs;
  WorldMoon moon{name, (*numbers)[0], numbers->size() == 2 ? (*numbers)[1] : 0};
  if (moon.cycle < 1 || moon.cycle > kLongestCycle) {
    return "moon " + name + " has a cycle of " + shown(moon.cycle) + " days; a cycle is from 1 to " +
           shown(kLongestCycle) + " days";
  }
  // The age stays below the cycle, because a moon as old as its cycle is new again: with a cycle
  // of 29.53, 29.5 passes and 29.53 does not.
  if (moon.age < 0 || moon.age >= moon.cycle) {
    return "moon " + name + " is " + shown(moon.age) + " days old on day 1 of year 1; its age is "
           "from 0 to less than its cycle of " + shown(moon.cycle) + " days";
  }
  sky.moons.push_back(std::move(moon));
  return std::nullopt;
}

std::optional<std::string> take_latitude(WorldSky& sky, std::string_view value) {
  std::optional<std::vector<double>> numbers = numbers_of(value);
  if (!numbers || numbers->size() != 2) {
    return "latitude = '" + shown_item(value) +
           "' needs two numbers: the degrees at diagonal 1 and at diagonal 98, such as 58 22";
  }
  for (double degrees : *numbers) {
    if (degrees < -90 || degrees > 90) {
      return "latitude " + shown(degrees) + " lies beyond a pole; a latitude is from -90 to 90";
    }
  }
  // The order of the numbers matters: the first is for diagonal 1, the second for diagonal 98.
  // Nothing requires the first to be the larger.
  sky.latitude = WorldLatitude{(*numbers)[0], (*numbers)[1]};
  return std::nullopt;
}

std::optional<std::string> take_midsummer(WorldSky& sky, std::string_view value) {
  std::optional<std::vector<double>> numbers = numbers_of(value);
  // Comparing with floor() refuses fractions such as 172.5 but takes 172.0. The range test comes
  // before the cast to int, so the cast cannot overflow.
  if (!numbers || numbers->size() != 1 || (*numbers)[0] != std::floor((*numbers)[0]) ||
      (*numbers)[0] < 1 || (*numbers)[0] > 365) {
    return "midsummer = '" + shown_item(value) + "' needs a day of the year, from 1 to 365";
  }
  sky.midsummer = static_cast<int>((*numbers)[0]);
  return std::nullopt;
}

std::optional<std::string> take_tilt(WorldSky& sky, std::string_view value) {
  std::optional<std::vector<double>> numbers = numbers_of(value);
  if (!numbers || numbers->size() != 1 || (*numbers)[0] < 0 || (*numbers)[0] > 90) {
    return "tilt = '" + shown_item(value) + "' needs the degrees of the axis's lean, from 0 to 90";
  }
  sky.tilt = (*numbers)[0];
  return std::nullopt;
}

}  // namespace

bool is_sky_key(const std::string& key) {
  if (key == "latitude" || key == "midsummer" || key == "tilt") return true;
  // The size must exceed the word and its space, so "moon " without a name is no sky key, while
  // "moon x" is.
  return key.size() > kMoonWord.size() + 1 && key.compare(0, kMoonWord.size(), kMoonWord) == 0 &&
         key[kMoonWord.size()] == ' ';
}

// The key picks the reader, but a moon's name comes from written_key, which keeps the spelling of
// the line. Any key other than the three named ones is read as a moon, so is_sky_key() must have
// accepted it first.
std::optional<std::string> take_sky_line(WorldSky& sky, const std::string& key,
                                         std::string_view written_key, std::string_view value) {
  if (key == "latitude") return take_latitude(sky, value);
  if (key == "midsummer") return take_midsummer(sky, value);
  if (key == "tilt") return take_tilt(sky, value);
  return take_moon(sky, written_key, value);
}

// Looks only for the latitude. Whether midsummer or tilt was given is for the caller to know
// before asking.
std::optional<std::string> sun_problem(const WorldSky& sky) {
  if (sky.latitude) return std::nullopt;
  return "midsummer and tilt set the sun's hours, which need a latitude line";
}

std::optional<std::string> moons_problem(const WorldSky& sky) {
  if (sky.moons.empty()) return std::nullopt;
  // The longest the lines can be: every moon at its longest phase, and the
  // sun at its longest text.
  DayAlmanac longest;
  for (const WorldMoon& moon : sky.moons) longest.moons.push_back({moon.name, kMoonPhases[1], 0});
  // The sample values agree with each other: 6:15 to 18:45 is 375 to 1125 minutes, a day of 12.5
  // hours.
  if (sky.latitude) longest.sun = SunToday{12.5, 6 * 60 + 15, 18 * 60 + 45};
  // Lays the lines out with the same sky_lines() and the screen labels, so the limit is tested on
  // wrapped lines and not on a count of moons.
  if (sky_lines(longest, kScreenAlmanacLabels).size() > kMostSkyLines) {
    return std::to_string(sky.moons.size()) + " moons with names of these lengths could need " +
           "more than the report's " + std::to_string(kMostSkyLines) +
           " sky lines; give fewer moons or shorter names";
  }
  return std::nullopt;
}
