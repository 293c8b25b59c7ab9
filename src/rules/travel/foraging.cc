/*
 * Finds the day's food from the land. forage_chance first rules out parties that cannot forage,
 * then picks the forage line for the words of the last scan and adds the party's bonus. forage
 * rolls against that chance and adds what is found to food_days.
 */
#include "rules/travel/foraging.h"

#include <algorithm>

#include "console/numbers.h"
#include "rules/travel/terrain_keywords.h"

namespace hexwend {

namespace {

constexpr float kPercentDie = 100;

bool on_deep_water(const GameState& state) {
  const std::vector<std::string_view>& words = state.last_scan.words;
  return state.water_craft ||
         std::find(words.begin(), words.end(), kDeepWaterKeyword) != words.end();
}

bool can_forage(const GameState& state) {
  return !is_hurried(state.road.pace) && !state.flying.is_on() && !state.underwater &&
         !on_deep_water(state);
}

// A negative modifier cannot cost food: 1 on 1d4-3 totals -2 and gives 0.
int roll_food(const FoodFound& food, Dice& dice) {
  if (!food.dice) return food.days;
  int total = food.dice->modifier;
  for (int i = 0; i < food.dice->count; ++i) {
    total += static_cast<int>(dice.roll_aside(static_cast<float>(food.dice->sides)));
  }
  return std::max(total, 0);
}

}  // namespace

std::optional<ForageChance> forage_chance(const GameState& s, const RoadRules& road) {
  if (!can_forage(s)) return std::nullopt;
  const RoadChance* chance = chance_for_words(road.forage, s.last_scan.words);
  if (chance == nullptr) return std::nullopt;
  return ForageChance{static_cast<double>(chance->percent) + s.road.foraging_bonus, chance->food};
}

void forage(GameState& s, Dice& dice, const RoadRules& road) {
  std::optional<ForageChance> chance = forage_chance(s, road);
  if (!chance) return;
  int found = 0;
  // The food dice are rolled only after a hit, so a miss takes a single roll.
  if (dice.roll_aside(kPercentDie) <= chance->percent) found = roll_food(chance->food, dice);
  s.food_days = store_int16(static_cast<double>(s.food_days) + found);
  s.today.road.foraged = found;
}

}  // namespace hexwend
