#include "referee/saved_games.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "console/capitals.h"
#include "console/file_error.h"
#include "console/file_names.h"
#include "console/items.h"
#include "console/number_text.h"
#include "console/numbers.h"
#include "console/text_file.h"
#include "referee/autosave.h"
#include "referee/autosave_copies.h"
#include "referee/road_save.h"
#include "run/saved_game_layout.h"
#include "run/state_copy.h"
#include "world/coordinates.h"
#include "world/neighbours.h"

namespace hexwend {

namespace {

// The first item an autosave adds after the full layout: the journey was
// kept with its day shown and its direction not yet given, or after the move.
constexpr const char* kAtDirection = "AT DIRECTION";
constexpr const char* kNextDay = "NEXT DAY";

// The digits of a number item as they were last made, with the number they
// were made for: most numbers of a day's autosave are the day before's, and
// copying their digits costs less than making them again. The room is
// zeroed, so that the whole of it can be copied.
struct NumberItemText {
  uint32_t bits = 0;  // the number's own bits: -0 and 0 are told apart
  uint8_t size = 0;   // 0 until made, since every number has a digit
  char text[kNumberTextRoom] = {};
};

// Writes a record line's items one after the other into room made for the
// whole line beforehand (line_room), so that no item looks at the room left.
class ItemWriter {
 public:
  // What a number takes of the room: its digits are copied with the rest
  // of their room, one fixed length, and the next item goes after them.
  static constexpr size_t kNumberRoom = sizeof(NumberItemText::text);

  explicit ItemWriter(char* at) : at_(at) {}
  char* end() const { return at_; }

  void single(float value, NumberItemText& kept) {
    const uint32_t bits = std::bit_cast<uint32_t>(value);
    if (kept.size == 0 || kept.bits != bits) {
      kept.size = static_cast<uint8_t>(put_bare_single_text(value, kept.text));
      kept.bits = bits;
    }
    put_digits(kept);
  }
  void whole(int16_t value, NumberItemText& kept) {
    const uint32_t bits = static_cast<uint16_t>(value);
    if (kept.size == 0 || kept.bits != bits) {
      kept.size = static_cast<uint8_t>(
          std::to_chars(kept.text, kept.text + sizeof kept.text, value).ptr - kept.text);
      kept.bits = bits;
    }
    put_digits(kept);
  }
  // A record line keeps a text between double quotes and has no way to hold
  // a quote inside one: a stray quote in a typed answer would shift every
  // later item when the game is read back. An apostrophe keeps the answer
  // readable, and no rule tells the two apart, since only "Y" and "N" mean
  // anything. Needs the text's length and 2.
  void quoted(std::string_view text) {
    *at_ = '"';
    char* start = at_ + 1;
    char* end = start + text.size();
    TextBuffer::copy(start, text.data(), text.size());
    for (char* quote = start;
         (quote = static_cast<char*>(std::memchr(quote, '"', static_cast<size_t>(end - quote))));
         ++quote) {
      *quote = '\'';
    }
    *end = '"';
    at_ = end + 1;
  }
  void plain(std::string_view text) {
    TextBuffer::copy(at_, text.data(), text.size());
    at_ += text.size();
  }
  void comma() { *at_++ = ','; }

 private:
  void put_digits(const NumberItemText& kept) {
    std::memcpy(at_, kept.text, kNumberRoom);
    at_ += kept.size;
  }

  char* at_;
};

// Whether a day's heading is one an autosave may hold: a stay, a direction,
// or the map diagonal that a position typed by hand leaves in it until the
// next direction is given.
bool could_be_kept(Heading heading) {
  const float code = heading.code();
  return code == std::floor(code) && code >= 0 && code <= kHighestMapDiagonal;
}

// Reads the items of a saved game one by one into a state, checking each
// against its field. Any item that is missing, not a number where a number
// belongs or too large for its field is a problem naming the item; the first
// one is kept, and nothing is read after it.
class LayoutReader {
 public:
  LayoutReader(std::string_view text, const std::string& file) : items_(text), file_(file) {}

