#ifndef HEXWEND_WORLD_ENCOUNTER_TABLES_H_
#define HEXWEND_WORLD_ENCOUNTER_TABLES_H_

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/files.h"
#include "world/dice_expression.h"
#include "world/source_error.h"

namespace hexwend {

// The world's encounter tables (ENCOUNTERS.DAT), which a referee writes by
// hand or copies from a printed book: what is met, by the terrain keyword of
// the party's hex. A world without the file plays as before.
//
//     table FORE d20          a table on a die: each entry names its rolls
//     1-4   Wolves (2d4)
//     5     A charcoal burner
//     ...
//     table default           no die: each entry's number is its weight
//     3     Travellers (1d6)
//     1     A lost child
//
// A '#' starts a comment. The tables are read whole at start-up and bounded:
// lines, entries and tables have limits that a file breaking them is refused
// for, so memory never grows with the input.

inline constexpr const char* kEncounterTablesFileName = "ENCOUNTERS.DAT";
inline constexpr const char* kDefaultTable = "default";

struct EncounterTableLimits {
  static constexpr size_t kFileBytes = size_t{256} * 1024;
  static constexpr size_t kLineLength = 200;
  // An entry is shown after its table's key and roll on one 80-column line.
  static constexpr size_t kEntryLength = 64;
  static constexpr size_t kEntries = 100;
  static constexpr int kWeight = 1000;
  static constexpr int kTableDieHighest = 1000;
};

struct EncounterEntry {
  int low = 0;     // on a table with a die: the lowest total the entry takes
  int high = 0;    // and the highest
  int weight = 0;  // on a table of weights: its share of the draw
  std::string_view text;  // in the text of the file its tables keep
  int line = 0;
};

struct EncounterTable {
  std::string key;  // a travel keyword in capitals ("FORE", "SEA,") or "default"
  std::optional<DiceExpression> die;  // nothing for a table of weights
  std::vector<EncounterEntry> entries;
  int line = 0;

  int total_weight() const;
};

struct EncounterTables {
  std::vector<EncounterTable> tables;
  // The file's text, which the entries' texts lie in: shared by every copy
  // of the tables, so that an entry costs no string of its own.
  std::shared_ptr<const std::string> text;

  const EncounterTable* find(std::string_view key) const;
  // The table of the first keyword of the description that has one, read as
  // the travel rules read it (in any case, four characters that lie wholly
  // within the field), else the default table; nothing when neither is there.
  const EncounterTable* for_description(std::string_view description) const;
};

struct EncounterTablesRead {
  EncounterTables tables;
  SourceErrors problems;  // in the order of their lines
};

// Reads the file; a table's key must be one of `keywords` (the travel rules'
// words, in capitals) or "default". Its problems name the file as `file_name`.
EncounterTablesRead parse_encounter_tables(std::string_view text,
                                           const std::vector<std::string_view>& keywords,
                                           const std::string& file_name = kEncounterTablesFileName);

// The file of that name read and parsed, or nothing when the world has none.
// A file too large, or no plain file, is the problem given back.
FileResult<std::optional<EncounterTablesRead>> read_encounter_tables(
    Files& files, const std::string& name, const std::vector<std::string_view>& keywords);

}  // namespace hexwend

#endif  // HEXWEND_WORLD_ENCOUNTER_TABLES_H_
