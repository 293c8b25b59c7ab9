#ifndef HEXWEND_RULES_WEATHER_CALENDAR_STEP_H_
#define HEXWEND_RULES_WEATHER_CALENDAR_STEP_H_

#include "run/game_state.h"
#include "world/calendar.h"
#include "world/world_words.h"

namespace hexwend {

// The calendar's part of the day: sets month_name, season (the row's words
// in `labels` where a world gave them, else the row's own; the day ranges and
// climate profiles are the calendar's either way) and day_of_month from julian_day, then rolls the year over when julian_day is past 364 (day 1
// of year + 1). Returns the climate profile of the day, taken before the
// rollover, so day 365 still has the old year's last month. Prints nothing.
int calendar_step(GameState& state, const CalendarLabels& labels = standard_calendar_labels());

// The day is counted once it has been shown: julian_day goes on by one (the
// next day's calendar step rolls the year over).
void count_day_passed(GameState& state);

}  // namespace hexwend

#endif  // HEXWEND_RULES_WEATHER_CALENDAR_STEP_H_
