/*
 * Places a day of the year in its month or festival week by walking one constant table from its
 * end. The standard labels are copied from the same table, so a row index means the same in both.
 */
#include "world/calendar.h"

#include "console/numbers.h"

namespace hexwend {

// lookup_calendar needs the bounds to ascend, with the unbounded row first.
const std::array<CalendarRange, 16> calendar_ranges = {{
    {std::nullopt, "Kindlemoot", "Winter", 1},
    {7, "Rimewane", "Winter", 1},
    {35, "Thawgate", "Winter", 2},
    {63, "Sleetmere", "Winter", 3},
    {91, "Budmoot", "Spring", 4},
    {98, "Verdwane", "Spring", 4},
    {126, "Lambrise", "Spring", 5},
    {154, "Blazemere", "Spring", 6},
    {182, "Midmoot", "Summer", 7},
    {189, "Sheafwane", "Summer", 7},
    {217, "Ambermere", "Summer", 8},
    {245, "Gleanmoot", "Summer", 9},
    {252, "Cidertide", "Fall", 10},
    {280, "Leafwane", "Fall", 10},
    {308, "Hoarmere", "Fall", 11},
    {336, "Darkwane", "Fall", 12},
}};

const CalendarLabels& standard_calendar_labels() {
  static const CalendarLabels labels = [] {
    CalendarLabels made;
    for (size_t row = 0; row < calendar_ranges.size(); ++row) {
      made[row] = {std::string(calendar_ranges[row].label), std::string(calendar_ranges[row].season)};
    }
    return made;
  }();
  return labels;
}

CalendarDay lookup_calendar(int16_t julian_day) {
  // The last row whose bound the day is past; the first row takes the rest.
  for (auto row = calendar_ranges.rbegin(); row != calendar_ranges.rend(); ++row) {
    // A bound belongs to the row before it: day 91 is not past 91 and is day 28 of Sleetmere,
    // while day 92 is day 1 of Budmoot.
    if (row->after_day && *row->after_day < julian_day) {
      return {&*row, store_int16(julian_day - *row->after_day)};
    }
  }
  return {&calendar_ranges.front(), julian_day};
}

}  // namespace hexwend
