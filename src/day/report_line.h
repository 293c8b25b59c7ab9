#ifndef HEXWEND_DAY_REPORT_LINE_H_
#define HEXWEND_DAY_REPORT_LINE_H_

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
  static constexpr ReportItem both(std::string_view text, Ending ending = Ending::kJoin) {
    return worded(text, text, ending);
  }
  // Each channel its own words, ended the same way.
  static constexpr ReportItem worded(std::string_view screen_text, std::string_view file_text,
                                     Ending ending = Ending::kJoin) {
    return {{true, screen_text, ending, 0}, {true, file_text, ending, 0}, std::nullopt};
  }
  static constexpr ReportItem screen_only(std::string_view text, Ending ending = Ending::kJoin) {
    return {{true, text, ending, 0}, {}, std::nullopt};
  }
  static constexpr ReportItem file_only(std::string_view text, Ending ending = Ending::kJoin) {
    return {{}, {true, text, ending, 0}, std::nullopt};
  }

  constexpr ReportItem& screen_tab(int column) { return screen.tab = column, *this; }
  constexpr ReportItem& file_tab(int column) { return file.tab = column, *this; }
  constexpr ReportItem& screen_ending(Ending ending) { return screen.ending = ending, *this; }
  constexpr ReportItem& file_ending(Ending ending) { return file.ending = ending, *this; }
  constexpr ReportItem& in(Colour screen_colour) { return colour = screen_colour, *this; }
};

// The one writer of the day's report: it writes each line's items to the
// screen and then to the transcript (which takes them only while it is
// open), each channel in its own form.
class ReportOut {
 public:
  ReportOut(Console& screen, Transcript& file) : screen_(screen), file_(file) {}

  // Each item is written where it is described, so that what a channel
  // leaves out costs nothing; each channel gathers the line's items and is
  // given them in one piece.
  template <typename... Items>
  [[gnu::always_inline]] void line(const Items&... items) {
    {
      PrintCursor::Line on_screen(screen_, (items.screen.text.size() + ...), sizeof...(items));
      (put_on_screen(on_screen, items), ...);
    }
    // A closed transcript takes nothing.
    if (PrintCursor* file = file_.cursor()) {
      PrintCursor::Line in_file(*file, (items.file.text.size() + ...), sizeof...(items));
      (put_in_file(in_file, items), ...);
    }
  }
  // A whole line of the same text on both channels.
  void both(std::string_view text) { line(ReportItem::both(text, Ending::kEndOfLine)); }

  // The screen alone, for what is no text of a line (the bell, the head kept
  // in view).
  Console& screen() { return screen_; }
  Transcript& file() { return file_; }

 private:
  [[gnu::always_inline]] void put_on_screen(PrintCursor::Line& line, const ReportItem& item) {
    const Placement& at = item.screen;
    if (!at.shown) return;
    if (item.colour && screen_.shows_colour()) {
      // The colour is the terminal's: what went before is put in its own.
      if (at.tab != 0) line.tab_to(at.tab);
      line.put_then([&] { screen_.set_colour(*item.colour); });
      line.item(at.text, at.ending);
      line.put_then([&] { screen_.set_colour(kNormal); });
    } else {
      line.item(at.text, at.ending, at.tab);
    }
  }
  [[gnu::always_inline]] static void put_in_file(PrintCursor::Line& line, const ReportItem& item) {
    const Placement& at = item.file;
    if (at.shown) line.item(at.text, at.ending, at.tab);
  }

  Console& screen_;
  Transcript& file_;
};

}  // namespace hexwend

#endif  // HEXWEND_DAY_REPORT_LINE_H_
