#ifndef HEXWEND_RUN_SAVED_GAME_LAYOUT_H_
#define HEXWEND_RUN_SAVED_GAME_LAYOUT_H_

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <variant>

#include "run/game_state.h"

namespace hexwend {

// One number of a position of the state, kept in a saved game as a single.
struct PositionNumber {
  PartyPosition GameState::*position;
  float PartyPosition::*number;
  bool operator==(const PositionNumber&) const = default;
};

inline constexpr PositionNumber kSavedColumn{&GameState::saved_position, &PartyPosition::column};
inline constexpr PositionNumber kSavedDiagonal{&GameState::saved_position,
                                               &PartyPosition::diagonal};

// One item of a saved game's record line: the field of the state it is
// written from and read into, whose type says the item's (a single, a 16-bit
// whole number, a text, a number of a position, or a switch kept as a single
// or a 16-bit whole number).
using SavedGameItem =
    std::variant<float GameState::*, int16_t GameState::*, std::string GameState::*, PositionNumber,
                 KeptSwitch<float> GameState::*, KeptSwitch<int16_t> GameState::*>;

// The record line of a saved game, item by item: the one layout that the game
// writes and loads and that the world tool reads the party's hex from. The
// water is written twice, as the first version of the game did; the second
// one wins on loading. The short layout of that first version is all of it
// but the last item, food.
inline constexpr SavedGameItem kSavedGameLayout[] = {
    kSavedColumn,
    kSavedDiagonal,
    &GameState::year,
    &GameState::julian_day,
    &GameState::climate_zone,
    &GameState::legacy_text,
    &GameState::water_days,
    &GameState::day_log,
    &GameState::mounts_answer,
    &GameState::mounted,
    &GameState::over_water_answer,
    &GameState::water_days,
    &GameState::flying,
    &GameState::food_days,
};
inline constexpr size_t kSavedGameItems = std::size(kSavedGameLayout);
inline constexpr size_t kShortSavedGameItems = kSavedGameItems - 1;

// Whether an item of the layout is a text, written between double quotes.
inline bool is_text_item(const SavedGameItem& item) {
  return std::holds_alternative<std::string GameState::*>(item);
}

// Whether an item of the layout is that number of a position.
inline bool is_item_of(const SavedGameItem& item, PositionNumber number) {
  const auto* position = std::get_if<PositionNumber>(&item);
  return position != nullptr && *position == number;
}

}  // namespace hexwend

#endif  // HEXWEND_RUN_SAVED_GAME_LAYOUT_H_
