#include "day/turn_report.h"

#include <iterator>
#include <string>

#include "console/number_text.h"
#include "day/job_offer_report.h"
#include "day/kept_number_form.h"
#include "world/coordinates.h"
#include "world/neighbours.h"
#include "rules/movement/hex_lookup.h"
#include "rules/travel/travel_modes.h"
#include "run/position_line.h"

namespace hexwend {

namespace {

constexpr Ending kJoin = Ending::kJoin;
constexpr Ending kEnd = Ending::kEndOfLine;
constexpr Ending kZone = Ending::kNextZone;

using Item = ReportItem;

Colour weather_colour(std::string_view weather) {
  return weather == "Rain" || weather == "Snow" ? kReverse : kNormal;
}

constexpr const char* kTurnedBack = "The party was turned back at the edge of the map";

void toggle_lines(const DayHead& head, ReportOut& out) {
  if (head.underwater) out.both("Underwater Toggle On [Move/3 (N/A on Land)] ");
  if (head.flying) out.both("Flight Toggle On (Move Always 30) ");
  if (head.mounted) out.both("Mounted Toggle On [Move*2 (Max 30)] ");
}

// The forms of the head's numbers that seldom change from one day to the
// next; those that change every day (the date, the water and the food) are
// made each day.
struct SteadyNumbers {
  KeptSingleForm map_diagonal;
  KeptSingleForm column;
  KeptSingleForm diagonal;
  KeptIntegerForm year;
  KeptIntegerForm day_temperature;
  KeptIntegerForm night_temperature;
  KeptSingleForm daily_miles;
};

SteadyNumbers& steady_numbers() {
  thread_local SteadyNumbers numbers;
  return numbers;
}

void position_line(const DayHead& head, ReportOut& out) {
  SteadyNumbers& kept = steady_numbers();
  const NumberForm& diagonal = kept.map_diagonal.of(static_cast<float>(map_diagonal(head.position)));
  const NumberForm& numeric_column = kept.column.of(head.position.column);
  const NumberForm& numeric_diagonal = kept.diagonal.of(head.position.diagonal);
  out.line(Item::both(kPositionLineStart), Item::both(head.column_label, kZone),
            Item::both(kPositionMapDiagonal), Item::both(diagonal.view()),
            Item::both(kPositionColumn), Item::both(numeric_column.view()),
            Item::both(kPositionDiagonal), Item::both(numeric_diagonal.view(), kEnd));
}

// The screen sets its columns by tab stops; the transcript moves on by zones
// and leaves out the day of the year.
void year_line(const DayHead& head, ReportOut& out) {
  const NumberForm& year = steady_numbers().year.of(head.year);
  const NumberForm julian_day = printed_integer(head.julian_day);
  out.line(Item::worded("YEAR=", "YEAR: "), Item::both(year.view()),
            Item::screen_only("JDAY=").screen_tab(12), Item::screen_only(julian_day.view()),
            Item::worded("LATITUDE: ", "Latitude: ").screen_tab(23).file_tab(29),
            Item::both(head.climate_zone).file_ending(kZone),
            Item::worded("WIND: ", "Wind: ").screen_tab(50), Item::both(head.wind, kEnd));
}

void season_line(const DayHead& head, ReportOut& out) {
  out.line(Item::worded("SEASON:", "Season: "),
            Item::both(head.season).screen_tab(12).file_ending(kZone),
            Item::worded("DAY WEATHER: ", "Day Weather: ").screen_tab(23),
            Item::both(head.day_weather).file_ending(kZone).in(weather_colour(head.day_weather)),
            Item::worded("NIGHT WEATHER: ", "Night Weather: ").screen_tab(50),
            Item::both(head.night_weather, kEnd).in(weather_colour(head.night_weather)));
}

void date_line(const DayHead& head, ReportOut& out) {
  const NumberForm day = printed_integer(head.day_of_month);
  SteadyNumbers& kept = steady_numbers();
  const NumberForm& day_temperature = kept.day_temperature.of(head.day_temperature);
  const NumberForm& night_temperature = kept.night_temperature.of(head.night_temperature);
  out.line(Item::worded("DATE: ", "Date: "), Item::both(day.view()),
            Item::both(head.month_name).file_ending(kZone),
            Item::worded("DAY TEMPERATURE:", "Day Temperature: ").screen_tab(23),
            Item::both(day_temperature.view()), Item::both("F").file_ending(kZone),
            Item::worded("NIGHT TEMPERATURE:", "Night Temperature:").screen_tab(50),
            Item::both(night_temperature.view()), Item::both("F", kEnd));
}

// Only the transcript names the direction the day's travel took.
void travel_line(const DayHead& head, ReportOut& out) {
  const NumberForm& miles = steady_numbers().daily_miles.of(head.daily_miles);
  const NumberForm water = printed_single(head.water_days);
  const NumberForm food = printed_integer(head.food_days);
  out.line(Item::worded("TRAVEL: ", "Travel: "), Item::both(miles.view()),
            Item::worded(" MILES, ", " Miles, "), Item::file_only(head.direction_answer, kZone),
            Item::worded("WATER: ", "Water: ").screen_tab(23), Item::both(water.view()),
            Item::worded(" DAYS", " Days").file_ending(kZone),
            Item::worded("FOOD:", "Food: ").screen_tab(50), Item::both(food.view()),
            Item::both(" Days", kEnd));
}

// The notes line of a record, when it has one (in the transcript a label
// may stand before it).
void notes_line(const TerrainRecord& record, std::string_view transcript_label, ReportOut& out) {
  if (!record.has_notes()) return;
  out.line(Item::file_only(transcript_label), Item::both(record.notes, kEnd));
}

// The continuation record of a marked hex, indented under its description.
void continuation_lines(const TerrainRecord* continuation, std::string_view transcript_label,
                        ReportOut& out) {
  if (continuation == nullptr) return;
  const TerrainRecord& record = *continuation;
  out.line(Item::file_only(transcript_label), Item::both(record.description, kEnd).screen_tab(11));
  notes_line(record, "", out);
}

void party_terrain(const DayReport& report, ReportOut& out) {
  const TerrainRecord& record = report.party_record;
  Item description = Item::both(trimmed_right(record.description)).screen_tab(11).file_ending(kEnd);
  if (is_marked(record)) description.in(kReverse);
  out.line(Item::worded("TERRAIN:", "Terrain: "), description, Item::screen_only("", kEnd));
  notes_line(record, "", out);
  continuation_lines(report.party_continuation, "Terrain: ", out);
}

// Views, so that their lengths are known once and not counted each day.
struct NeighbourLabels {
  int code;
  std::string_view off_map_line;
  std::string_view screen_label;
  std::string_view transcript_label;
};

constexpr NeighbourLabels kNeighbourLabels[] = {
    {1, "NORTH:   OFF MAP", "NORTH:", "NORTH: "},
    {4, "SOUTH:   OFF MAP", "SOUTH:", "SOUTH: "},
    {2, "NORTHEAST: OFF MAP", "NORTHEAST:", "NORTHEAST: "},
    {3, "SOUTHEAST: OFF MAP", "SOUTHEAST:", "SOUTHEAST: "},
    {6, "NORTHWEST: OFF MAP", "NORTHWEST:", "NORTHWEST: "},
    {5, "SOUTHWEST: OFF MAP", "SOUTHWEST:", "SOUTHWEST: "},
};

// The labels stand in the report's order, so that each neighbour finds its
// own by its place in the report.
constexpr bool labels_in_report_order() {
  for (size_t i = 0; i < kReportOrder.size(); ++i) {
    if (kNeighbourLabels[i].code != kReportOrder[i]) return false;
  }
  return std::size(kNeighbourLabels) == kReportOrder.size();
}
static_assert(labels_in_report_order());

void neighbour(const HexSight& hex, const NeighbourLabels& labels, ReportOut& out) {
  const int code = labels.code;
  if (hex.off_map()) {
    out.both(labels.off_map_line);
    return;
  }
  const TerrainRecord& record = *hex.record;
  out.line(Item::worded(labels.screen_label, labels.transcript_label),
            Item::both(record.description, kEnd).screen_tab(11));
  // Only the south-west neighbour labels its notes line in the transcript.
  notes_line(record, code == 5 ? labels.transcript_label : "", out);
  continuation_lines(hex.continuation, "", out);
}

}  // namespace

void report_head(const DayHead& head, ReportOut& out) {
  // The line that said so stood under yesterday's report, now cleared away.
  if (head.turned_back) out.both(kTurnedBack);
  toggle_lines(head, out);
  position_line(head, out);
  year_line(head, out);
  season_line(head, out);
  date_line(head, out);
  travel_line(head, out);
  // The explanation is for the referee at the screen, not for the transcript.
  if (head.explain_travel) out.screen().print(head.travel_explanation, kEnd);
  // Where the party is and what the day is like stay in view, however long
  // the rest of the report runs.
  out.screen().keep_head_in_view();
}

void report_party_hex(const DayReport& report, const TravelModes& modes_at_dawn, ReportOut& out) {
  if (report.party_off_map) {
    out.screen().beep();
    out.screen().print("You went off map, try again", kEnd);
  }
  // A landing in the party's hex changes the modes too.
  std::string modes = mode_change_line(modes_at_dawn, report.modes_after_landing);
  if (!modes.empty()) out.both(modes);
  party_terrain(report, out);
  report_job_offer(report.job, out.screen());
}

void report_neighbours(const DayReport& report, ReportOut& out) {
  for (size_t i = 0; i < kReportOrder.size(); ++i) {
    neighbour(report.neighbours[i], kNeighbourLabels[i], out);
  }
}

void report_day_log(const GameState& s, Console& screen) {
  screen.print(s.column_label, kJoin);
  screen.print(" ", kJoin);
  screen.print(single_text(static_cast<float>(map_diagonal(s.position))), kJoin);
  screen.print(" ", kJoin);
  // The day before day 1 is the last day of the year before.
  if (s.julian_day == 1) {
    screen.print("DAY: 365", kEnd);
  } else {
    screen.print("DAY: ", kJoin);
    screen.print(integer_text(s.julian_day - 1L), kEnd);
  }
  screen.print("DAY WEATHER: ", kJoin);
  screen.print(s.day_weather, kEnd);
  screen.print("NIGHT WEATHER: ", kJoin);
  screen.print(s.night_weather, kEnd);
  screen.print("MILES: ", kJoin);
  screen.print(single_text(s.daily_miles), kEnd);
  screen.print("DAYS WATER: ", kJoin);
  screen.print(single_text(s.water_days), kEnd);
  screen.print("ENCOUNTERS: ", kJoin);
  screen.print(single_text(s.encounters), kJoin);
  screen.print(" ", kJoin);
  screen.end_line();
}

void report_separator(Transcript& file) {
  constexpr std::string_view kSeparator = "=========================================";
  static_assert(kSeparator.size() == 41);
  file.print(kSeparator, kEnd);
}

}  // namespace hexwend
