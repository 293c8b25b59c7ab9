#include "referee/saved_games.h"

#include <cmath>
#include <iterator>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "console/file_error.h"
#include "console/file_names.h"
#include "console/items.h"
#include "console/text_file.h"
#include "console/numbers.h"

namespace hexwend {

namespace {

// One item of the record line: the field it is written from and read into.
using Field = std::variant<float GameState::*, int16_t GameState::*, std::string GameState::*>;

// The full layout in item order; the short layout is all of it but the last
// item. The writer and both readers go through this one table, so they always
// agree item for item.
const Field kFullLayout[] = {
    &GameState::saved_column,  &GameState::saved_diagonal,    &GameState::year,
    &GameState::julian_day,    &GameState::climate_zone,      &GameState::legacy_text,
    &GameState::water_days,    &GameState::day_log,           &GameState::mounts_answer,
    &GameState::mounted,       &GameState::over_water_answer, &GameState::water_days,
    &GameState::flying,        &GameState::food_days,
};
constexpr size_t kFullItems = std::size(kFullLayout);
constexpr size_t kShortItems = kFullItems - 1;

// A record line keeps a text between double quotes and has no way to hold a
// quote inside one: a stray quote in a typed answer would shift every later
// item when the game is read back. An apostrophe keeps the answer readable,
// and no rule tells the two apart, since only "Y" and "N" mean anything.
std::string quotable(std::string text) {
  for (char& c : text) {
    if (c == '"') c = '\'';
  }
  return text;
}

RecordItem record_item(const GameState& state, const Field& field) {
  if (const auto* single = std::get_if<float GameState::*>(&field)) return state.**single;
  if (const auto* whole = std::get_if<int16_t GameState::*>(&field)) return int{state.**whole};
  return quotable(state.*std::get<std::string GameState::*>(field));
}

// Reads the items of a saved game one by one into a state, checking each
// against its field. Any item that is missing, not a number where a number
// belongs or too large for its field throws FileError naming the item.
class LayoutReader {
 public:
  LayoutReader(std::string_view text, const std::string& file) : items_(text), file_(file) {}

  void read(GameState& state, const Field& field) {
    ++item_;
    if (const auto* text = std::get_if<std::string GameState::*>(&field)) {
      std::optional<std::string> item = items_.next_text();
      if (!item) past_end();
      state.**text = *item;
    } else if (const auto* single = std::get_if<float GameState::*>(&field)) {
      double value = number();
      bool water = *single == &GameState::water_days;
      if (!(water ? fits_water_days(value) : fits_single(value))) overflow();
      state.**single = static_cast<float>(value);
    } else {
      std::optional<int16_t> value = to_int16(number());
      if (!value) overflow();
      state.*std::get<int16_t GameState::*>(field) = *value;
    }
  }

 private:
  double number() {
    double value = 0;
    switch (items_.next_number(&value)) {
      case ItemReader::Status::kOk: break;
      case ItemReader::Status::kPastEnd: past_end();
      case ItemReader::Status::kNotNumber:
        fail(kTypeMismatch, "item " + std::to_string(item_) + " is not a number: " +
                                 shown_item(items_.raw()));
    }
    return value;
  }

  [[noreturn]] void past_end() const {
    fail(kInputPastEnd, "the file ends before item " + std::to_string(item_));
  }
  [[noreturn]] void overflow() const {
    fail(kOverflow, "item " + std::to_string(item_) + " does not fit its field: " +
                        shown_item(items_.raw()));
  }
  [[noreturn]] void fail(const char* error, const std::string& detail) const {
    throw FileError(error, file_, detail);
  }

  ItemReader items_;
  const std::string& file_;
  int item_ = 0;
};

std::string ask_file_name(Game& game, std::string_view prompt) {
  std::string name = ask_for_file(game.console, prompt, kSavedGameSuffix);
  game.journey_log.note_game_file(name);
  return name;
}

std::string load(Game& game, std::string_view prompt, size_t item_count) {
  std::string name = ask_file_name(game, prompt);
  std::string text = game.files.read_text(name, kLargestSavedGame);
  // Read into a copy, so that a file that fails halfway leaves the game as it was.
  GameState loaded = game.state;
  LayoutReader reader(without_byte_order_mark(text), name);
  for (size_t i = 0; i < item_count; ++i) reader.read(loaded, kFullLayout[i]);
  loaded.game_loaded = 1;
  loaded.column = loaded.saved_column;
  loaded.diagonal = loaded.saved_diagonal;
  game.state = std::move(loaded);
  return name;
}

}  // namespace

std::string save_game(Game& game) {
  std::string name = ask_file_name(game, "SAVE GAME AS:");
  save_game_as(game, name);
  return name;
}

void save_game_as(Game& game, const std::string& name) {
  std::string line;
  line.reserve(128);  // a saved game's line, in one allocation
  for (const Field& field : kFullLayout) add_record_item(line, record_item(game.state, field));
  line += "\r\n";
  game.files.replace_text(name, line);
}

std::string load_game(Game& game) { return load(game, "LOAD GAME:", kFullItems); }

std::string load_short_game(Game& game) { return load(game, "LOAD ORIGINAL GAME:", kShortItems); }

}  // namespace hexwend
