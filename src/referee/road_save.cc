#include "referee/road_save.h"

#include <optional>
#include <vector>

#include "console/file_error.h"
#include "console/text_file.h"

namespace hexwend {

namespace {

// Reads the road line's items one by one, naming the item of the line
// that is missing or wrong. The first problem is kept, and nothing is read
// after it.
class RoadLineReader {
 public:
  RoadLineReader(ItemReader& items, const std::string& file) : items_(items), file_(file) {}

  std::optional<std::string> text() {
    if (problem_) return std::nullopt;
    ++item_;
    std::optional<std::string> item = items_.next_text();
    if (!item) return past_end();
    return item;
  }

  // A whole number from lowest to highest.
  std::optional<int> whole(int lowest, int highest) {
    std::optional<double> value = number(lowest, highest);
    if (!value) return std::nullopt;
    if (*value != static_cast<int>(*value)) return fail(kTypeMismatch, "is not a whole number");
    return static_cast<int>(*value);
  }

  std::optional<double> number(double lowest, double highest) {
    if (problem_) return std::nullopt;
    ++item_;
    double value = 0;
    switch (items_.next_number(&value)) {
      case ItemReader::Status::kOk: break;
      case ItemReader::Status::kPastEnd: return past_end();
      case ItemReader::Status::kNotNumber: return fail(kTypeMismatch, "is not a number");
    }
    if (!(value >= lowest && value <= highest)) return fail(kOverflow, "is out of range");
    return value;
  }

  // Keeps the problem of the item read last, unless an earlier one was kept.
  std::nullopt_t fail(const char* error, const std::string& what) {
    if (!problem_) {
      problem_.emplace(error, file_, "item " + std::to_string(item_) + " of the road line " + what);
    }
    return std::nullopt;
  }

  const std::optional<FileError>& problem() const { return problem_; }

 private:
  std::nullopt_t past_end() {
    if (!problem_) {
      problem_.emplace(kInputPastEnd, file_,
                       "the road line ends before its item " + std::to_string(item_));
    }
    return std::nullopt;
  }

  ItemReader& items_;
  const std::string& file_;
  int item_ = 1;  // the mark is its first item
  std::optional<FileError> problem_;
};

std::optional<Pace> pace_named(const std::optional<std::string>& word, RoadLineReader& reader) {
  if (!word) return std::nullopt;
  for (const PaceFactor& factor : kPaceFactors) {
    if (factor.word == *word) return factor.pace;
  }
  return reader.fail(kTypeMismatch, "is no pace: " + shown_item(*word));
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

FileResult<RoadState> read_road_line(ItemReader& items, const std::string& file) {
  RoadState road;
  std::optional<std::string> mark;
  // Blank lines after the game's own line are passed over.
  do {
    mark = items.next_text();
  } while (mark && mark->empty());
  if (mark != kRoadLineMark) return road;
  RoadLineReader reader(items, file);
  std::optional<Pace> pace = pace_named(reader.text(), reader);
  std::optional<int> fatigue = reader.whole(0, 32767);
  std::optional<int> navigation_bonus = reader.whole(0, 100);
  std::optional<int> foraging_bonus = reader.whole(0, 100);
  std::optional<int> lost = reader.whole(0, 1);
  std::optional<int> veer = reader.whole(-1, 1);
  std::optional<double> believed_column = reader.number(-32768, 32767);
  std::optional<double> believed_diagonal = reader.number(-32768, 32767);
  // The first item that failed stops the reader, so every later one is
  // missing too: the last one read tells whether all were.
  if (reader.problem()) return *reader.problem();
  road.pace = *pace;
  road.fatigue = static_cast<int16_t>(*fatigue);
  road.navigation_bonus = static_cast<int16_t>(*navigation_bonus);
  road.foraging_bonus = static_cast<int16_t>(*foraging_bonus);
  road.lost = *lost == 1;
  road.veer = static_cast<Veer>(*veer);
  road.believed.column = static_cast<float>(*believed_column);
  road.believed.diagonal = static_cast<float>(*believed_diagonal);
  // A lost party always veers, and one that is not lost believes nothing apart.
  if (road.lost && road.veer == Veer::kNone) {
    reader.fail(kOverflow, "says lost without a veer");
    return *reader.problem();
  }
  return road;
}

}  // namespace hexwend
