#ifndef HEXWEND_WORLD_ALMANAC_LINES_H_
#define HEXWEND_WORLD_ALMANAC_LINES_H_

#include <cstddef>
#include <string>
#include <vector>

#include "console/text_buffer.h"
#include "world/day_almanac.h"

namespace hexwend {

// The day's almanac as the report's lines, each within 79 columns so that
// none wraps on an 80-column screen:
//
//   MOONS: Ember waxing gibbous, Wisp new   SUN: 06:12 to 17:48, 11.6 hours
//   TODAY: The Budding Fair at Marrowick
//
// The moons and the sun share one line when they fit on it and take two
// otherwise (a world's moons are refused when they could need more); each
// dated event has a line of its own.

inline constexpr size_t kWidestAlmanacLine = 79;
// The most lines the moons and the sun may take.
inline constexpr size_t kMostSkyLines = 2;

// The words that begin each kind of line: the screen's in capitals, the
// transcript's in the transcript's own way.
struct AlmanacLabels {
  const char* moons;
  const char* sun;
  const char* today;
};
inline constexpr AlmanacLabels kScreenAlmanacLabels = {"MOONS: ", "SUN: ", "TODAY: "};
inline constexpr AlmanacLabels kTranscriptAlmanacLabels = {"Moons: ", "Sun: ", "Today: "};

// "06:12 to 17:48, 11.6 hours", "does not rise today" or "does not
// set today".
std::string sun_text(const SunToday& sun);
void append_sun_text(std::string& out, const SunToday& sun);

// The lines of the moons and the sun; none for a world without either.
std::vector<std::string> sky_lines(const DayAlmanac& almanac, const AlmanacLabels& labels);
// The same lines put into `lines`.
void sky_lines(const DayAlmanac& almanac, const AlmanacLabels& labels,
               std::vector<std::string>& lines);
// The same lines added to `out`, each ended by a line feed: the report
// makes them every day, in a buffer that keeps its room.
void put_sky_lines(const DayAlmanac& almanac, const AlmanacLabels& labels, TextBuffer& out);
// Both forms at once, the lines with `labels` added to `out` and with
// `twin_labels` to `twin`: the screen's and the transcript's, made once.
void put_sky_lines(const DayAlmanac& almanac, const AlmanacLabels& labels, TextBuffer& out,
                   const AlmanacLabels& twin_labels, TextBuffer& twin);

// "06:05" for 365 minutes after midnight.
std::string clock_text(int minutes);
void append_clock_text(std::string& out, int minutes);
// The same five characters written into `room`.
void put_clock_text(int minutes, char (&room)[5]);

// The hours to one decimal: "11.6".
std::string hours_text(double hours);
void append_hours_text(std::string& out, double hours);

}  // namespace hexwend

#endif  // HEXWEND_WORLD_ALMANAC_LINES_H_
