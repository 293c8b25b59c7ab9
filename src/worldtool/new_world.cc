/*
 * Builds the starting files of a new world as text in memory; nothing here writes to disk. Most of
 * the contents are fixed strings, while the world description and the readme are put together
 * around the world's name. The texts lean on one another: the map's codes need records in the
 * terrain source, the terrain words choose the encounter tables, and the example hex is the town's
 * place on the map. A separate function derives a world name from a folder path, in a form that
 * fits the description's name line.
 */
#include "worldtool/new_world.h"

#include "world/encounter_tables.h"
#include "world/hooks_file.h"
#include "world/world_description.h"
#include "world/events_file.h"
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

// The map source's codes all have a record here: 1 to 8, 64 and 87 from its legend, and 20 from
// its places. A symbol added there needs a record added here. Records 21 and 22 lie on no hex;
// they are reached through "next", from the town to town-hall and on to jobs. Since the travel
// words count anywhere in a description and in any case, plain prose can bring one in by accident:
// "season" would count as SEA.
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
  description "Saltby, a harbour town behind a stone wall, the island's market"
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

// The wandering encounters, by the keyword of the party's hex. The sea has
// no table: a boat on deep water makes no encounter check.
constexpr const char* kEncounters = R"(# What a party meets on the island, by the terrain keyword of its hex: the
# first keyword of a description that has a table here, else the default
# table at the end. A table with a die ("table FORE d6") gives each entry its
# roll; one without a die gives each entry a weight. Dice in an entry ("2d4")
# are rolled when it is met.

table FORE d6
1     Woodcutters (1d4) who know the paths
2     A boar, tusks low, in the undergrowth
3     Outlaws (2d4) at a fallen-tree roadblock
4     A hermit's hut, smoke from its chimney
5     Wolves (1d6) following at a distance
6     A ring of standing stones, humming at dusk

table HILL d6
1     A shepherd and her dogs
2     A cairn with an old sword in it
3     Hill goblins (2d4) on a ridge
4     Sheep rustlers driving a flock (1d6)
5     Mist; the party is lost for 1d3 hours
6     A burial mound, its door stone ajar

table MOUN d6
1     Goats on a ledge above the path
2     A rockfall blocks the way
3     An ogre in a cave mouth
4     Dwarf prospectors (1d4) with a mule
5     A griffon circling the peaks
6     A frozen traveller with a sealed letter

table SWAM d4
1     Clouds of biting midges
2     Giant leeches (1d4) in a black pool
3     A will-o'-the-wisp leading off the path
4     Bog folk (2d4) who trade eels for salt

table default
3     Travellers on the road (1d6), glad of company
2     A pedlar with ribbons, knives and rumours
2     The reeve's riders (1d4) asking who you are
1     Smugglers (2d4) with a handcart, in a hurry
1     A stray horse, saddled, no rider
)";

// Lost and forage lines, kept as notes: a world that sets none never strays
// and never forages.
std::string road_examples() {
  // The text opens with a line break because description_text appends it straight after the last
  // season line; the blank line keeps the two blocks apart. In a forage line the chance comes
  // first and the days second: "40 1d4" is 40 in 100 for 1d4 days.
  return "\n"
         "# Getting lost: the chance in 100 that a party travelling on land strays\n"
         "# on a day in a hex whose description holds the word (a travel word in\n"
         "# capitals); the highest chance of the words found counts, and \"lost =\"\n"
         "# is the chance where none of them stands.\n"
         "# lost FORE = 20\n"
         "# lost SWAM = 25\n"
         "# lost MOUN = 20\n"
         "# lost DESE = 20\n"
         "# lost = 3\n"
         "# Living off the land: the chance in 100 of finding days of food (dice\n"
         "# as in the encounter tables, or a whole number) on a day without haste.\n"
         "# forage FORE = 40 1d4\n"
         "# forage PLAI = 25 1d3\n"
         "# forage = 15 1\n";
}

// The sky is left out until the referee gives it: a world without it shows
// no moons and no sun.
constexpr const char* kSkyExamples =
    "\n"
    "# The sky: moons (the days from new moon to new moon, and the age in days\n"
    "# on day 1 of year 1), and the latitude in degrees at diagonal 1 and at\n"
    "# diagonal 98 (negative south of the equator) for the sun's hours; midsummer\n"
    "# is the day of the northern summer's longest day, tilt the axis's lean.\n"
    "# moon Silver = 29.53 4\n"
    "# moon Brand = 13.5\n"
    "# latitude = 55 25\n"
    "# midsummer = 172\n"
    "# tilt = 23.44\n";

