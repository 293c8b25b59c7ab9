#ifndef HEXWEND_RUN_SAVED_GAME_LAYOUT_H_
#define HEXWEND_RUN_SAVED_GAME_LAYOUT_H_

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <variant>

#include "run/game_state.h"

namespace hexwend {

// One item of a saved game's record line: the field of the state it is
// written from and read into, whose type is the item's (a single, a 16-bit
// whole number or a text).
using SavedGameItem =
    std::variant<float GameState::*, int16_t GameState::*, std::string GameState::*>;

// The record line of a saved game, item by item: the one layout that the game
// writes and loads and that the world tool reads the party's hex from. The
// water is written twice, as the first version of the game did; the second
// one wins on loading. The short layout of that first version is all of it
// but the last item, food.
inline const SavedGameItem kSavedGameLayout[] = {
    &GameState::saved_column,  &GameState::saved_diagonal,    &GameState::year,
    &GameState::julian_day,    &GameState::climate_zone,      &GameState::legacy_text,
    &GameState::water_days,    &GameState::day_log,           &GameState::mounts_answer,
    &GameState::mounted,       &GameState::over_water_answer, &GameState::water_days,
    &GameState::flying,        &GameState::food_days,
};
inline constexpr size_t kSavedGameItems = std::size(kSavedGameLayout);
inline constexpr size_t kShortSavedGameItems = kSavedGameItems - 1;

// Whether an item of the layout is a text, written between double quotes.
inline bool is_text_item(const SavedGameItem& item) {
  return std::holds_alternative<std::string GameState::*>(item);
}

// Whether an item of the layout is that single field.
inline bool is_item_of(const SavedGameItem& item, float GameState::*field) {
  const auto* single = std::get_if<float GameState::*>(&item);
  return single != nullptr && *single == field;
}

}  // namespace hexwend

#endif  // HEXWEND_RUN_SAVED_GAME_LAYOUT_H_
