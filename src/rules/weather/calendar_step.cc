/*
 * Turns the day of the year into month, season and day of month, and moves the date on.
 */
#include "rules/weather/calendar_step.h"

#include "console/numbers.h"

namespace hexwend {

int calendar_step(GameState& state, const CalendarLabels& labels) {
  CalendarDay day = lookup_calendar(state.julian_day);
  // The row's distance from the table's start is its index, so labels must follow the order of
  // calendar_ranges.
  const CalendarLabel& words = labels[static_cast<size_t>(day.range - calendar_ranges.data())];
  // A month's words stay the same for some thirty days: kept, not written again.
  std::string_view month = words.label.empty() ? day.range->label : std::string_view(words.label);
  std::string_view season = words.season.empty() ? day.range->season : std::string_view(words.season);
  if (state.month_name != month) state.month_name = month;
  if (state.season != season) state.season = season;
  state.day_of_month = day.day_of_month;
  if (state.julian_day > 364) {
    // Day 400 becomes day 1 too; the days beyond 365 are not carried over.
    state.julian_day = 1;
    state.year = store_int16(state.year + 1.0);
  }
  return day.range->profile;
}

void count_day_passed(GameState& state) { state.julian_day = store_int16(state.julian_day + 1.0); }

}  // namespace hexwend
