// The encounter tables: any text as "ENCOUNTERS.DAT", read as the game reads
// it at start-up, then every kept table drawn from on a real die.
#include "day/encounter_report.h"
#include "rules/encounters/encounter_draw.h"
#include "world/encounter_tables.h"
#include "fuzz_support.h"
#include "rules/travel/terrain_keywords.h"

using namespace hexwend;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text = fuzz_text(data, size);
  EncounterTablesRead read = parse_encounter_tables(text, travel_keywords());
  // A problem names a line of the file; no table is kept twice.
  for (const SourceError& problem : read.problems) {
    FUZZ_REQUIRE(problem.file == kEncounterTablesFileName);
    FUZZ_REQUIRE(problem.line >= 1);
    FUZZ_REQUIRE(!problem.reason.empty());
  }
  RandomDice dice(static_cast<uint32_t>(size));
  for (const EncounterTable& table : read.tables.tables) {
    FUZZ_REQUIRE(read.tables.find(table.key) == &table);
    FUZZ_REQUIRE(!table.entries.empty());
    FUZZ_REQUIRE(table.entries.size() <= EncounterTableLimits::kEntries);
    for (int i = 0; i < 5; ++i) {
      MetEncounter met = draw_encounter(table, dice);
      // Every drawn line fits on the 80-column screen.
      FUZZ_REQUIRE(met_encounter_line(met).size() <= 80);
      if (table.die) {
        FUZZ_REQUIRE(met.roll >= table.die->lowest() && met.roll <= table.die->highest());
      }
    }
  }
  return 0;
}
