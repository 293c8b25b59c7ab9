/*
 * Reads lines about getting lost and foraging into rules, and picks from such rules the chance
 * that fits a set of words. take_road_line splits the key into kind and word, checks the word,
 * reads the percent and, for forage, the food, and only then adds the chance to the list of its
 * kind. It gives back nothing on success and a message on failure, in which case the rules are
 * unchanged. chance_for_words works on one of those lists.
 */
#include "world/road_rules.h"

#include <algorithm>

#include "console/capitals.h"

namespace hexwend {

namespace {

constexpr std::string_view kLost = "lost";
constexpr std::string_view kForage = "forage";

// The kind of line ("lost" or "forage") and the word after it, if any.
struct RoadKey {
  // Both are views: kind into the constants above, word into the caller's key, which must live as
  // long.
  std::string_view kind;
  std::string_view word;
};

std::optional<RoadKey> split_key(std::string_view key) {
  for (std::string_view kind : {kLost, kForage}) {
    if (key == kind) return RoadKey{kind, {}};
    // At least one character must follow the space, so "lost" alone is a key without a word, but
    // "lost " and "lostx" are no keys.
    if (key.size() > kind.size() + 1 && key.substr(0, kind.size()) == kind &&
        key[kind.size()] == ' ') {
      return RoadKey{kind, key.substr(kind.size() + 1)};
    }
  }
  return std::nullopt;
}

std::string words_list(std::span<const std::string_view> words) {
  std::string list;
  for (std::string_view word : words) list += (list.empty() ? "" : " ") + std::string(word);
  return list;
}

// A whole percent from 0 to 100.
std::optional<int> percent_of(std::string_view text) {
  // Length and digits are checked first, so std::stoi below can neither throw nor overflow. "100"
  // passes, while "0005" is too long.
  if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  int value = std::stoi(std::string(text));
  if (value > 100) return std::nullopt;
  return value;
}

std::optional<FoodFound> food_of(std::string_view text, std::string* error) {
  FoodFound food;
  // One to four digits are a fixed number of days, up to 9999; any other text is tried as dice.
  if (!text.empty() && text.size() <= 4 && text.find_first_not_of("0123456789") == std::string_view::npos) {
    food.days = std::stoi(std::string(text));
    return food;
  }
  std::string reason;
  food.dice = parse_dice(text, &reason);
  if (!food.dice) {
    *error = "'" + std::string(text) + "' is no dice (such as 1d4 or 2d6+1) and no whole number" +
             (reason.empty() ? "" : ": " + reason);
    return std::nullopt;
  }
  // A lowest roll of 0 is allowed; only dice that could come out below it are refused.
  if (food.dice->lowest() < 0) {
    *error = "'" + std::string(text) + "' can find fewer than no days of food";
    return std::nullopt;
  }
  return food;
}

std::string_view trimmed(std::string_view text) {
  size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  // A character that is no blank was found above, so the search from the end must find one too.
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

// Among chances whose word is found, the highest percent wins: of 20 and 35 it is 35, and of two
// equal ones the earlier. The result points into chances and holds only while that vector is
// unchanged.
const RoadChance* chance_for_words(const std::vector<RoadChance>& chances,
                                   std::span<const std::string_view> words) {
  const RoadChance* best = nullptr;
  const RoadChance* without_word = nullptr;
  for (const RoadChance& chance : chances) {
    if (chance.word.empty()) {
      // When several chances have no word, the last one in the list stands.
      without_word = &chance;
      continue;
    }
    // Most windows are no travel word (empty) or begin with another letter.
    const std::string_view word = chance.word;
    bool found = std::any_of(words.begin(), words.end(), [word](std::string_view window) {
      // The word is not empty here, so once the sizes match, window[0] can be read.
      return window.size() == word.size() && window[0] == word[0] && window == word;
    });
    if (found && (best == nullptr || chance.percent > best->percent)) best = &chance;
  }
  // A found word comes before the chance without one, even when its percent is lower.
  return best != nullptr ? best : without_word;
}

bool is_road_key(std::string_view key) { return split_key(key).has_value(); }

std::optional<std::string> take_road_line(std::string_view key, std::string_view value,
                                          std::span<const std::string_view> travel_words,
                                          RoadRules& rules) {
  std::optional<RoadKey> road_key = split_key(key);
  if (!road_key) return std::string(key) + " is no lost or forage line";
  RoadChance chance;
  // The word may be typed in any case, but the comparison below is exact, so the travel words have
  // to be in capitals.
  chance.word = capitals(road_key->word);
  if (!chance.word.empty() &&
      std::find(travel_words.begin(), travel_words.end(), chance.word) == travel_words.end()) {
    return "unknown word '" + std::string(road_key->word) + "'; the words are " +
           words_list(travel_words);
  }
  // "30 1d4" splits into "30" and "1d4". Without a blank the whole value is the percent text; a
  // value that begins with a blank has an empty one and is refused.
  size_t gap = value.find_first_of(" \t");
  std::string_view percent_text = value.substr(0, gap);
  std::string_view rest = gap == std::string_view::npos ? "" : trimmed(value.substr(gap));
  std::optional<int> percent = percent_of(percent_text);
  if (!percent) {
    return std::string(key) + " needs a whole percent from 0 to 100, not '" +
           std::string(percent_text) + "'";
  }
  chance.percent = *percent;
  bool forage = road_key->kind == kForage;
  // Text after the percent is refused for a lost line, not ignored, while a forage line cannot do
  // without it.
  if (!forage && !rest.empty()) {
    return std::string(key) + " takes only a percent; '" + std::string(rest) + "' is left over";
  }
  if (forage) {
    if (rest.empty()) {
      return std::string(key) + " needs the days of food found after its percent (dice or a number)";
    }
    std::string error;
    std::optional<FoodFound> food = food_of(rest, &error);
    if (!food) return std::string(key) + ": " + error;
    chance.food = *food;
  }
  (forage ? rules.forage : rules.lost).push_back(std::move(chance));
  return std::nullopt;
}

}  // namespace hexwend