  // The items after the layout's own.
  ItemReader& items() { return items_; }
  // The first problem met, if any.
  const std::optional<FileError>& problem() const { return problem_; }

  // The items an autosave adds after the full layout, when it has them:
  // where in the day it was taken, the progress in the hex, the advance, the
  // direction and the wind. Any other item there (or none) is not read.
  std::optional<JourneyResume> read_resume() {
    if (problem_) return std::nullopt;
    // Anything else there is left for the road line to read.
    ItemReader before = items_;
    std::optional<std::string> point = items_.next_text();
    if (!point || (*point != kAtDirection && *point != kNextDay)) {
      items_ = before;
      return std::nullopt;
    }
    ++item_;
    JourneyResume resume;
    resume.at_direction = *point == kAtDirection;
    ++item_;
    std::optional<double> miles = number();
    if (!miles) return std::nullopt;
    std::optional<int16_t> hex_miles = to_int16(*miles);
    if (!hex_miles || *hex_miles < 0 || *hex_miles > 31) return overflow();
    resume.hex_miles = *hex_miles;
    ++item_;
    std::optional<double> advance_number = number();
    if (!advance_number) return std::nullopt;
    const float advance = static_cast<float>(*advance_number);
    if (advance != 0 && advance != 1) return overflow();
    resume.advance = advance == 1;
    ++item_;
    std::optional<double> direction = number();
    if (!direction) return std::nullopt;
    resume.direction = Heading::from_code(static_cast<float>(*direction));
    if (!could_be_kept(resume.direction)) return overflow();
    ++item_;
    std::optional<std::string> wind = items_.next_text();
    if (!wind) return past_end();
    resume.wind = *wind;
    return resume;
  }

  // Reads the next item into its field; false, with the problem kept, when
  // it cannot be.
  bool read(GameState& state, const SavedGameItem& field) {
    if (problem_) return false;
    ++item_;
    if (const auto* text = std::get_if<std::string GameState::*>(&field)) {
      std::optional<std::string> item = items_.next_text();
      if (!item) {
        past_end();
        return false;
      }
      state.**text = *item;
    } else if (const auto* single = std::get_if<float GameState::*>(&field)) {
      std::optional<double> value = number();
      if (!value) return false;
      bool water = *single == &GameState::water_days;
      if (!(water ? fits_water_days(*value) : fits_single(*value))) {
        overflow();
        return false;
      }
      state.**single = static_cast<float>(*value);
    } else if (const auto* position = std::get_if<PositionNumber>(&field)) {
      // A hand-edited game may put the party between hexes or off the map:
      // it is taken as it stands, as any single is.
      std::optional<double> value = number();
      if (!value) return false;
      if (!fits_single(*value)) {
        overflow();
        return false;
      }
      state.*position->position.*position->number = static_cast<float>(*value);
    } else if (const auto* kept = std::get_if<KeptSwitch<float> GameState::*>(&field)) {
      // Any single is kept as read: only 1 turns the switch on.
      std::optional<double> value = number();
      if (!value) return false;
      if (!fits_single(*value)) {
        overflow();
        return false;
      }
      state.**kept = KeptSwitch<float>::from_number(static_cast<float>(*value));
    } else if (const auto* kept = std::get_if<KeptSwitch<int16_t> GameState::*>(&field)) {
      std::optional<int16_t> value = int16_number();
      if (!value) return false;
      state.**kept = KeptSwitch<int16_t>::from_number(*value);
    } else {
      std::optional<int16_t> value = int16_number();
      if (!value) return false;
      state.*std::get<int16_t GameState::*>(field) = *value;
    }
    return true;
  }

 private:
  std::optional<int16_t> int16_number() {
    std::optional<double> number_read = number();
    if (!number_read) return std::nullopt;
    std::optional<int16_t> value = to_int16(*number_read);
    if (!value) return overflow();
    return value;
  }