// All lines are notes, so a new world starts without dated events until the referee takes a '#'
// away. The slash tells the two forms apart: 92 returns each year on day 92, 585/40 comes once, on
// day 40 of year 585.
constexpr const char* kEventsExamples =
    "# The world's dated events, shown in the day's report on their day.\n"
    "# \"DAY TEXT\" comes every year on that day of the year (1 to 365);\n"
    "# \"YEAR/DAY TEXT\" once, in that year. A text holds at most 72 characters.\n"
    "# 92   Spring fair in the town square\n"
    "# 183  Midsummer bonfires on the hills\n"
    "# 585/40  A comet in the western sky\n";

// Just two lines of the result are live settings, the name and the example; the rest are notes to
// be uncommented. The example D4 85 must stay a land hex of kMapSource, so moving the island means
// changing it here too. The name is inserted as it stands, so it has to be a single line within
// kLongestWorldName. The limits in the notes are taken from the constants and follow them when
// they change.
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
  // The standard words are written out as notes, so the referee sees the text that holds as long
  // as a line is left alone.
  const CalendarLabels& labels = standard_calendar_labels();
  for (size_t row = 0; row < labels.size(); ++row) {
    // The keys count from 1: labels[0] becomes "label 1" and "season 1".
    std::string number = std::to_string(row + 1);
    text += "# label " + number + " = " + labels[row].label + "\n";
    text += "# season " + number + " = " + labels[row].season + "\n";
  }
  // Both appended blocks begin with a blank line of their own, so no separator is added here.
  return text + road_examples() + kSkyExamples;
}

// The table spells out the file names, while new_world_files takes four of them from constants. If
// one of those constants changes, the table has to be changed by hand, and so do the commands
// below it if a source is renamed.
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
         "| `ENCOUNTERS.DAT` | what a party meets, a table for each kind of land |\n"
         "| `WORLD.DAT` | the world's name, example hex and calendar words, and its sky |\n"
         "| `EVENTS.DAT` | the dated events of the calendar: festivals, fairs, omens |\n"
         "| `MAP.DAT`, `terrain.dat` | what the game reads, compiled from the sources |\n"
         "\n"
         "After changing a source, compile it and check the world:\n"
         "\n"
         "    hexwend-world compile map.src MAP.DAT\n"
         "    hexwend-world compile terrain.src terrain.dat\n"
         "    hexwend-world check .\n"
         "    hexwend-world draw . map.svg\n"
         "\n"
         "The picture shows the island with a little sea around it, and grows\n"
         "with the land; `--whole-map` draws the whole map.\n";
}

}  // namespace

// Pairs each file name with its whole content. MAP.DAT and terrain.dat are not among them: they
// have to be compiled from the first two entries before the game can read the world. The name goes
// unchanged into the description and the readme, so the caller settles its form first, for
// instance with world_name_for_folder.
std::vector<NewWorldFile> new_world_files(const std::string& world_name) {
  return {
      {"map.src", kMapSource},
      {"terrain.src", kTerrainSource},
      {kHooksFileName, kHooks},
      {kEncounterTablesFileName, kEncounters},
      {kWorldFileName, description_text(world_name)},
      {kEventsFileName, kEventsExamples},
      {"README.md", readme_text(world_name)},
  };
}

// Takes the last part of the path and turns it into a title: "worlds/salt_marsh/" loses its
// closing slash, is cut to "salt_marsh", becomes "salt marsh" and comes back as "Salt marsh". The
// result is never empty.
std::string world_name_for_folder(const std::string& folder) {
  std::string name = folder;
  while (!name.empty() && name.back() == '/') name.pop_back();
  // Closing slashes must be gone by now, or the part after the last slash would be empty. A path
  // of nothing but slashes is already empty here and ends as "Newland".
  size_t slash = name.find_last_of('/');
  if (slash != std::string::npos) name = name.substr(slash + 1);
  std::string kept;
  for (char c : name) {
    // Bytes outside printable ASCII are dropped, whether char is signed or not. A letter of
    // several bytes in UTF-8 vanishes whole, so no half of one is left in the name.
    bool printable = c >= 32 && c <= 126;
    // The conditional is worked out before the append, so an underscore or hyphen adds a space.
    // Once the limit is reached further characters are ignored. Spaces at the ends count towards
    // it, since they are trimmed afterwards, and the name may then be shorter than the limit.
    if (printable && kept.size() < kLongestWorldName) kept += c == '_' || c == '-' ? ' ' : c;
  }
  while (!kept.empty() && kept.back() == ' ') kept.pop_back();
  while (!kept.empty() && kept.front() == ' ') kept.erase(kept.begin());
  // Reached with nothing left for a folder such as "--", which turns into spaces and is trimmed
  // away. The paths "." and ".." point to a folder without naming it.
  if (kept.empty() || kept == "." || kept == "..") return "Newland";
  // Raises the first letter alone and leaves later words as they are. A name that starts with a
  // digit or a capital passes unchanged.
  if (kept[0] >= 'a' && kept[0] <= 'z') kept[0] = static_cast<char>(kept[0] - 'a' + 'A');
  return kept;
}

}  // namespace hexwend
