#include "day/supply_report.h"

#include "day/report_line.h"
#include "rules/travel/supplies.h"
#include "run/journey_fields.h"

namespace hexwend {

namespace {

// What the screen says of the water found, and the journey log's name of
// where it came from.
struct WaterWords {
  const char* line;
  const char* source;
};

WaterWords words_for(WaterSource source) {
  switch (source) {
    case WaterSource::kFound:
      return {"You find a water source.", "found"};
    case WaterSource::kRain:
      return {"You can catch rain to get more water.", "rain"};
    case WaterSource::kSnow:
      return {"You can melt snow to get more water.", "snow"};
    case WaterSource::kNone:
      break;
  }
  return {nullptr, nullptr};
}

void ask_water_gained(Game& game, const char* source) {
  GameState& state = game.state;
  // The answer is a single before it is added, as every single field is.
  float water_gained = game.console.ask_single("Days more water ", [&state](double gained) {
    return keeps_water_storable(state.water_days, gained);
  });
  gain_water(state, water_gained);
  game.journey_log.write(journey_line::kWater,
                         {{journey_field::kSource, source},
                          {journey_field::kGained, single_value(water_gained)},
                          {journey_field::kWaterDays, single_value(state.water_days)}});
}

}  // namespace

void supply_warnings(Game& game) {
  // The thirst lines come first, so they tell of the water before the check;
  // the hunger lines do not change with it.
  const SupplyWarnings due = supply_warnings_due(game.state);
  ReportOut out(game.console, game.transcript);
  if (due.thirsty) out.both("Your party is getting thirsty.");
  if (due.dead_from_thirst) out.both("Your party is dead from thirst (or change water in Help Menu.)");
  if (checks_for_water(game.state)) find_water(game);
  if (due.hungry) out.both("Your party is getting hungry.");
  if (due.dead_from_hunger) out.both("Your party is dead from hunger (or change food in Help Menu.)");
}

void find_water(Game& game) {
  const WaterWords words = words_for(find_water_source(game.state, game.dice));
  if (words.line == nullptr) return;
  game.console.print(words.line, Ending::kEndOfLine);
  ask_water_gained(game, words.source);
}

}  // namespace hexwend
