#ifndef HEXWEND_RULES_ENCOUNTERS_ENCOUNTER_DRAW_H_
#define HEXWEND_RULES_ENCOUNTERS_ENCOUNTER_DRAW_H_

#include <string>
#include <string_view>

#include "run/day_record.h"
#include "run/dice.h"
#include "run/game_state.h"
#include "world/encounter_tables.h"

namespace hexwend {

// One roll of the die aside per die, plus the modifier.
int roll_dice(const DiceExpression& expression, Dice& dice);

// The text with each of its dice expressions rolled and replaced by the total:
// "Wolves (2d4)" becomes "Wolves (7)".
std::string roll_dice_in_text(std::string_view text, Dice& dice);

// One entry of the table, chosen by its die (the entry whose rolls hold the
// total) or by weight, with the dice of its text rolled. Every die is rolled
// aside, so the draw never shifts another roll of the journey.
MetEncounter draw_encounter(const EncounterTable& table, Dice& dice);

// On a day with encounters, in a world with tables (none when `tables` is
// null): draws one entry per encounter from the table of the party's hex,
// whose description the day's travel was read from, into the day's record,
// or notes there that the hex has no table. Its rolls are all aside, so
// drawing them early changes no other roll of the day, and the day's log can
// hold them.
void draw_day_encounters(GameState& state, Dice& dice, const EncounterTables* tables,
                         std::string_view party_description);

}  // namespace hexwend

#endif  // HEXWEND_RULES_ENCOUNTERS_ENCOUNTER_DRAW_H_
