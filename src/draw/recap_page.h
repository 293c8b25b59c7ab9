#ifndef HEXWEND_DRAW_RECAP_PAGE_H_
#define HEXWEND_DRAW_RECAP_PAGE_H_

#include <functional>
#include <string>

#include "console/files.h"

#include "run/journey_record.h"

namespace hexwend {

// What the recap page shows besides the days.
struct RecapPage {
  std::string title;    // "Journey: Vastmoor, the sample world"
  std::string map_svg;  // the map drawn for this version, as an SVG document
  // The referee's version: the whole map, the notes of each hex and every
  // help-menu action. The players' version holds none of it, not even hidden,
  // since a page sent to the players can be read to its last byte.
  bool full = false;
  // Draws the map as it is written, in place of map_svg, so that it is
  // never held whole.
  std::function<void(OutputChannel&)> draw_map = nullptr;
};

// One self-contained HTML page: its styles inline, the map inline, no script
// and nothing fetched, so that it opens anywhere, offline, as it was sent.
std::string recap_html(const RecapPage& page, const JourneyRecord& journey);
// The same page written to `out` as it is made, a row at a time.
void write_recap_html(const RecapPage& page, const JourneyRecord& journey, OutputChannel& out);

}  // namespace hexwend

#endif  // HEXWEND_DRAW_RECAP_PAGE_H_