  std::optional<double> number() {
    double value = 0;
    switch (items_.next_number(&value)) {
      case ItemReader::Status::kOk: break;
      case ItemReader::Status::kPastEnd: return past_end();
      case ItemReader::Status::kNotNumber:
        return fail(kTypeMismatch, "item " + std::to_string(item_) + " is not a number: " +
                                       shown_item(items_.raw()));
    }
    return value;
  }

  std::nullopt_t past_end() {
    return fail(kInputPastEnd, "the file ends before item " + std::to_string(item_));
  }
  std::nullopt_t overflow() {
    return fail(kOverflow, "item " + std::to_string(item_) + " does not fit its field: " +
                               shown_item(items_.raw()));
  }
  std::nullopt_t fail(const char* error, const std::string& detail) {
    if (!problem_) problem_.emplace(error, file_, detail);
    return std::nullopt;
  }

  ItemReader items_;
  const std::string& file_;
  int item_ = 0;
  std::optional<FileError> problem_;
};

std::string ask_file_name(Game& game, std::string_view prompt) {
  std::string name = ask_for_file(game.console, prompt, kSavedGameSuffix);
  game.journey_log.note_game_file(name);
  return name;
}

FileResult<std::string> load(Game& game, std::string_view prompt, size_t item_count) {
  show_saved_games(game.console, saved_games_in(game.files, ""));
  std::string name = saved_game_named(game.files, ask_file_name(game, prompt));
  FileResult<std::string> read = game.files.read_text(name, kLargestSavedGame);
  if (!read) return read.problem();
  // An autosave torn while it was rewritten in place is read from its copy.
  std::string text = last_whole_text(game.files, name, std::move(read).value(), kLargestSavedGame);
  // Read into a copy, so that a file that fails halfway leaves the game as it was.
  GameState loaded = game.state;
  LayoutReader reader(without_byte_order_mark(text), name);
  for (size_t i = 0; i < item_count; ++i) {
    if (!reader.read(loaded, kSavedGameLayout[i])) return *reader.problem();
  }
  std::optional<JourneyResume> resume;
  if (item_count == kSavedGameItems) resume = reader.read_resume();
  if (reader.problem()) return *reader.problem();
  // The first version's short layout ends before food, so the road's state
  // that a full one may carry on its next line is none of its own.
  FileResult<RoadState> road =
      item_count == kSavedGameItems ? read_road_line(reader.items(), name) : RoadState{};
  if (!road) return road.problem();
  loaded.road = std::move(road).value();
  game.resume = std::move(resume);
  loaded.game_loaded = true;
  loaded.position = loaded.saved_position;
  game.state = std::move(loaded);
  return name;
}

// Calls `each` with each item's index, as a constant: the layout is known
// when the game is built, so each item is written or copied by code of its
// own type, without looking at the type each time.
template <typename Each>
void for_each_saved_item(Each&& each) {
  [&]<size_t... Item>(std::index_sequence<Item...>) {
    (each(std::integral_constant<size_t, Item>{}), ...);
  }(std::make_index_sequence<kSavedGameItems>{});
}

// The first item of the layout that writes the same field as `item` (the
// water is written twice), so that the two share their digits.
constexpr size_t first_item_like(size_t item) {
  for (size_t earlier = 0; earlier < item; ++earlier) {
    if (kSavedGameLayout[earlier] == kSavedGameLayout[item]) return earlier;
  }
  return item;
}

// The resume's numbers keep their digits after the layout's.
constexpr size_t kHexMilesDigits = kSavedGameItems;
constexpr size_t kAdvanceDigits = kSavedGameItems + 1;
constexpr size_t kDirectionDigits = kSavedGameItems + 2;
constexpr size_t kNumberItemTexts = kSavedGameItems + 3;

// The digits each number item was last written with; the game writes its
// record lines from one thread, and a test's thread has its own.
NumberItemText& digits_of_item(size_t item) {
  thread_local NumberItemText texts[kNumberItemTexts];
  return texts[item];
}

// The room the items of the full layout need, without a line end: each
// number's room, each text with its quotes, the commas.
size_t items_room(const GameState& state) {
  size_t room = kSavedGameItems;  // the commas, and one to spare
  for_each_saved_item([&](auto index) {
    constexpr SavedGameItem field = kSavedGameLayout[decltype(index)::value];
    if constexpr (std::holds_alternative<std::string GameState::*>(field)) {
      room += (state.*std::get<std::string GameState::*>(field)).size() + 2;
    } else {
      room += ItemWriter::kNumberRoom;
    }
  });
  return room;
}

// Writes the items of the full layout, separated by single commas, without
// a line end.
void write_saved_game_items(ItemWriter& line, const GameState& state) {
  for_each_saved_item([&](auto index) {
    constexpr size_t item = decltype(index)::value;
    constexpr SavedGameItem field = kSavedGameLayout[item];
    NumberItemText& digits = digits_of_item(first_item_like(item));
    if constexpr (item > 0) line.comma();
    if constexpr (std::holds_alternative<float GameState::*>(field)) {
      line.single(state.*std::get<float GameState::*>(field), digits);
    } else if constexpr (std::holds_alternative<int16_t GameState::*>(field)) {
      line.whole(state.*std::get<int16_t GameState::*>(field), digits);
    } else if constexpr (std::holds_alternative<PositionNumber>(field)) {
      constexpr PositionNumber number = std::get<PositionNumber>(field);
      line.single(state.*number.position.*number.number, digits);
    } else if constexpr (std::holds_alternative<KeptSwitch<float> GameState::*>(field)) {
      line.single((state.*std::get<KeptSwitch<float> GameState::*>(field)).number(), digits);
    } else if constexpr (std::holds_alternative<KeptSwitch<int16_t> GameState::*>(field)) {
      line.whole((state.*std::get<KeptSwitch<int16_t> GameState::*>(field)).number(), digits);
    } else {
      line.quoted(state.*std::get<std::string GameState::*>(field));
    }
  });
}

// The road line of the last autosave, made again only when the road's state
// changed: on most days it is the same as the day before.
const std::string& road_line_of(const RoadState& road) {
  thread_local RoadState last_road;
  thread_local std::string last_line = road_line(last_road);
  if (!(road == last_road)) {
    last_line = road_line(road);
    last_road = road;
  }
  return last_line;
}

// The autosave's items after the full layout's, from the comma before them.
constexpr std::string_view kAtDirectionItem = ",\"AT DIRECTION\",";
constexpr std::string_view kNextDayItem = ",\"NEXT DAY\",";

void add_autosave_text(TextBuffer& out, const GameState& state, const JourneyResume& resume) {
  const std::string& road = road_line_of(state.road);
  const size_t room = items_room(state) + kAtDirectionItem.size() + 3 * ItemWriter::kNumberRoom +
                      2 + resume.wind.size() + 2 + 2 + road.size();
  ItemWriter line(out.room(room));
  write_saved_game_items(line, state);
  line.plain(resume.at_direction ? kAtDirectionItem : kNextDayItem);
  line.whole(resume.hex_miles, digits_of_item(kHexMilesDigits));
  line.comma();
  line.single(resume.advance ? 1.0f : 0.0f, digits_of_item(kAdvanceDigits));
  line.comma();
  line.single(resume.direction.code(), digits_of_item(kDirectionDigits));
  line.comma();
  line.quoted(resume.wind);
  line.plain("\r\n");
  line.plain(road);
  out.set_end(line.end());
}

// The record line of the full layout, without its line end.
std::string saved_game_line(const GameState& state) {
  TextBuffer out;
  ItemWriter line(out.room(items_room(state)));
  write_saved_game_items(line, state);
  out.set_end(line.end());
  return std::string(out.view());
}

}  // namespace

FileResult<std::optional<std::string>> save_game(Game& game) {
  // Before the party is placed its position is no place on the map, and a
  // game saved so would start its journey off the map when loaded.
  if (!has_position(game.state)) return std::optional<std::string>();
  std::string name = ask_file_name(game, "SAVE GAME AS:");
  if (FileStatus saved = save_game_as(game, name); !saved) return saved.problem();
  return std::optional<std::string>(name);
}

bool has_position(const GameState& state) {
  return state.saved_position != PartyPosition{};
}

FileStatus save_game_as(Game& game, const std::string& name) {
  std::string line = saved_game_line(game.state);
  line += "\r\n";
  line += road_line(game.state.road);
  FileStatus saved = game.files.replace_text(name, line);
  // A game saved over the autosave leaves the file the autosave rewrites
  // without a name: the next day must replace it whole.
  if (saved) forget_replaced_autosave_copies(game);
  return saved;
}

std::string autosave_text(const GameState& state, const JourneyResume& resume) {
  TextBuffer text;
  add_autosave_text(text, state, resume);
  return std::string(text.view());
}

void append_autosave_text(std::string& out, const GameState& state, const JourneyResume& resume) {
  out += autosave_text(state, resume);
}

void append_autosave_text(TextBuffer& out, const GameState& state, const JourneyResume& resume) {
  add_autosave_text(out, state, resume);
}

void copy_saved_fields(const GameState& state, GameState& kept) {
  for_each_saved_item([&](auto index) {
    constexpr SavedGameItem field = kSavedGameLayout[decltype(index)::value];
    if constexpr (std::holds_alternative<PositionNumber>(field)) {
      constexpr PositionNumber number = std::get<PositionNumber>(field);
      kept.*number.position.*number.number = state.*number.position.*number.number;
    } else if constexpr (std::holds_alternative<std::string GameState::*>(field)) {
      constexpr auto text = std::get<std::string GameState::*>(field);
      copy_text_in_place(state.*text, kept.*text);
    } else {
      constexpr auto member = std::get<field.index()>(field);
      kept.*member = state.*member;
    }
  });
  kept.road = state.road;
}

std::vector<std::string> saved_games_in(Files& files, const std::string& folder) {
  std::vector<std::string> names;
  for (std::string& name : files.names_in_folder(folder)) {
    std::optional<std::string> game = file_name_for(name, kSavedGameSuffix);
    // Only a name that already ends in the suffix, in any case, is a saved game.
    if (game && *game == name) names.push_back(name.substr(0, name.size() - 4));
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    std::string upper_a = capitals(a), upper_b = capitals(b);
    return upper_a != upper_b ? upper_a < upper_b : a < b;
  });
  return names;
}

