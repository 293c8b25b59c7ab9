/*
 * Builds report items and writes a line of them, first the whole line to the screen, then the
 * whole line to the transcript. Each item carries a placement for either channel, and a channel
 * whose placement keeps its default, not shown, skips the item.
 */
#include "day/report_line.h"

namespace hexwend {

ReportItem ReportItem::both(std::string_view text, Ending ending) {
  return worded(text, text, ending);
}

ReportItem ReportItem::worded(std::string_view screen_text, std::string_view file_text,
                              Ending ending) {
  ReportItem item;
  item.screen = {true, screen_text, ending, 0};
  item.file = {true, file_text, ending, 0};
  return item;
}

ReportItem ReportItem::screen_only(std::string_view text, Ending ending) {
  ReportItem item;
  item.screen = {true, text, ending, 0};
  return item;
}

ReportItem ReportItem::file_only(std::string_view text, Ending ending) {
  ReportItem item;
  item.file = {true, text, ending, 0};
  return item;
}

void ReportOut::line(std::initializer_list<ReportItem> items) {
  for (const ReportItem& item : items) {
    const Placement& at = item.screen;
    if (!at.shown) continue;
    // The tab comes before the colour, so the move to the column is made in the colour that held
    // before the item.
    if (at.tab != 0) screen_.tab(at.tab);
    if (item.colour) screen_.set_colour(*item.colour);
    screen_.print(at.text, at.ending);
    if (item.colour) screen_.set_colour(kNormal);
  }
  for (const ReportItem& item : items) {
    const Placement& at = item.file;
    if (!at.shown) continue;
    if (at.tab != 0) file_.tab(at.tab);
    file_.print(at.text, at.ending);
  }
}

}  // namespace hexwend
