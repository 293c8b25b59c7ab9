#ifndef HEXWEND_WORLD_ROAD_RULES_H_
#define HEXWEND_WORLD_ROAD_RULES_H_

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "world/dice_expression.h"

namespace hexwend {

// The world's chances of straying and of living off the land, by the travel
// words of a hex's description, as its description file (WORLD.DAT) sets
// them:
//
//   lost FORE = 25          a hex whose description holds FORE
//   lost = 5                a hex that holds none of the words listed
//   forage FORE = 40 1d4    40 in 100 to find 1d4 days of food
//   forage = 10 1           elsewhere 10 in 100 to find a day's food
//
// The highest chance among the words found counts. A world without a lost
// line never gets lost, one without a forage line never forages.

// What a successful day of foraging finds: dice rolled, or a whole number.
struct FoodFound {
  std::optional<DiceExpression> dice;
  int days = 0;
};

struct RoadChance {
  std::string word;  // a travel word in capitals; empty for the line without one
  int percent = 0;
  FoodFound food;    // forage lines only
};

struct RoadRules {
  std::vector<RoadChance> lost;    // in the order of the file
  std::vector<RoadChance> forage;

  bool sets_lost() const { return !lost.empty(); }
  bool sets_forage() const { return !forage.empty(); }
};

// The chance that counts for a hex whose description holds these travel
// words: the highest among the listed words found (the first line listed of
// equal ones), else the line without a word; nothing when neither applies.
const RoadChance* chance_for_words(const std::vector<RoadChance>& chances,
                                   std::span<const std::string_view> words);

// Whether a description file's key (in lower case, spaces single) is one of
// these lines: "lost", "lost fore", "forage", "forage sea,".
bool is_road_key(std::string_view key);

// Takes one line of the file into the rules; the reason it is refused
// otherwise. `travel_words` are the words the travel rules look for, in
// capitals; a line names one of them or none.
std::optional<std::string> take_road_line(std::string_view key, std::string_view value,
                                          std::span<const std::string_view> travel_words,
                                          RoadRules& rules);

}  // namespace hexwend

#endif  // HEXWEND_WORLD_ROAD_RULES_H_
