#include "worldtool/new_world.h"

#include "world/hooks_file.h"
#include "world/world_description.h"
#include "world/calendar.h"

namespace hexwend {

namespace {

// The island sits in the temperate zone: 60 columns east of the map's west
// edge and 40 rows south of its north edge, so that its first row is
// diagonal 41 and each row's first symbol column 87. The town, the sixth
// symbol of the fourth row, is column 82, diagonal 44: D4 85.
constexpr const char* kMapSource = R"(# The map of a new world, drawn small: the grid is the island, the fill the
# sea around it. Compile with:  hexwend-world compile map.src MAP.DAT
#
# The legend gives each symbol its terrain code, a record of terrain.src.
legend
~ 1 deep sea
. 2 plains
f 3 forest
h 4 hills
M 5 mountains
r 6 river meadows
s 7 swamp
L 8 lake
b 64 landing beach
q 87 fishing harbour

# Every hex the grid leaves out is deep sea.
fill ~
# The grid starts 60 columns east of the west edge, 40 rows south of the
# north edge. Each row is a diagonal, west on the left; odd columns sit half
# a hex further north than even ones.
offset 60 40
grid 8
~~~bb~~~~~~~
~b..ff..hh~~
b..ffffhMMh~
~..rr..hMMh~
~.s.rr..hh.b
~..L..r...q~
~~b....rr.~~
~~~~bb~~~~~~

# Single hexes over the grid: column label, map diagonal, terrain code.
places
D4 85 20 the town
)";

constexpr const char* kTerrainSource = R"(# The terrain of a new world. Compile with:
#   hexwend-world compile terrain.src terrain.dat
# Each record's number is the terrain code map.src gives a hex. The travel
# rules read four-letter words anywhere in a description, in any case:
# FATH (deep water), SEA, OCEA, LAKE, PLAI, PASS, MOUN, VOLC, SWAM, FORE,
# RIVE, DESE, BRIG, HILL; the capitals show them to the reader.

record 1 deep-sea
  description "FATHomless deep SEA, grey swells as far as the eye can see"

record 2 plains
  description "Open grass PLAIns, farmsteads and hedgerows"

record 3 forest
  description "Old oak FOREst, dim and quiet under the leaves"

record 4 hills
  description "Rolling HILLs of heather and sheep"

record 5 mountains
  description "High MOUNtains, bare rock and old snow"

record 6 river
  description "RIVEr meadows, fords and water mills"

record 7 swamp
  description "Reed SWAMp, black pools and clouds of midges"

record 8 lake
  description "Reed LAKE, shallow water full of fish"

# The town is a marked place (its "next" is shown below it in the report);
# its next record links on to "jobs", which makes it special: a party that
# stays a day there is offered a job from MODULES.DAT.
record 20 town
  description "Harbour town behind a stone wall, the island's one market"
  notes "Inns, a smithy and a market every seventh day"
  next town-hall

record 21 town-hall
  description "  The reeve's hall posts work for hired hands"
  next jobs

record 22 jobs
  description "Work for hire: a party that stays is offered a job"
  notes "The job offer is drawn from MODULES.DAT each day the party stays"

# Codes 64 and 87 are where a party leaves the water: stepping onto one ends
# travel by boat or under water.
record 64 landing
  description "Landing beach, boats drawn up on the shingle"

record 87 harbour
  description "Fishing harbour, a stone quay and boats for hire"
)";

constexpr const char* kHooks =
    "Escort the reeve's tax chest across the hills\r\n"
    "\"Find the shepherd's boy, lost in the forest\"\r\n"
    "Clear the smugglers out of the landing caves\r\n"
    "Carry a sealed letter to the far shore\r\n"
    "\"Hunt the beast that drowns cattle at the lake, then report\"\r\n"
    "999\r\n";

std::string description_text(const std::string& world_name) {
  std::string text =
      "# The description of " + world_name +
      ": its name on the title screen, the example hex\n"
      "# at the entry question (a land hex of the map), and the calendar's words.\n"
      "# A key left out, or kept as a note (#), keeps the sample world's text.\n"
      "# A name holds at most " + std::to_string(kLongestWorldName) + " characters, a label " +
      std::to_string(kLongestLabel) + " and a season " + std::to_string(kLongestSeason) +
      ".\n"
      "name = " + world_name + "\n"
      "example = D4 85\n"
      "\n"
      "# The sixteen rows of the calendar; their days and weather stay the same.\n";
  const CalendarLabels& labels = standard_calendar_labels();
  for (size_t row = 0; row < labels.size(); ++row) {
    std::string number = std::to_string(row + 1);
    text += "# label " + number + " = " + labels[row].label + "\n";
    text += "# season " + number + " = " + labels[row].season + "\n";
  }
  return text;
}

std::string readme_text(const std::string& world_name) {
  return "# " + world_name +
         ", a new world\n"
         "\n"
         "Made by `hexwend-world new`. Play it with `hexwend --world` and this\n"
         "folder, or with `hexwend` in it.\n"
         "\n"
         "| File | What it holds |\n"
         "|---|---|\n"
         "| `map.src` | the island as a small grid on a fill of deep sea |\n"
         "| `terrain.src` | the terrain records, one per code of the map |\n"
         "| `MODULES.DAT` | the hooks of the town's job offers, ended by `999` |\n"
         "| `WORLD.DAT` | the world's name, example hex and calendar words |\n"
         "| `MAP.DAT`, `terrain.dat` | what the game reads, compiled from the sources |\n"
         "\n"
         "After changing a source, compile it and check the world:\n"
         "\n"
         "    hexwend-world compile map.src MAP.DAT\n"
         "    hexwend-world compile terrain.src terrain.dat\n"
         "    hexwend-world check .\n"
         "    hexwend-world draw . map.svg\n";
}

}  // namespace

std::vector<NewWorldFile> new_world_files(const std::string& world_name) {
  return {
      {"map.src", kMapSource},
      {"terrain.src", kTerrainSource},
      {kHooksFileName, kHooks},
      {kWorldFileName, description_text(world_name)},
      {"README.md", readme_text(world_name)},
  };
}

std::string world_name_for_folder(const std::string& folder) {
  std::string name = folder;
  while (!name.empty() && name.back() == '/') name.pop_back();
  size_t slash = name.find_last_of('/');
  if (slash != std::string::npos) name = name.substr(slash + 1);
  std::string kept;
  for (char c : name) {
    bool printable = c >= 32 && c <= 126;
    if (printable && kept.size() < kLongestWorldName) kept += c == '_' || c == '-' ? ' ' : c;
  }
  while (!kept.empty() && kept.back() == ' ') kept.pop_back();
  while (!kept.empty() && kept.front() == ' ') kept.erase(kept.begin());
  if (kept.empty() || kept == "." || kept == "..") return "Newland";
  if (kept[0] >= 'a' && kept[0] <= 'z') kept[0] = static_cast<char>(kept[0] - 'a' + 'A');
  return kept;
}

}  // namespace hexwend
