/*
 * Sorts a terrain description into one of a fixed list of kinds, named by its position in that
 * list. The list is walked from the top and the first match wins, so its order is part of the
 * rules. Two matchers serve the walk: has_keyword for travel keywords anywhere in the text, and
 * has_word for words that must not follow another letter.
 */
#include "draw/terrain_classes.h"

#include <string>

#include "console/capitals.h"
#include "world/terrain_record.h"
#include "draw/terrain_keywords.h"

namespace hexwend {

namespace {

bool is_letter(char c) { return c >= 'A' && c <= 'Z'; }

// Only the character before a hit is checked, so PINE is refused in GREYSPINE but found in PINES.
// After a refusal the search goes on one character further.
bool has_word(const std::string& upper, std::string_view word) {
  for (size_t at = upper.find(word); at != std::string::npos; at = upper.find(word, at + 1)) {
    if (at == 0 || !is_letter(upper[at - 1])) return true;
  }
  return false;
}

}  // namespace

const std::vector<TerrainClass>& terrain_classes() {
  // Narrower kinds stand before those they overlap: Mountain pass before Mountains, and Lake
  // before Sea, whose FATH a lake's depth would match. A keyword here can match only if
  // travel_keywords() holds it too.
  static const std::vector<TerrainClass> kClasses = {
      {"Volcano", "#b5402f", {"VOLC"}, {}, nullptr},
      {"Ice", "#bde6f4", {}, {"ICE CAP", "ICE SHEET", "GLACIER"}, nullptr},
      {"Pack ice", "#a9bccb", {}, {"PACK ICE", "FROZEN SEA"}, nullptr},
      {"Lake", "#7cc0e6", {"LAKE"}, {}, nullptr},
      {"Sea", "#3d7cc2", {"FATH", "SEA,", "OCEA"}, {}, nullptr},
      {"Swamp", "#6f7f4c", {"SWAM"}, {}, nullptr},
      {"Mountain pass", "#cf9f7a", {"MOUN"}, {}, "PASS"},
      {"Mountains", "#8a7665", {"MOUN"}, {}, nullptr},
      {"Snowfield", "#e4e8ec", {}, {"SNOWFIELD"}, nullptr},
      {"Desert", "#eed594", {"DESE"}, {}, nullptr},
      {"Badlands", "#cc8a57", {"BRIG"}, {}, nullptr},
      {"Jungle", "#2e6a35", {}, {"JUNGLE"}, nullptr},
      {"Pine forest", "#3d6656", {}, {"PINE"}, nullptr},
      {"Forest", "#4d8c3f", {"FORE"}, {}, nullptr},
      {"Hills", "#bdb473", {"HILL"}, {}, nullptr},
      {"Heath", "#a88aae", {}, {"HEATH", "MOOR"}, nullptr},
      {"Tundra", "#cdd5c4", {}, {"TUNDRA"}, nullptr},
      {"Savanna", "#d8cd7c", {}, {"SAVANNA"}, nullptr},
      {"Plains", "#acd27f", {"PLAI"}, {}, nullptr},
      {"Other", "#e8dfc8", {}, {}, nullptr},
  };
  return kClasses;
}

size_t classify_terrain(std::string_view description) {
  const std::vector<TerrainClass>& classes = terrain_classes();
  // Cut to the field's length here because has_word makes no cut of its own, as has_keyword does.
  std::string upper = capitals(description.substr(0, TerrainRecord::kDescriptionLength));
  for (size_t i = 0; i + 1 < classes.size(); ++i) {
    const TerrainClass& kind = classes[i];
    bool found = false;
    for (const char* keyword : kind.keywords) found = found || has_keyword(description, keyword);
    for (const char* word : kind.words) found = found || has_word(upper, word);
    if (found && kind.also_keyword != nullptr) found = has_keyword(description, kind.also_keyword);
    if (found) return i;
  }
  return classes.size() - 1;
}

bool is_sea_class(size_t terrain_class) {
  return terrain_class < terrain_classes().size() &&
         std::string_view(terrain_classes()[terrain_class].name) == "Sea";
}

}  // namespace hexwend
