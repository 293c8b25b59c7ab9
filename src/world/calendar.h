#ifndef HEXWEND_WORLD_CALENDAR_H_
#define HEXWEND_WORLD_CALENDAR_H_

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "world/world_words.h"

namespace hexwend {

// The world's calendar: twelve months of 28 days and four festival weeks of 7,
// 364 numbered days, and a day 365 that counts as day 29 of the last month.

// One month or festival week. It covers the days after `after_day` up to the
// next row's `after_day`; the first row has no lower bound.
struct CalendarRange {
  std::optional<int> after_day;  // the row applies when julian_day is greater than this
  std::string_view label;        // name of the month or week
  std::string_view season;       // "Winter", "Spring", "Summer" or "Fall"
  int profile;                   // climate profile of the row's days, 1 to 12
};

// The sixteen rows of the year, in day order.
extern const std::array<CalendarRange, 16> calendar_ranges;

// The labels and seasons of calendar_ranges.
const CalendarLabels& standard_calendar_labels();

// A day of the year placed in the calendar.
struct CalendarDay {
  const CalendarRange* range;  // the row of calendar_ranges the day falls in
  int16_t day_of_month;        // day within that month or week
};

// The row of a day and its day of month. Any value is accepted: a day of 7 or
// less (0 and negatives too) falls in the first row and keeps its own number;
// every day above 336 falls in the last row, counting on past 28.
CalendarDay lookup_calendar(int16_t julian_day);

}  // namespace hexwend

#endif  // HEXWEND_WORLD_CALENDAR_H_
