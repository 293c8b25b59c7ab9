#ifndef HEXWEND_DAY_REPORT_LINE_H_
#define HEXWEND_DAY_REPORT_LINE_H_

#include <initializer_list>
#include <optional>
#include <string_view>

#include "console/console.h"
#include "run/transcript.h"

namespace hexwend {

// How one channel shows an item: its text, the tab it moves to first (0 for
// none) and what follows it. An item a channel does not show is left out.
struct Placement {
  bool shown = false;
  std::string_view text;
  Ending ending = Ending::kJoin;
  int tab = 0;
};

// One item of a report line, described once for both channels: the screen
// and the transcript often word and space the same value differently
// ("YEAR=" at the screen's tab stops, "YEAR: " in the transcript's zones).
struct ReportItem {
  Placement screen;
  Placement file;
  std::optional<Colour> colour;  // the screen's colour for this item alone

  // The same text, placed the same way, on both channels.
  static ReportItem both(std::string_view text, Ending ending = Ending::kJoin);
  // Each channel its own words, ended the same way.
  static ReportItem worded(std::string_view screen_text, std::string_view file_text,
                           Ending ending = Ending::kJoin);
  static ReportItem screen_only(std::string_view text, Ending ending = Ending::kJoin);
  static ReportItem file_only(std::string_view text, Ending ending = Ending::kJoin);

  ReportItem& screen_tab(int column) { return screen.tab = column, *this; }
  ReportItem& file_tab(int column) { return file.tab = column, *this; }
  ReportItem& screen_ending(Ending ending) { return screen.ending = ending, *this; }
  ReportItem& file_ending(Ending ending) { return file.ending = ending, *this; }
  ReportItem& in(Colour screen_colour) { return colour = screen_colour, *this; }
};

// The one writer of the day's report: it writes each line's items to the
// screen and then to the transcript (which takes them only while it is
// open), each channel in its own form.
class ReportOut {
 public:
  ReportOut(Console& screen, Transcript& file) : screen_(screen), file_(file) {}

  void line(std::initializer_list<ReportItem> items);
  // A whole line of the same text on both channels.
  void both(std::string_view text) { line({ReportItem::both(text, Ending::kEndOfLine)}); }

  // The screen alone, for what is no text of a line (the bell, the head kept
  // in view).
  Console& screen() { return screen_; }
  Transcript& file() { return file_; }

 private:
  Console& screen_;
  Transcript& file_;
};

}  // namespace hexwend

#endif  // HEXWEND_DAY_REPORT_LINE_H_
