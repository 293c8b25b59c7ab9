/*
 * Turns the day's encounter count into drawn table entries. The party's description selects one
 * table, and each encounter then picks an entry by die total or by weight before the dice in that
 * entry's text are rolled. That order decides which die result serves which purpose, so changing
 * it changes the outcome of the same run of results.
 */
#include "rules/encounters/encounter_draw.h"

#include "console/number_text.h"

namespace hexwend {

namespace {

const EncounterEntry& entry_for_roll(const EncounterTable& table, int total) {
  for (const EncounterEntry& entry : table.entries) {
    if (entry.low <= total && total <= entry.high) return entry;
  }
  // A table is kept only when its entries cover every total of its die.
  return table.entries.back();
}

// Takes each weight off the pick until the rest falls within an entry. With weights 3 and 1, picks
// 1 to 3 give the first entry, while 4 becomes 1 and gives the second. The pick must lie between 1
// and the total weight.
const EncounterEntry& entry_for_weight(const EncounterTable& table, int pick) {
  for (const EncounterEntry& entry : table.entries) {
    if (pick <= entry.weight) return entry;
    pick -= entry.weight;
  }
  return table.entries.back();
}

}  // namespace

int roll_dice(const DiceExpression& expression, Dice& dice) {
  int total = expression.modifier;
  for (int i = 0; i < expression.count; ++i) {
    total += static_cast<int>(dice.roll_aside(static_cast<float>(expression.sides)));
  }
  return total;
}

std::string roll_dice_in_text(std::string_view text, Dice& dice) {
  std::string rolled;
  // A total is never longer than the expression it replaces.
  rolled.reserve(text.size());
  size_t copied = 0;
  // The search goes on in the original text, just past the expression replaced, so a rolled total
  // is never read as part of another expression.
  for (auto expression = next_dice_in_text(text, 0, nullptr); expression;
       expression = next_dice_in_text(text, copied, nullptr)) {
    rolled += text.substr(copied, expression->position - copied);
    rolled += bare_integer_text(roll_dice(expression->dice, dice));
    copied = expression->position + expression->length;
  }
  rolled += text.substr(copied);
  return rolled;
}

MetEncounter draw_encounter(const EncounterTable& table, Dice& dice) {
  MetEncounter met;
  met.table = table.key;
  const EncounterEntry* entry;
  if (table.die) {
    met.roll = roll_dice(*table.die, dice);
    entry = &entry_for_roll(table, met.roll);
  } else {
    entry = &entry_for_weight(table,
                              static_cast<int>(dice.roll_aside(static_cast<float>(table.total_weight()))));
  }
  met.text = roll_dice_in_text(entry->text, dice);
  return met;
}

void draw_day_encounters(GameState& state, Dice& dice, const EncounterTables* tables,
                         std::string_view party_description) {
  if (tables == nullptr || state.encounters < 1) return;
  const EncounterTable* table = tables->for_description(party_description);
  if (table == nullptr) {
    state.today.no_encounter_table = true;
    return;
  }
  // The count is a whole number no greater than the day's checks.
  for (float i = 1; i <= state.encounters; ++i) {
    state.today.met.push_back(draw_encounter(*table, dice));
  }
}

}  // namespace hexwend
