/*
 * Builds one small fixed world in memory: as terrain records, as a code for each hex, and as the
 * bytes of the three game files. The files are made from the other two, so a change to a record or
 * to a hex's code reaches them without a second edit. Code n on the map stands for record n, which
 * is why both functions use the constants of tiny_world.
 */
#include "testing/tiny_world.h"

#include "world/hooks_file.h"
#include "world/hex_map.h"
#include "world/terrain_file.h"

namespace hexwend {

using namespace tiny_world;

std::vector<TerrainRecord> tiny_world_records() {
  // The size must reach the highest code set below, kQuay at 87, since set writes to element code
  // - 1 without a bounds check. Records left alone keep this filler text.
  std::vector<TerrainRecord> records(87, TerrainRecord::make("Grassy downs and scattered farms"));
  auto set = [&records](int16_t code, const char* description, const char* notes = "",
                        int16_t link = 0) {
    records[code - 1] = TerrainRecord::make(description, notes, link);
  };
  set(kPlains, "Rolling PLAINS of tall grass");
  set(kTown, "Harbour town of Saltmere", "Fish market at dawn", 3);
  set(3, "  The guild hall posts work for hired blades", "", 4);
  set(4, "Guild ledger");
  set(kRuin, "Ruined watchtower", "Owls nest in the stair", 6);
  set(6, "  Crumbling stones, long empty");
  set(kSea, "Open SEA, forty FATHoms deep");
  set(kDesert, "Dry DESERT of red sand");
  set(kReef, "FATHoms of cold water over a sunken reef");
  set(kBeach, "Landing beach where boats are drawn up");
  set(kQuay, "Stone quay of a river port");
  return records;
}

int16_t tiny_world_code(int column, int diagonal) {
  // No hex meets two of these tests, so their order is free. A new single place inside a column
  // named below would have to be tested before that column.
  if (column == 10 && diagonal == 5) return kTown;
  if (column == 11 && diagonal == 5) return kRuin;
  if (column == 3 && diagonal == 3) return kQuay;
  if (column >= 12 && column <= 14) return kSea;
  if (column == 15) return kBeach;
  if (column == 16) return kReef;
  if (column == 5) return kDesert;
  return kPlains;
}

std::map<std::string, std::string> tiny_world_files() {
  std::string terrain;
  for (const TerrainRecord& record : tiny_world_records()) terrain += record.encode();
  // The map as a referee's editor might save it: a line per column, its
  // codes separated by commas.
  std::string map;
  for (int column = 1; column <= kMapColumns; ++column) {
    for (int diagonal = 1; diagonal <= kMapDiagonals; ++diagonal) {
      if (diagonal > 1) map += ',';
      map += std::to_string(tiny_world_code(column, diagonal));
    }
    map += "\r\n";
  }
  std::string hooks =
      "Escort the salt wagons to the inland fair\r\n"
      "\"Find the lost ring, then return it to the widow\"\r\n"
      "Clear the wolves from the sheep runs\r\n999\r\n";
  return {{kMapFileName, map}, {kTerrainFileName, terrain}, {kHooksFileName, hooks}};
}

}  // namespace hexwend
