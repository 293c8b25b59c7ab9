#include "referee/road_save.h"

#include <vector>

#include "console/file_error.h"
#include "console/text_file.h"

namespace hexwend {

namespace {

// Reads the road line's items one by one, naming the item of the line
// that is missing or wrong.
class RoadLineReader {
 public:
  RoadLineReader(ItemReader& items, const std::string& file) : items_(items), file_(file) {}

  std::string text() {
    ++item_;
    std::optional<std::string> item = items_.next_text();
    if (!item) past_end();
    return *item;
  }

  // A whole number from lowest to highest.
  int whole(int lowest, int highest) {
    double value = number(lowest, highest);
    if (value != static_cast<int>(value)) fail(kTypeMismatch, "is not a whole number");
    return static_cast<int>(value);
  }

  double number(double lowest, double highest) {
    ++item_;
    double value = 0;
    switch (items_.next_number(&value)) {
      case ItemReader::Status::kOk: break;
      case ItemReader::Status::kPastEnd: past_end();
      case ItemReader::Status::kNotNumber: fail(kTypeMismatch, "is not a number");
    }
    if (!(value >= lowest && value <= highest)) fail(kOverflow, "is out of range");
    return value;
  }

  [[noreturn]] void fail(const char* error, const std::string& what) const {
    throw FileError(error, file_, "item " + std::to_string(item_) + " of the road line " + what);
  }

 private:
  [[noreturn]] void past_end() const {
    throw FileError(kInputPastEnd, file_,
                    "the road line ends before its item " + std::to_string(item_));
  }

  ItemReader& items_;
  const std::string& file_;
  int item_ = 1;  // the mark is its first item
};

Pace pace_named(const std::string& word, const RoadLineReader& reader) {
  for (const PaceFactor& factor : kPaceFactors) {
    if (factor.word == word) return factor.pace;
  }
  reader.fail(kTypeMismatch, "is no pace: " + shown_item(word));
}

}  // namespace

std::string road_line(const RoadState& road) {
  if (road == RoadState{}) return "";
  std::vector<RecordItem> items = {
      std::string(kRoadLineMark),  std::string(pace_factor(road.pace).word),
      int{road.fatigue},           int{road.navigation_bonus},
      int{road.foraging_bonus},    road.lost ? 1 : 0,
      static_cast<int>(road.veer), road.believed.column,
      road.believed.diagonal,
  };
  return record_line(items);
}

RoadState read_road_line(ItemReader& items, const std::string& file) {
  RoadState road;
  std::optional<std::string> mark;
  // Blank lines after the game's own line are passed over.
  do {
    mark = items.next_text();
  } while (mark && mark->empty());
  if (mark != kRoadLineMark) return road;
  RoadLineReader reader(items, file);
  road.pace = pace_named(reader.text(), reader);
  road.fatigue = static_cast<int16_t>(reader.whole(0, 32767));
  road.navigation_bonus = static_cast<int16_t>(reader.whole(0, 100));
  road.foraging_bonus = static_cast<int16_t>(reader.whole(0, 100));
  road.lost = reader.whole(0, 1) == 1;
  road.veer = static_cast<Veer>(reader.whole(-1, 1));
  road.believed.column = static_cast<float>(reader.number(-32768, 32767));
  road.believed.diagonal = static_cast<float>(reader.number(-32768, 32767));
  // A lost party always veers, and one that is not lost believes nothing apart.
  if (road.lost && road.veer == Veer::kNone) reader.fail(kOverflow, "says lost without a veer");
  return road;
}

}  // namespace hexwend