void show_saved_games(Console& console, const std::vector<std::string>& names) {
  if (names.empty()) return;
  std::string line = "Saved games:";
  size_t shown = 0;
  for (const std::string& name : names) {
    // The list keeps to one screen line; the rest are counted.
    size_t left = names.size() - shown - 1;
    size_t room = Console::kScreenWidth - 1 - (left == 0 ? 0 : 12);
    if (line.size() + 1 + name.size() > room) break;
    line += " " + name;
    ++shown;
  }
  if (shown < names.size()) line += " (+" + std::to_string(names.size() - shown) + " more)";
  console.print(line, Ending::kEndOfLine);
}

std::string saved_game_named(Files& files, const std::string& name) {
  if (files.identity(name)) return name;
  size_t slash = name.rfind('/');
  std::string folder = slash == std::string::npos ? "" : name.substr(0, slash + 1);
  std::string wanted = capitals(name.substr(folder.size()));
  std::optional<std::string> found;
  for (const std::string& candidate : files.names_in_folder(folder)) {
    if (capitals(candidate) != wanted) continue;
    // Two files that differ only in case: the name typed must say which.
    if (found) return name;
    found = folder + candidate;
  }
  return found.value_or(name);
}

FileResult<std::string> load_game(Game& game) { return load(game, "LOAD GAME:", kSavedGameItems); }

FileResult<std::string> load_short_game(Game& game) {
  return load(game, "LOAD ORIGINAL GAME:", kShortSavedGameItems);
}

}  // namespace hexwend
